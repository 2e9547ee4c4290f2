#include "platform/desktop/desktop_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDriveSettingPrefix = "SELVARUNE_DRIVE_";

// Capital and small letters lie 32 apart in both ranges, so É (0xC9) becomes 0xE9. 0xD7 is the
// multiplication sign, which has no small form, and the switch holds the pairs outside the ranges.
unsigned char FoldByte(unsigned char c) noexcept {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

// Empty parts are dropped, so "A\\B/" gives A and B, and a lone "\" gives none. "." and ".." are
// kept for Find.
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      // A moved-from string has no specified content, so it is emptied before the next part.
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The entries of `folder` whose names equal `name` (windows-1252) without
// regard to case, in byte order; names the code page cannot hold never match.
std::vector<fs::path> CaseInsensitiveMatches(const fs::path& folder, std::string_view name) {
  std::vector<fs::path> found;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return found;
  for (const auto& entry : entries) {
    const std::string utf8 = entry.path().filename().string();
    const std::string bytes = Utf8ToWindows1252(utf8);
    if (Windows1252ToUtf8(bytes) != utf8) continue;
    if (SameNameIgnoringCase(bytes, name)) found.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the choice among names differing in case
  // repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

std::string UpperWindows1252(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') c = static_cast<char>(byte - 32);
  }
  return upper;
}

// A long name's short alias as the old system made it: the letters before the
// last dot, upper case, without spaces and dots, characters a short name cannot
// hold as "_", and the first three of the extension. None for a name that is
// itself a short name and needed no alias.
std::pair<std::optional<std::string>, std::string> ShortNameParts(std::string_view name) {
  const auto lastDot = name.rfind('.');
  const bool hasExtension = lastDot != std::string_view::npos && lastDot > 0;
  const std::string_view stem = hasExtension ? name.substr(0, lastDot) : name;
  const std::string_view tail = hasExtension ? name.substr(lastDot + 1) : std::string_view();
  const auto cleaned = [](std::string_view text, bool& changed) {
    std::string out;
    for (const char c : text) {
      if (c == ' ' || c == '.') {
        changed = true;
        continue;
      }
      if (std::string_view("+,;=[]").find(c) != std::string_view::npos) {
        changed = true;
        out += '_';
        continue;
      }
      out += c;
    }
    return UpperWindows1252(out);
  };
  bool changed = false;
  const std::string basis = cleaned(stem, changed);
  const std::string extension = cleaned(tail, changed);
  if (!changed && !basis.empty() && basis.size() <= 8 && extension.size() <= 3) return {std::nullopt, {}};
  if (basis.empty()) return {std::nullopt, {}};
  return {basis.substr(0, 6), extension.substr(0, 3)};
}

// The name as written, each part taken exactly.
fs::path ExactPath(fs::path folder, const std::vector<std::string>& parts, std::size_t first) {
  for (std::size_t index = first; index < parts.size(); ++index) {
    if (parts[index] != ".") folder /= Windows1252ToUtf8(parts[index]);
  }
  return folder;
}

// The entry of `folder` that an old system's short alias ("PROGRA~1",
// "LONGNA~2.SH") stood for: the names that needed an alias, in byte order (the
// order of a CD's folders), numbered from 1 per first letters and extension.
std::optional<fs::path> LongNameOfAlias(const fs::path& folder, std::string_view alias) {
  const auto tilde = alias.find('~');
  if (tilde == std::string_view::npos || tilde == 0) return std::nullopt;
  const auto dot = alias.find('.', tilde);
  const std::string_view digits = alias.substr(tilde + 1, dot == std::string_view::npos ? alias.npos : dot - tilde - 1);
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const int number = std::stoi(std::string(digits));
  const std::string basis = UpperWindows1252(alias.substr(0, tilde));
  const std::string extension = dot == std::string_view::npos ? std::string() : UpperWindows1252(alias.substr(dot + 1));
  // "~1" to "~9" follow six letters, "~10" five.
  const std::size_t room = digits.size() >= 7 ? 0 : std::min<std::size_t>(6, 7 - digits.size());
  if (basis.empty() || basis.size() > room) return std::nullopt;
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  std::sort(entries.begin(), entries.end());
  int count = 0;
  for (const fs::path& entry : entries) {
    const auto [entryBasis, entryExtension] = ShortNameParts(Utf8ToWindows1252(entry.filename().string()));
    if (!entryBasis) continue;
    if (entryBasis->substr(0, room) == basis && entryExtension == extension && ++count == number) return entry;
  }
  return std::nullopt;
}

// A file's identity, so that two ways to one folder count once.
std::optional<std::pair<dev_t, ino_t>> Identity(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return std::pair{info.st_dev, info.st_ino};
}

// Past this many folders that differ only in case at one level, the others
// are not tried.
constexpr std::size_t kMaxCaseVariants = 64;

// The components from `folder`: the exact name when it is there, otherwise the
// first way through, trying at each part the exact name, then the others that
// differ only in case in byte order. All ways are walked side by side, one
// level at a time, and ways that reach the same folder count once: the cost
// grows with the name's length and the folders really there, never with the
// number of ways (links a -> . and A -> . would otherwise double it at each
// part). The system's own bound on links followed in one path ends a loop of them.
std::optional<fs::path> Find(const fs::path& folder, const std::vector<std::string>& parts, std::size_t first) {
  const fs::path exact = ExactPath(folder, parts, first);
  if (Exists(exact)) return exact;
  std::vector<fs::path> ways{folder};
  for (std::size_t index = first; index < parts.size() && !ways.empty(); ++index) {
    const std::string& part = parts[index];
    if (part == ".") continue;
    std::vector<fs::path> next;
    std::set<std::pair<dev_t, ino_t>> reached;
    const auto take = [&](fs::path candidate) {
      const auto identity = Identity(candidate);
      if (identity && reached.insert(*identity).second) next.push_back(std::move(candidate));
    };
    for (const fs::path& way : ways) {
      if (next.size() >= kMaxCaseVariants) break;
      const fs::path named = way / Windows1252ToUtf8(part);
      take(named);
      if (part == "..") continue;
      std::vector<fs::path> matches = CaseInsensitiveMatches(way, part);
      if (matches.empty() && !Exists(named)) {
        if (auto aliased = LongNameOfAlias(way, part)) matches.push_back(std::move(*aliased));
      }
      for (fs::path& candidate : matches) {
        if (candidate != named && next.size() < kMaxCaseVariants) take(std::move(candidate));
      }
    }
    ways = std::move(next);
  }
  if (ways.empty() || !Exists(ways.front())) return std::nullopt;
  return ways.front();
}

bool IsDriveLetter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldByte(static_cast<unsigned char>(a[i])) != FoldByte(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string DriveSettingName(char letter) { return std::string(kDriveSettingPrefix) + UpperAscii(letter); }

DesktopPaths::DesktopPaths()
    : settings_([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        // An empty variable counts as unset, so the drive falls back to the arbo's folder.
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
      }) {}

DesktopPaths::DesktopPaths(Settings settings, std::string currentFolder)
    : settings_(std::move(settings)), currentFolder_(std::move(currentFolder)) {}

std::string DesktopPaths::CurrentFolder() const {
  if (!currentFolder_.empty()) return currentFolder_;
  std::error_code error;
  const fs::path current = fs::current_path(error);
  return error ? std::string(".") : current.string();
}

std::string DesktopPaths::ArboFolder() const { return arboFolder_.empty() ? CurrentFolder() : arboFolder_; }

std::optional<std::string> DesktopPaths::Resolve(std::string_view name) const {
  std::vector<fs::path> starts;
  std::string_view rest = name;
  bool unmappedDrive = false;
  // The separator after the colon is lost in Components, so C:FOND.BMP and C:\FOND.BMP resolve
  // alike.
  if (rest.size() >= 2 && rest[1] == ':' && IsDriveLetter(rest[0])) {
    const auto folder = settings_ ? settings_(DriveSettingName(rest[0])) : std::nullopt;
    starts.emplace_back(folder ? *folder : ArboFolder());
    unmappedDrive = !folder;
    rest.remove_prefix(2);
  } else if (!rest.empty() && rest.front() == '\\') {
    starts.emplace_back(ArboFolder());
  } else if (!rest.empty() && rest.front() == '/') {
    starts.emplace_back("/");
  } else {
    starts.emplace_back(ArboFolder());
    starts.emplace_back(CurrentFolder());
  }
  const std::vector<std::string> parts = Components(rest);
  // A bare "C:" or "\" names no file: it gives nothing rather than the start folder.
  if (parts.empty()) return std::nullopt;
  for (const fs::path& start : starts) {
    if (auto found = Find(start, parts, 0)) return found->string();
  }
  // A drive without a setting stands for the arbo's folder, which was often
  // one of the folders the name goes through (C:\ARBO\IMAGES\FOND.BMP for an
  // arbo in C:\ARBO): the name is then tried without its first folders.
  if (unmappedDrive) {
    // Stops while one part is left, so the file's own name is never cut: here IMAGES\FOND.BMP is
    // tried, then FOND.BMP.
    for (std::size_t first = 1; first < parts.size(); ++first) {
      if (auto found = Find(starts.front(), parts, first)) return found->string();
    }
  }
  return std::nullopt;
}

}  // namespace selvarune
