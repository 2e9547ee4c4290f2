/*
 * Turns the text of a settings file into a KioskSettings and edits one key of such a text; nothing
 * here opens a file. ParseKioskSettings cuts the text into trimmed lines, keeps track of the
 * section it is in, and hands each value of [kiosk] to the entry of Rules() under its key, which
 * checks and stores it. The first bad line ends the parse with an error and no settings.
 * WithKioskSetting uses the same line helpers but checks neither key nor value. ParseChord and
 * ChordText share one table of named keys, so that each reads or writes the other's names.
 */
#include "kiosk/kiosk_settings.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/interface_texts.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The result is a view into `text`, so it lives no longer than the caller's buffer. Dropping \r
// lets files with Windows line ends parse like the others.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A final line feed opens no extra line: "a\nb\n" gives "a" and "b", while "a\n\n" gives "a" and
// an empty line. The views point into `text`.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The whole text must be the number, with both bounds allowed: "30s" fails because from_chars
// stops before the s, and a leading "+" or blank is refused too.
std::optional<long long> Number(std::string_view text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// The section a line opens ("kiosk" for "[Kiosk]"), none for other lines.
std::optional<std::string> SectionOf(std::string_view line) {
  // The length test comes first because front() and back() need a character, and WithKioskSetting
  // passes blank lines here.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return LowerAscii(std::string(Trimmed(line.substr(1, line.size() - 2))));
}

// Expects a trimmed line. Blank lines count as comments, and testing for them first keeps front()
// off an empty view.
bool IsComment(std::string_view line) { return line.empty() || line.front() == ';' || line.front() == '#'; }

// The key of a "key = value" line, lower case; empty for other lines.
std::string KeyOf(std::string_view line) {
  const auto equals = line.find('=');
  return equals == std::string_view::npos ? std::string() : LowerAscii(std::string(Trimmed(line.substr(0, equals))));
}

// The errors are UTF-8, as the settings file is.
std::string KioskText(const std::string& windows1252) { return Windows1252ToUtf8(windows1252); }

// One key's check. `apply` may write to the settings before it returns false; that does no harm
// because ParseKioskSettings then drops them all.
struct Rule {
  std::string expected;  // what a good value looks like, for the error
  std::function<bool(std::string_view, KioskSettings&)> apply;
};

// The member pointer lets one function serve each setting held in seconds. The lambda captures by
// value because the rule outlives this call.
Rule Seconds(int KioskSettings::*field, long long low, long long high) {
  return {WithArguments(KioskText(SELVARUNE_TEXT("Kiosk", "un nombre entier de secondes, de %1 à %2")),
                        {std::to_string(low), std::to_string(high)}),
          [field, low, high](std::string_view value, KioskSettings& settings) {
            const auto number = Number(value, low, high);
            if (number) settings.*field = static_cast<int>(*number);
            return number.has_value();
          }};
}

// yes/no, as a person writes it.
Rule Switch(bool KioskSettings::*field) {
  return {KioskText(SELVARUNE_TEXT("Kiosk", "yes ou no")), [field](std::string_view value, KioskSettings& settings) {
            const std::string word = LowerAscii(std::string(value));
            // A word that is not a yes leaves the field false, so the return must still tell a
            // real no from an unknown word: "maybe" stores false and is refused.
            settings.*field = word == "yes" || word == "on" || word == "true" || word == "1";
            return settings.*field || word == "no" || word == "off" || word == "false" || word == "0";
          }};
}

// Empty: no file.
Rule File(std::string KioskSettings::*field) {
  return {KioskText(SELVARUNE_TEXT("Kiosk", "un nom de fichier")),
          [field](std::string_view value, KioskSettings& settings) {
            settings.*field = std::string(value);
            return value.find('\0') == std::string_view::npos;
          }};
}

// Built at the first call and kept for the rest of the program. Keys are in lower case because
// KeyOf lowers what it reads, and a new setting needs its entry here or the parse refuses its key.
const std::map<std::string, Rule>& Rules() {
  static const std::map<std::string, Rule> rules = {
      {"idle_seconds", Seconds(&KioskSettings::idleSeconds, 0, 86400)},
      {"idle_warning_seconds", Seconds(&KioskSettings::idleWarningSeconds, 20, 3600)},
      {"watchdog_seconds", Seconds(&KioskSettings::watchdogSeconds, 5, 3600)},
      {"cursor_hide_seconds", Seconds(&KioskSettings::cursorHideSeconds, 0, 3600)},
      {"attract",
       {KioskText(SELVARUNE_TEXT("Kiosk", "le nom d'une scène de l'arbo")),
        [](std::string_view value, KioskSettings& settings) {
          settings.attract = std::string(value);
          return true;
        }}},
      {"end",
       {KioskText(SELVARUNE_TEXT("Kiosk", "restart ou quit")),
        [](std::string_view value, KioskSettings& settings) {
          const std::string word = LowerAscii(std::string(value));
          settings.endQuits = word == "quit";
          return word == "quit" || word == "restart";
        }}},
      {"exit_chord",
       {KioskText(SELVARUNE_TEXT("Kiosk", "une combinaison comme Ctrl+Alt+Shift+F12")),
        [](std::string_view value, KioskSettings& settings) {
          const auto chord = ParseChord(value);
          if (chord) settings.exitChord = *chord;
          return chord.has_value();
        }}},
      {"pin_hash",
       {KioskText(SELVARUNE_TEXT("Kiosk", "l'empreinte écrite par selvarune-run --set-kiosk-pin")),
        [](std::string_view value, KioskSettings& settings) {
          settings.pinHash = std::string(value);
          // Only the outer form is tested: empty for no PIN, else a leading $ and no blank inside.
          // Whether a PIN fits the hash is for the code that asks for it.
          return value.empty() || (value.front() == '$' && value.find_first_of(" \t") == std::string_view::npos);
        }}},
      {"restart_at",
       {KioskText(SELVARUNE_TEXT("Kiosk", "une heure HH:MM, de 00:00 à 23:59")),
        [](std::string_view value, KioskSettings& settings) {
          // An empty value is a valid way to say no daily restart, and also undoes an earlier
          // restart_at line.
          if (value.empty()) {
            settings.restartAt.reset();
            return true;
          }
          const auto colon = value.find(':');
          if (colon == std::string_view::npos) return false;
          const auto hour = Number(value.substr(0, colon), 0, 23);
          const auto minute = Number(value.substr(colon + 1), 0, 59);
          // The colon and what follows must make three characters, so minutes need two digits:
          // "7:30" passes (4 - 1 = 3) and "7:5" does not (3 - 1 = 2).
          if (!hour || !minute || value.size() - colon != 3) return false;
          settings.restartAt = TimeOfDay{static_cast<int>(*hour), static_cast<int>(*minute)};
          return true;
        }}},
      {"log", File(&KioskSettings::log)},
      {"log_max_kb",
       {KioskText(SELVARUNE_TEXT("Kiosk", "un nombre entier de kilo-octets, de 16 à 1048576")),
        [](std::string_view value, KioskSettings& settings) {
          const auto number = Number(value, 16, 1048576);
          // Widened before the multiplication; 1024 in the file gives 1048576 bytes, the same as
          // the default.
          if (number) settings.logMaxBytes = static_cast<std::uint64_t>(*number) * 1024;
          return number.has_value();
        }}},
      {"status", File(&KioskSettings::status)},
      {"accessible", Switch(&KioskSettings::accessible)},
      {"speak", Switch(&KioskSettings::speak)},
  };
  return rules;
}

struct NamedKey {
  const char* name;
  int virtualKey;
};
// Read in both directions, by ChordKey from name to code and by ChordText from code to name.
// ChordKey compares in lower case, so the capitals here only shape what is written.
constexpr NamedKey kNamedKeys[] = {{"Escape", 27},   {"Space", 32}, {"Pause", 19},      {"Insert", 45},
                                   {"Delete", 46},   {"Home", 36},  {"End", 35},        {"PageUp", 33},
                                   {"PageDown", 34}, {"Tab", 9},    {"ScrollLock", 145}};

}  // namespace

