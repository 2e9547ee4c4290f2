#include "app/run/event_lines.h"

#include <sstream>

#include "app/run/whole_number.h"

namespace selvarune {
namespace {

template <class Value>
struct Word {
  const char* word;
  Value value;
};

constexpr Word<MouseButton> kButtonWords[] = {
    {"left", MouseButton::Left}, {"middle", MouseButton::Middle}, {"right", MouseButton::Right}};

constexpr Word<BoxAnswer> kAnswerWords[] = {{"ok", BoxAnswer::Ok},       {"cancel", BoxAnswer::Cancel},
                                            {"yes", BoxAnswer::Yes},     {"no", BoxAnswer::No},
                                            {"abort", BoxAnswer::Abort}, {"retry", BoxAnswer::Retry},
                                            {"ignore", BoxAnswer::Ignore}};

constexpr Word<MediaDeviceId> kDeviceWords[] = {
    {"wav", MediaDeviceId::Wav}, {"mid", MediaDeviceId::Mid}, {"anim", MediaDeviceId::Avi}, {"cd", MediaDeviceId::Cd}};

constexpr Word<MediaButton> kMediaButtonWords[] = {
    {"play", MediaButton::Play},       {"pause", MediaButton::Pause}, {"stop", MediaButton::Stop},
    {"previous", MediaButton::Previous}, {"next", MediaButton::Next},   {"step", MediaButton::Step},
    {"back", MediaButton::Back},       {"record", MediaButton::Record}, {"eject", MediaButton::Eject}};

// Whether `text` is one of the words; then `into` takes its value.
template <class Value, std::size_t N>
bool ReadWord(const Word<Value> (&words)[N], const std::string& text, Value& into) {
  for (const auto& word : words) {
    if (text == word.word) {
      into = word.value;
      return true;
    }
  }
  return false;
}

// The value's word (the first one for a value outside the table).
template <class Value, std::size_t N>
const char* WordOf(const Word<Value> (&words)[N], Value value) noexcept {
  for (const auto& word : words)
    if (word.value == value) return word.word;
  return words[0].word;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The rest of the line after its first word, without surrounding blanks: file names may hold spaces.
std::string RestAfterVerb(const std::string& line) {
  const auto start = line.find_first_not_of(" \t");
  const auto gap = line.find_first_of(" \t", start);
  if (gap == std::string::npos) return {};
  const auto first = line.find_first_not_of(" \t", gap);
  const auto last = line.find_last_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, last - first + 1);
}

// Reads one line into `event`; an empty text when it fits, else why not.
std::string ReadLine(const std::string& line, EventLine& event) {
  const std::vector<std::string> w = Words(line);
  const std::string& verb = w[0];
  const auto args = w.size() - 1;
  const auto want = [&](std::size_t count) { return args == count ? std::string() : verb + " takes " + std::to_string(count) + " argument(s)"; };
  const auto position = [&]() -> std::string {
    if (auto bad = want(2); !bad.empty()) return bad;
    const auto x = WholeNumber(w[1], -32768, 32767);
    const auto y = WholeNumber(w[2], -32768, 32767);
    for (const auto& [value, word] : {std::pair{x, w[1]}, std::pair{y, w[2]}})
      if (!value && LooksLikeWholeNumber(word)) return verb + ": " + RangeProblem(word, -32768, 32767);
    if (!x || !y) return verb + " wants two whole numbers";
    event.x = *x;
    event.y = *y;
    return {};
  };
  // A whole number from `low` to `high` into `into`; one beyond the range is told as such, anything else as `wanted`.
  const auto number = [&](const std::string& word, int low, int high, const char* wanted, int& into) -> std::string {
    const auto value = WholeNumber(word, low, high);
    if (!value && LooksLikeWholeNumber(word)) return verb + ": " + RangeProblem(word, low, high);
    if (!value) return wanted;
    into = *value;
    return {};
  };
  const auto button = [&]() -> std::string {
    if (auto bad = want(1); !bad.empty()) return bad;
    if (!ReadWord(kButtonWords, w[1], event.button)) return verb + " wants left, middle or right";
    return {};
  };
  if (verb == "move") { event.verb = EventVerb::Move; return position(); }
  if (verb == "clickat") { event.verb = EventVerb::ClickAt; return position(); }
  if (verb == "down") { event.verb = EventVerb::Down; return button(); }
  if (verb == "up") { event.verb = EventVerb::Up; return button(); }
  if (verb == "click") { event.verb = EventVerb::Click; return want(0); }
  if (verb == "dblclick") { event.verb = EventVerb::DblClick; return want(0); }
  if (verb == "close") { event.verb = EventVerb::Close; return want(0); }
  if (verb == "vars") { event.verb = EventVerb::Vars; return want(0); }
  if (verb == "key") {
    event.verb = EventVerb::Key;
    if (auto bad = want(1); !bad.empty()) return bad;
    return number(w[1], 0, 255, "key wants a character code, 0 to 255", event.x);
  }
  if (verb == "keydown") {
    event.verb = EventVerb::KeyDown;
    if (args < 1) return "keydown wants a virtual key";
    if (auto bad = number(w[1], 0, 255, "keydown wants a virtual key, 0 to 255", event.x); !bad.empty()) return bad;
    for (std::size_t i = 2; i < w.size(); ++i) {
      if (w[i] == "alt") event.shifts.alt = true;
      else if (w[i] == "shift") event.shifts.shift = true;
      else if (w[i] == "ctrl") event.shifts.control = true;
      else return "keydown takes alt, shift or ctrl after the key";
    }
    return {};
  }
  if (verb == "tick") {
    event.verb = EventVerb::Tick;
    event.x = 1;
    if (args > 1) return "tick takes at most one count";
    if (args == 1) return number(w[1], 0, 100000000, "tick wants a count of ticks", event.x);
    return {};
  }
  if (verb == "wait") {
    event.verb = EventVerb::Wait;
    if (auto bad = want(1); !bad.empty()) return bad;
    return number(w[1], 0, 1000000000, "wait wants a number of milliseconds", event.x);
  }
  if (verb == "mediaend") {
    event.verb = EventVerb::MediaEnd;
    if (auto bad = want(2); !bad.empty()) return bad;
    if (!ReadWord(kDeviceWords, w[1], event.device)) return "mediaend wants wav, mid, anim or cd";
    if (w[2] == "completed") event.outcome = MediaOutcome::Completed;
    else if (w[2] == "superseded") event.outcome = MediaOutcome::Superseded;
    else if (w[2] == "aborted") event.outcome = MediaOutcome::Aborted;
    else if (w[2] == "failed") event.outcome = MediaOutcome::Failed;
    else return "mediaend wants completed, superseded, aborted or failed";
    return {};
  }
  if (verb == "bar") {
    event.verb = EventVerb::Bar;
    if (auto bad = want(2); !bad.empty()) return bad;
    if (!ReadWord(kDeviceWords, w[1], event.device)) return "bar wants wav, mid, anim or cd";
    if (!ReadWord(kMediaButtonWords, w[2], event.mediaButton))
      return "bar wants play, pause, stop, previous, next, step, back, record or eject";
    return {};
  }
  if (verb == "answer") {
    event.verb = EventVerb::Answer;
    if (auto bad = want(1); !bad.empty()) return bad;
    if (!ReadWord(kAnswerWords, w[1], event.answer)) return "answer wants ok, cancel, yes, no, abort, retry or ignore";
    return {};
  }
  if (verb == "screenshot" || verb == "picture") {
    event.verb = verb == "screenshot" ? EventVerb::Screenshot : EventVerb::Picture;
    event.file = RestAfterVerb(line);
    if (event.file.empty()) return verb + " wants a file name";
    return {};
  }
  return "unknown event " + verb;
}

}  // namespace

const char* ButtonWord(MouseButton button) noexcept { return WordOf(kButtonWords, button); }

const char* AnswerWord(BoxAnswer answer) noexcept { return WordOf(kAnswerWords, answer); }

const char* DeviceWord(MediaDeviceId device) noexcept { return WordOf(kDeviceWords, device); }

const char* MediaButtonWord(MediaButton button) noexcept { return WordOf(kMediaButtonWords, button); }

ParsedEventLines ParseEventLines(const std::string& text) {
  ParsedEventLines parsed;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank as the words are read: a vertical tab or a form feed is a blank too.
    const auto first = line.find_first_not_of(" \t\v\f\r");
    if (first == std::string::npos || line[first] == '#') continue;
    EventLine event;
    event.lineNumber = number;
    if (const std::string why = ReadLine(line, event); !why.empty()) {
      return {{}, "line " + std::to_string(number) + ": " + why};
    }
    parsed.lines.push_back(std::move(event));
  }
  return parsed;
}

}  // namespace selvarune
