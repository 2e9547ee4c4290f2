/*
 * Reads WebVTT captions into timed cues, tells which lines show at a given time, and finds the
 * captions file that goes with a medium. The text is first normalised to LF lines of well-formed
 * UTF-8, then cut into blocks at blank lines, and OneCue is called on a block until its lines are
 * used up. A malformed cue is counted and passed over, so the others still load. Cues end up
 * sorted by start, which CaptionLinesAt depends on.
 */
#include "model/captions_file.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/ascii_case.h"
#include "platform/interface_texts.h"
#include "platform/regular_file.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  // char may be signed; without the cast a byte such as 0xC3 would be negative and the comparisons
  // below would go wrong.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  // The smallest code that needs this many bytes. For C3 A9, `code` starts at 3 and becomes 3 * 64
  // + 0x29 = 0xE9, which is at least 0x80 and so accepted.
  std::uint32_t least = 0;
  if ((first & 0xE0) == 0xC0) {
    length = 2, code = first & 0x1F, least = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, code = first & 0x0F, least = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, code = first & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Refuses overlong forms (C0 80 gives 0, below 0x80), codes past U+10FFFF and surrogates, none
  // of which is well-formed UTF-8.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The text with its line ends made LF, a byte-order mark dropped, and what is
// not well-formed UTF-8 (or a NUL) shown as U+FFFD.
std::string Normalised(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\r') {
      out += '\n';
      i += (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    const std::size_t length = c == '\0' ? 0 : SequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      // Only one byte is passed, so a good character right after a bad byte survives: C3 followed
      // by "a" gives U+FFFD and "a".
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

// The lines are views into `text` and last only as long as its characters. A final LF adds no
// empty line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The word must stand alone: "NOTE" and "NOTE x" match, "NOTES" does not.
bool StartsWithWord(std::string_view line, std::string_view word) {
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

bool HasArrow(std::string_view line) { return line.find("-->") != std::string_view::npos; }

void SkipSpaces(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Digits at the front, at most `most` of them; none when there are none.
std::optional<std::uint64_t> Digits(std::string_view& text, std::size_t& count, std::size_t most) {
  std::uint64_t value = 0;
  count = 0;
  while (!text.empty() && text.front() >= '0' && text.front() <= '9' && count < most) {
    value = value * 10 + static_cast<std::uint64_t>(text.front() - '0');
    text.remove_prefix(1);
    ++count;
  }
  // A longer run of digits is refused, not split: "1234" with `most` at 3 gives none.
  if (count == 0 || (!text.empty() && text.front() >= '0' && text.front() <= '9')) return std::nullopt;
  return value;
}

// hh:mm:ss.ttt or mm:ss.ttt (a comma before the thousandths is taken too).
std::optional<std::uint64_t> Timestamp(std::string_view& text) {
  std::uint64_t parts[3] = {};
  std::size_t widths[3] = {};
  int count = 0;
  // Leaving by `break` keeps `count` at the index of the last part read: 1 for mm:ss, 2 for
  // hh:mm:ss. It is 0 when there is no colon and 3 when a third colon follows; both are refused.
  // The increment after the loop turns the index into a number of parts.
  for (; count < 3; ++count) {
    // Nine digits keep the final sum far within 64 bits: 999999999 hours are about 3.6e15
    // milliseconds.
    const auto part = Digits(text, widths[count], 9);
    if (!part) return std::nullopt;
    parts[count] = *part;
    if (text.empty() || text.front() != ':') break;
    text.remove_prefix(1);
  }
  if (count == 3 || count == 0) return std::nullopt;
  ++count;
  if (text.empty() || (text.front() != '.' && text.front() != ',')) return std::nullopt;
  text.remove_prefix(1);
  std::size_t width = 0;
  const auto thousandths = Digits(text, width, 3);
  if (!thousandths || width != 3) return std::nullopt;
  const std::uint64_t hours = count == 3 ? parts[0] : 0;
  const std::uint64_t minutes = parts[count - 2];
  const std::uint64_t seconds = parts[count - 1];
  // Minutes and seconds need exactly two digits, hours may have any width up to nine:
  // "1:02:03.500" is read, "1:02.500" is not.
  if (widths[count - 2] != 2 || widths[count - 1] != 2 || minutes > 59 || seconds > 59) return std::nullopt;
  // "01:02:03.500" gives (1 * 60 + 2) * 60 + 3 = 3723 seconds, so 3723500.
  return ((hours * 60 + minutes) * 60 + seconds) * 1000 + *thousandths;
}

// "START --> END settings": the settings are not ours to follow.
bool ReadTiming(std::string_view line, CaptionCue& cue) {
  SkipSpaces(line);
  const auto start = Timestamp(line);
  SkipSpaces(line);
  if (!start || line.substr(0, 3) != "-->") return false;
  line.remove_prefix(3);
  SkipSpaces(line);
  const auto end = Timestamp(line);
  // A cue must last at least a millisecond, and the end time must be followed by a space, a tab or
  // nothing. `cue` is written only once all checks have passed.
  if (!end || *end <= *start || (!line.empty() && line.front() != ' ' && line.front() != '\t')) return false;
  cue.start = *start;
  cue.end = *end;
  return true;
}

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// &#233; &#xE9;: the character, none when the digits are not a number.
std::optional<std::uint32_t> NumericReference(std::string_view name) {
  // Reference has checked that `name` begins with "#" and has a second character.
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  // Six digits at most keep `code` within 32 bits. None makes ShownText leave the reference as
  // written.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  std::uint32_t code = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, hex);
    if (digit < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
  }
  // A number that names no character still counts as a reference and shows as U+FFFD, unlike
  // malformed digits.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
  // A cue's line stays one line.
  if (code < 0x20 || code == 0x7F) return ' ';
  return code;
}

// &amp; and the few names cues use, and the numeric references.
std::optional<std::uint32_t> Reference(std::string_view name) {
  static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"amp", '&'},   {"lt", '<'},    {"gt", '>'},     {"quot", '"'},
      {"apos", '\''}, {"nbsp", 0xA0}, {"lrm", 0x200E}, {"rlm", 0x200F}};
  for (const auto& [known, code] : kNamed)
    if (name == known) return code;
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  return NumericReference(name);
}

// The line as shown: tags out, references read.
std::string ShownText(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == '<') {
      const std::size_t close = line.find('>', i);
      // A "<" that is never closed takes the rest of the line with it.
      i = close == std::string_view::npos ? line.size() : close + 1;
      continue;
    }
    if (line[i] == '&') {
      const std::size_t semicolon = line.find(';', i);
      // Bounds the distance to the semicolon, so a stray "&" does not pair with a distant one. The
      // longest code point, "&#x10FFFF;", has a distance of 9.
      if (semicolon != std::string_view::npos && semicolon - i <= 10) {
        if (const auto code = Reference(line.substr(i + 1, semicolon - i - 1))) {
          AppendUtf8(out, static_cast<char32_t>(*code));
          // What was appended is not scanned again: "&lt;b&gt;" shows as "<b>" and is not taken
          // for a tag.
          i = semicolon + 1;
          continue;
        }
      }
    }
    // An "&" that starts no known reference lands here and is shown as it is.
    out += line[i++];
  }
  return out;
}

class Reader {
 public:
  Captions Read(std::string_view text) {
    // `lines` and the blocks are views into this string, so it must live until the last block is
    // read.
    const std::string normal = Normalised(text);
    const std::vector<std::string_view> lines = Lines(normal);
    std::size_t at = 0;
    // The header runs to the first blank line. A text without it is read from its first line.
    if (!lines.empty() && StartsWithWord(lines[0], "WEBVTT"))
      while (at < lines.size() && !Blank(lines[at])) ++at;
    while (at < lines.size()) {
      while (at < lines.size() && Blank(lines[at])) ++at;
      const std::size_t first = at;
      while (at < lines.size() && !Blank(lines[at])) ++at;
      if (at > first) Block({lines.data() + first, at - first});
    }
    // Stable, so cues that start together keep the file's order, and CaptionLinesAt gives their
    // lines in it.
    std::stable_sort(captions_.cues.begin(), captions_.cues.end(),
                     [](const CaptionCue& a, const CaptionCue& b) { return a.start < b.start; });
    // Empties the member, so a Reader serves for one text only.
    return std::move(captions_);
  }

 private:
  struct Span {
    const std::string_view* lines;
    std::size_t size;
  };

  void Block(Span block) {
    while (block.size > 0) {
      // OneCue takes at least one line of a non-empty block, so this loop ends.
      const std::size_t used = OneCue(block);
      block = {block.lines + used, block.size - used};
    }
  }

  // The cue at the block's start; the lines it took (all of them when the block holds no cue).
  std::size_t OneCue(Span block) {
    const std::string_view head = block.lines[0];
    // These blocks are passed over without counting as skipped. The arrow is tested first: a head
    // line that holds one is treated as a timing line even if it begins with such a word.
    if (!HasArrow(head) && (StartsWithWord(head, "NOTE") || StartsWithWord(head, "STYLE") ||
                            StartsWithWord(head, "REGION") || StartsWithWord(head, "WEBVTT")))
      return block.size;
    // An identifier may stand above the timing.
    const std::size_t timing = HasArrow(head) ? 0 : 1;
    if (timing >= block.size || !HasArrow(block.lines[timing])) {
      ++captions_.skipped;
      return block.size;
    }
    CaptionCue cue;
    const bool timed = ReadTiming(block.lines[timing], cue);
    // A timing line in the text starts the next cue, whatever the missing blank line.
    std::size_t next = timing + 1;
    // Stopping at an arrow leaves that line as the head of what remains, and Block calls OneCue on
    // it again.
    for (; next < block.size && !HasArrow(block.lines[next]); ++next) {
      std::string shown = ShownText(block.lines[next]);
      // A line made only of tags becomes empty here and is dropped.
      if (!Blank(shown)) cue.lines.push_back(std::move(shown));
    }
    // The text under a bad timing line has been consumed too, so it cannot be mistaken for another
    // cue. A well-timed cue without text is dropped uncounted.
    if (!timed) {
      ++captions_.skipped;
    } else if (!cue.lines.empty()) {
      captions_.cues.push_back(std::move(cue));
    }
    return next;
  }

  Captions captions_;
};

}  // namespace