// Lines outside [kiosk] are skipped unread, so other sections may hold anything. When a key comes
// twice the later line wins, since each apply overwrites the field. Keys that do not appear keep
// the defaults of KioskSettings.
ParsedKioskSettings ParseKioskSettings(std::string_view text, std::string_view fileName) {
  KioskSettings settings;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark left by an editor
  bool inKiosk = false;
  int number = 0;
  for (const std::string_view raw : Lines(text)) {
    // Counted before any line is skipped, so that the number in an error is the one an editor
    // shows.
    ++number;
    const std::string_view line = Trimmed(raw);
    const std::string at = std::to_string(number);
    if (IsComment(line)) continue;
    if (const auto section = SectionOf(line)) {
      inKiosk = *section == "kiosk";
      continue;
    }
    if (!inKiosk) continue;
    const std::string key = KeyOf(line);
    if (key.empty()) {
      return {
          std::nullopt,
          WithArguments(KioskText(SELVARUNE_TEXT("Kiosk", "%1, ligne %2 : ligne illisible (« clé = valeur » attendu)")),
                        {fileName, at})};
    }
    const auto rule = Rules().find(key);
    if (rule == Rules().end()) {
      return {std::nullopt,
              WithArguments(KioskText(SELVARUNE_TEXT("Kiosk", "%1, ligne %2 : clé inconnue « %3 » dans [kiosk]")),
                            {fileName, at, key})};
    }
    // Cut at the first "=", as KeyOf does, so a value may hold more of them: "log = a=b.txt" gives
    // "a=b.txt".
    const std::string_view value = Trimmed(line.substr(line.find('=') + 1));
    if (!rule->second.apply(value, settings)) {
      return {std::nullopt,
              WithArguments(KioskText(SELVARUNE_TEXT(
                                "Kiosk", "%1, ligne %2 : la valeur « %3 » de « %4 » n'est pas valable (attendu : %5)")),
                            {fileName, at, value, key, rule->second.expected})};
    }
  }
  return {settings, {}};
}

