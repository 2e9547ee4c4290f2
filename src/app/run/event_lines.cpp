/*
 * Turns the text of an event script into checked EventLine values before anything is played. Each
 * line that is neither blank nor a comment is split into words; its first word picks a row of the
 * verb table, and that row's reader checks the arguments and fills the event. Readers report by
 * text, empty meaning success, and the first refusal discards the whole script. The word tables
 * serve both directions, so the words read here are the same ones the public word functions give
 * back.
 */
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

constexpr Word<BoxAnswer> kAnswerWords[] = {
    {"ok", BoxAnswer::Ok},       {"cancel", BoxAnswer::Cancel}, {"yes", BoxAnswer::Yes},      {"no", BoxAnswer::No},
    {"abort", BoxAnswer::Abort}, {"retry", BoxAnswer::Retry},   {"ignore", BoxAnswer::Ignore}};

constexpr Word<MediaDeviceId> kDeviceWords[] = {
    {"wav", MediaDeviceId::Wav}, {"mid", MediaDeviceId::Mid}, {"anim", MediaDeviceId::Avi}, {"cd", MediaDeviceId::Cd}};

constexpr Word<MediaButton> kMediaButtonWords[] = {
    {"play", MediaButton::Play},         {"pause", MediaButton::Pause},   {"stop", MediaButton::Stop},
    {"previous", MediaButton::Previous}, {"next", MediaButton::Next},     {"step", MediaButton::Step},
    {"back", MediaButton::Back},         {"record", MediaButton::Record}, {"eject", MediaButton::Eject}};