Captions ReadCaptions(std::string_view text) { return Reader().Read(text); }

std::vector<std::string> CaptionLinesAt(const Captions& captions, std::uint64_t milliseconds) {
  std::vector<std::string> lines;
  for (const CaptionCue& cue : captions.cues) {
    // Cues are sorted by start, so no later one can have begun. A cue from 1000 to 2000 shows at
    // 1000 and no longer at 2000.
    if (cue.start > milliseconds) break;
    if (milliseconds < cue.end) lines.insert(lines.end(), cue.lines.begin(), cue.lines.end());
  }
  return lines;
}

std::optional<std::uint64_t> NextCaptionChange(const Captions& captions, std::uint64_t milliseconds) {
  std::optional<std::uint64_t> next;
  const auto consider = [&](std::uint64_t time) {
    // Strictly later, so calling again with the returned time moves forward. Every cue is looked
    // at because the ends are not sorted.
    if (time > milliseconds && (!next || time < *next)) next = time;
  };
  for (const CaptionCue& cue : captions.cues) {
    consider(cue.start);
    consider(cue.end);
  }
  return next;
}

std::string CaptionsNameFor(std::string_view mediumName) {
  const std::size_t slash = mediumName.find_last_of("\\/:");
  const std::size_t dot = mediumName.rfind('.');
  // A dot in a folder's name is no extension: "a.b/intro" becomes "a.b/intro.vtt", while
  // "a.b/intro.avi" loses its ".avi".
  const bool extension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  return std::string(extension ? mediumName.substr(0, dot) : mediumName) + ".vtt";
}