// Works on a copy of the lines and writes `key` with the caller's capitals, though it is looked up
// in lower case. Each line of [kiosk] that has the key is replaced, so a duplicate further down
// cannot override the new value when the text is parsed.
std::string WithKioskSetting(std::string_view text, std::string_view key, std::string_view value) {
  const std::string wanted = LowerAscii(std::string(key));
  const std::string newLine = std::string(key) + " = " + std::string(value);
  std::vector<std::string> lines;
  for (const auto line : Lines(text)) lines.emplace_back(line);
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::optional<std::size_t> sectionEnd;  // where a line of [kiosk] goes in
  bool inKiosk = false;
  bool replaced = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (const auto section = SectionOf(line)) {
      inKiosk = *section == "kiosk";
      if (inKiosk) sectionEnd = i + 1;
      continue;
    }
    if (!inKiosk) continue;
    // Moves past settings but not past blanks and comments, so a new line lands right after the
    // last setting. With "[kiosk]", "log = a", "" and "[other]", sectionEnd is 2 and the blank
    // line stays before [other].
    if (!IsComment(line)) sectionEnd = i + 1;
    if (!IsComment(line) && KeyOf(line) == wanted) {
      lines[i] = newLine;
      replaced = true;
    }
  }
  if (!replaced) {
    if (sectionEnd) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), newLine);
    } else {
      lines.push_back("[kiosk]");
      lines.push_back(newLine);
    }
  }
  std::string result;
  // Each line gets its line feed back, so the result ends with one even when `text` did not.
  for (const auto& line : lines) result += line + '\n';
  return result;
}

namespace {

// The key a chord ends with ("f12", "a", "7", a named key), 0 for none.
int ChordKey(const std::string& part) {
  // Expects lower case. The virtual key of a letter is its capital's ASCII code and that of a
  // digit is its own, so "a" gives 65 and "7" gives 55. A lone "f" is taken here as the letter,
  // before the function keys.
  if (part.size() == 1 && ((part[0] >= 'a' && part[0] <= 'z') || (part[0] >= '0' && part[0] <= '9')))
    return part[0] >= 'a' ? part[0] - 'a' + 'A' : part[0];
  if (part.size() >= 2 && part[0] == 'f') {
    const auto n = Number(std::string_view(part).substr(1), 1, 24);
    // F1 is 112, so "f12" gives 111 + 12 = 123. Returning 0 at once for other words in f is fine
    // while no entry of kNamedKeys begins with that letter.
    return n ? 111 + static_cast<int>(*n) : 0;
  }
  for (const auto& named : kNamedKeys)
    if (LowerAscii(named.name) == part) return named.virtualKey;
  return 0;
}

// Sets the modifier a chord's part names; false when it names none.
bool TakeModifier(const std::string& part, KeyChord& chord) {
  if (part == "ctrl" || part == "control") {
    chord.control = true;
  } else if (part == "alt") {
    chord.alt = true;
  } else if (part == "shift") {
    chord.shift = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<KeyChord> ParseChord(std::string_view text) {
  // Cleared by hand because a default KeyChord is Ctrl+Alt+Shift+F12; without this, "Ctrl+F12"
  // would ask for Alt and Shift as well.
  KeyChord chord{0, false, false, false};
  // Each part before a plus must be a modifier, and what is left after the last plus is the key.
  // "Ctrl+Alt+F5" takes Ctrl, then Alt, and leaves "F5", which gives 116. "Ctrl+" leaves nothing,
  // so the key is 0 and the chord is refused.
  for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
    if (!TakeModifier(LowerAscii(std::string(Trimmed(text.substr(0, plus)))), chord)) return std::nullopt;
    text.remove_prefix(plus + 1);
  }
  chord.virtualKey = ChordKey(LowerAscii(std::string(Trimmed(text))));
  if (chord.virtualKey == 0) return std::nullopt;
  return chord;
}

// Modifiers come out in a fixed order whatever order was read: "shift+ctrl+a" is written back as
// "Ctrl+Shift+A".
std::string ChordText(const KeyChord& chord) {
  std::string text;
  if (chord.control) text += "Ctrl+";
  if (chord.alt) text += "Alt+";
  if (chord.shift) text += "Shift+";
  const int key = chord.virtualKey;
  if (key >= 112 && key <= 135) return text + "F" + std::to_string(key - 111);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return text + static_cast<char>(key);
  for (const auto& named : kNamedKeys)
    if (named.virtualKey == key) return text + named.name;
  // A code without a name still gives a readable text, but ParseChord does not take it back.
  return text + "?";
}

std::string TimeOfDayText(const TimeOfDay& time) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(time.hour) + ":" + two(time.minute);
}

// Only the last extension goes: "dir/piece.arb" gives "dir/piece.kiosk.ini". A bare file name has
// an empty parent path, so the result stays relative.
std::string DefaultKioskSettingsFile(const std::string& arboFile) {
  std::filesystem::path path(arboFile);
  return (path.parent_path() / (path.stem().string() + ".kiosk.ini")).string();
}

}  // namespace selvarune