// Whether `text` is one of the words; then `into` takes its value.
template <class Value, std::size_t N>
bool ReadWord(const Word<Value> (&words)[N], const std::string& text, Value& into) {
  // Compared exactly, so "Left" is not "left". Without a match `into` keeps what it had.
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

// Splits at any run of whitespace, so spacing inside an argument is lost; readers that need it go
// back to the text.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The rest of the line after its first word, without surrounding blanks: file names may hold spaces.
std::string RestAfterVerb(const std::string& line) {
  const auto start = line.find_first_not_of(" \t");
  // For "pin  12 34 " the gap is at 3, the first character kept at 5 and the last at 9, which
  // gives "12 34".
  const auto gap = line.find_first_of(" \t", start);
  if (gap == std::string::npos) return {};
  const auto first = line.find_first_not_of(" \t", gap);
  const auto last = line.find_last_not_of(" \t\r");
  // Only blanks followed the verb, so there is nothing to cut out.
  if (first == std::string::npos) return {};
  return line.substr(first, last - first + 1);
}

constexpr Word<MediaOutcome> kOutcomeWords[] = {{"completed", MediaOutcome::Completed},
                                                {"superseded", MediaOutcome::Superseded},
                                                {"aborted", MediaOutcome::Aborted},
                                                {"failed", MediaOutcome::Failed}};

// One line as its verb's reader sees it.
struct VerbLine {
  // Both members refer to the caller's objects, so a VerbLine must not outlive them.
  const std::string& text;
  const std::vector<std::string>& w;  // w[0] is the verb
  // Needs at least one word, or the unsigned subtraction wraps; ParseEventLines skips blank lines
  // before they get here.
  std::size_t Arguments() const { return w.size() - 1; }
  const std::string& Verb() const { return w[0]; }

  // Empty when the line has `count` arguments, else why not.
  std::string Want(std::size_t count) const {
    return Arguments() == count ? std::string() : Verb() + " takes " + std::to_string(count) + " argument(s)";
  }
  // A whole number from `low` to `high` into `into`; one beyond the range is
  // told as such, anything else as `wanted`.
  std::string Number(const std::string& word, int low, int high, const char* wanted, int& into) const {
    const auto value = WholeNumber(word, low, high);
    // The range is told before the general text, so "key 300" hears about 0 to 255 and not that a
    // character code is wanted. `into` is written only on success.
    if (!value && LooksLikeWholeNumber(word)) return Verb() + ": " + RangeProblem(word, low, high);
    if (!value) return wanted;
    into = *value;
    return {};
  }
};

// Each reader gives an empty text when the line fits, else why not.
using VerbReader = std::string (*)(const VerbLine&, EventLine&);

std::string ReadNothing(const VerbLine& line, EventLine&) { return line.Want(0); }

std::string ReadPosition(const VerbLine& line, EventLine& event) {
  // The count comes first because the words are indexed below without a further check.
  if (auto bad = line.Want(2); !bad.empty()) return bad;
  const auto& w = line.w;
  const auto x = WholeNumber(w[1], -32768, 32767);
  const auto y = WholeNumber(w[2], -32768, 32767);
  // Both words are tried for a range problem before either is called malformed: "move abc 40000"
  // is told about 40000. Negative positions are accepted; the run treats them as off the picture.
  for (const auto& [value, word] : {std::pair{x, w[1]}, std::pair{y, w[2]}})
    if (!value && LooksLikeWholeNumber(word)) return line.Verb() + ": " + RangeProblem(word, -32768, 32767);
  if (!x || !y) return line.Verb() + " wants two whole numbers";
  event.x = *x;
  event.y = *y;
  return {};
}

std::string ReadButton(const VerbLine& line, EventLine& event) {
  if (auto bad = line.Want(1); !bad.empty()) return bad;
  if (!ReadWord(kButtonWords, line.w[1], event.button)) return line.Verb() + " wants left, middle or right";
  return {};
}

std::string ReadKey(const VerbLine& line, EventLine& event) {
  if (auto bad = line.Want(1); !bad.empty()) return bad;
  return line.Number(line.w[1], 0, 255, "key wants a character code, 0 to 255", event.character);
}

std::string ReadKeyDown(const VerbLine& line, EventLine& event) {
  // The number of words is open here, so only the key itself is required before w[1] is read.
  if (line.Arguments() < 1) return "keydown wants a virtual key";
  if (auto bad = line.Number(line.w[1], 0, 255, "keydown wants a virtual key, 0 to 255", event.virtualKey);
      !bad.empty())
    return bad;
  // Shifts may come in any order and be repeated: "keydown 65 ctrl shift" sets two flags.
  for (std::size_t i = 2; i < line.w.size(); ++i) {
    const std::string& shift = line.w[i];
    if (shift == "alt") {
      event.shifts.alt = true;
    } else if (shift == "shift") {
      event.shifts.shift = true;
    } else if (shift == "ctrl") {
      event.shifts.control = true;
    } else {
      return "keydown takes alt, shift or ctrl after the key";
    }
  }
  return {};
}

std::string ReadTick(const VerbLine& line, EventLine& event) {
  // A bare "tick" means one; "tick 0" is accepted and delivers none.
  event.ticks = 1;
  if (line.Arguments() > 1) return "tick takes at most one count";
  if (line.Arguments() == 1) return line.Number(line.w[1], 0, 100000000, "tick wants a count of ticks", event.ticks);
  return {};
}

std::string ReadWait(const VerbLine& line, EventLine& event) {
  if (auto bad = line.Want(1); !bad.empty()) return bad;
  return line.Number(line.w[1], 0, 1000000000, "wait wants a number of milliseconds", event.milliseconds);
}

std::string ReadMediaEnd(const VerbLine& line, EventLine& event) {
  if (auto bad = line.Want(2); !bad.empty()) return bad;
  if (!ReadWord(kDeviceWords, line.w[1], event.device)) return "mediaend wants wav, mid, anim or cd";
  // The device is already stored if this fails, which does no harm: a refused line's event is
  // never kept.
  if (!ReadWord(kOutcomeWords, line.w[2], event.outcome))
    return "mediaend wants completed, superseded, aborted or failed";
  return {};
}

std::string ReadBar(const VerbLine& line, EventLine& event) {
  if (auto bad = line.Want(2); !bad.empty()) return bad;
  if (!ReadWord(kDeviceWords, line.w[1], event.device)) return "bar wants wav, mid, anim or cd";
  if (!ReadWord(kMediaButtonWords, line.w[2], event.mediaButton))
    return "bar wants play, pause, stop, previous, next, step, back, record or eject";
  return {};
}

std::string ReadAnswer(const VerbLine& line, EventLine& event) {
  if (auto bad = line.Want(1); !bad.empty()) return bad;
  if (!ReadWord(kAnswerWords, line.w[1], event.answer))
    return "answer wants ok, cancel, yes, no, abort, retry or ignore";
  return {};
}

std::string ReadFile(const VerbLine& line, EventLine& event) {
  // Taken from the text and not from the words, so "picture my shot.png" names one file and no
  // argument count applies.
  event.file = RestAfterVerb(line.text);
  if (event.file.empty()) return line.Verb() + " wants a file name";
  return {};
}

// The PIN typed in the kiosk's box: the rest of the line, empty for none.
std::string ReadPin(const VerbLine& line, EventLine& event) {
  // No emptiness check, unlike ReadFile: a bare "pin" is a valid line.
  event.file = RestAfterVerb(line.text);
  return {};
}

struct VerbEntry {
  const char* word;
  EventVerb verb;
  VerbReader read;
};

// A new verb needs its enum value, a row here and a case in the headless run's Play; without the
// case it falls through to Inspect, which ignores verbs it does not know.
constexpr VerbEntry kVerbs[] = {
    {"move", EventVerb::Move, ReadPosition},
    {"clickat", EventVerb::ClickAt, ReadPosition},
    {"down", EventVerb::Down, ReadButton},
    {"up", EventVerb::Up, ReadButton},
    {"click", EventVerb::Click, ReadNothing},
    {"dblclick", EventVerb::DblClick, ReadNothing},
    {"close", EventVerb::Close, ReadNothing},
    {"vars", EventVerb::Vars, ReadNothing},
    {"key", EventVerb::Key, ReadKey},
    {"keydown", EventVerb::KeyDown, ReadKeyDown},
    {"tick", EventVerb::Tick, ReadTick},
    {"wait", EventVerb::Wait, ReadWait},
    {"mediaend", EventVerb::MediaEnd, ReadMediaEnd},
    {"bar", EventVerb::Bar, ReadBar},
    {"answer", EventVerb::Answer, ReadAnswer},
    {"screenshot", EventVerb::Screenshot, ReadFile},
    {"picture", EventVerb::Picture, ReadFile},
    {"idle", EventVerb::Idle, ReadNothing},
    {"pin", EventVerb::Pin, ReadPin},
};

// Reads one line into `event`; an empty text when it fits, else why not.
std::string ReadLine(const std::string& text, EventLine& event) {
  const std::vector<std::string> w = Words(text);
  const VerbLine line{text, w};
  for (const VerbEntry& entry : kVerbs) {
    // Whole words are compared, so "click" and "clickat" cannot be confused and the order of the
    // rows does not matter.
    if (line.Verb() != entry.word) continue;
    event.verb = entry.verb;
    return entry.read(line, event);
  }
  return "unknown event " + line.Verb();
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
    // Counted before any line is skipped, so the number matches the line in the script as written.
    ++number;
    // Scripts with CRLF line ends leave a carriage return behind getline.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank as the words are read: a vertical tab or a form feed is a blank too.
    const auto first = line.find_first_not_of(" \t\v\f\r");
    // A "#" opens a comment only as the first character that is not blank; "click # twice" is
    // refused for its arguments.
    if (first == std::string::npos || line[first] == '#') continue;
    // Fresh for each line, so fields its verb does not set keep their defaults and nothing carries
    // over.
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
