#include "platform/desktop/desktop_paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDriveSettingPrefix = "SELVARUNE_DRIVE_";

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

std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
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
  std::sort(found.begin(), found.end());
  return found;
}

// Walks the components from `folder`: the exact name first, then the others
// that differ only in case, trying each until the whole name is found.
std::optional<fs::path> Find(const fs::path& folder, const std::vector<std::string>& parts, std::size_t index) {
  if (index == parts.size()) return Exists(folder) ? std::optional<fs::path>(folder) : std::nullopt;
  const std::string& part = parts[index];
  if (part == ".") return Find(folder, parts, index + 1);
  if (part == "..") return Find(folder / part, parts, index + 1);
  const fs::path exact = folder / Windows1252ToUtf8(part);
  if (Exists(exact)) {
    if (auto found = Find(exact, parts, index + 1)) return found;
  }
  for (const fs::path& candidate : CaseInsensitiveMatches(folder, part)) {
    if (candidate == exact) continue;
    if (auto found = Find(candidate, parts, index + 1)) return found;
  }
  return std::nullopt;
}

bool IsDriveLetter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldByte(static_cast<unsigned char>(a[i])) != FoldByte(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string DriveSettingName(char letter) {
  return std::string(kDriveSettingPrefix) + UpperAscii(letter);
}

DesktopPaths::DesktopPaths()
    : settings_([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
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
  if (parts.empty()) return std::nullopt;
  for (const fs::path& start : starts) {
    if (auto found = Find(start, parts, 0)) return found->string();
  }
  // A drive without a setting stands for the arbo's folder, which was often
  // one of the folders the name goes through (C:\ARBO\IMAGES\FOND.BMP for an
  // arbo in C:\ARBO): the name is then tried without its first folders.
  if (unmappedDrive) {
    for (std::size_t first = 1; first < parts.size(); ++first) {
      if (auto found = Find(starts.front(), parts, first)) return found->string();
    }
  }
  return std::nullopt;
}

}  // namespace selvarune