std::string CdCaptionsName(int track) {
  char name[16];
  // Track 3 gives "CD03.vtt", track 100 gives "CD100.vtt".
  std::snprintf(name, sizeof name, "CD%02d.vtt", track);
  return name;
}

std::optional<std::filesystem::path> CaptionsFileBeside(const std::filesystem::path& medium) {
  namespace fs = std::filesystem;
  // A bare file name has an empty parent path, which cannot be listed, so the current folder is
  // named outright.
  const fs::path folder = medium.parent_path().empty() ? fs::path(".") : medium.parent_path();
  const std::string wanted = CaptionsNameFor(medium.filename().string());
  std::error_code error;
  // The exact name wins over one that differs in case. The link itself is examined, so one whose
  // target is missing still counts as found.
  if (fs::exists(fs::symlink_status(folder / wanted, error))) return folder / wanted;
  const std::string lower = LowerAscii(wanted);
  // A folder that cannot be listed ends the loop and gives none. If several names differ only in
  // case, the first one listed is taken, in no set order.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (LowerAscii(it->path().filename().string()) == lower) return it->path();
  }
  return std::nullopt;
}

CaptionsRead ReadCaptionsFile(const std::filesystem::path& file) {
  const std::string shown = file.string();
  // The texts are the interface's (windows-1252), the name the file system's (UTF-8).
  const auto told = [&shown](const std::string& pattern, std::string_view count = {}) {
    // The pattern is converted before the name goes in, because the name is already UTF-8 and must
    // not be converted twice.
    return WithArguments(Windows1252ToUtf8(pattern), {shown, count});
  };
  const FileBytes read = ReadRegularFile(file, kMaxCaptionsBytes);
  if (read.refusal == FileRefusal::kTooLarge)
    return {{}, Windows1252ToUtf8(TooLargeText(Utf8ToWindows1252(shown), kMaxCaptionsBytes))};
  if (read.refusal != FileRefusal::kNone) return {{}, told(SELVARUNE_TEXT("Model", "Sous-titres illisibles : %1"))};
  CaptionsRead result{ReadCaptions(read.bytes), {}};
  const int skipped = result.captions.skipped;
  // Tested before the skipped count, so a file whose cues are all malformed is reported as having
  // none.
  if (result.captions.cues.empty()) {
    result.problem = told(SELVARUNE_TEXT("Model", "Sous-titres sans aucun repère lisible : %1"));
  } else if (skipped == 1) {
    result.problem = told(SELVARUNE_TEXT("Model", "Sous-titres : 1 repère mal formé laissé de côté dans %1"));
  } else if (skipped > 1) {
    result.problem = told(SELVARUNE_TEXT("Model", "Sous-titres : %2 repères mal formés laissés de côté dans %1"),
                          std::to_string(skipped));
  }
  return result;
}

}  // namespace selvarune
