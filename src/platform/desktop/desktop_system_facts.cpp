/*
 * Answers an arbo's questions about the system it runs on. The parameters and the version are
 * fixed at construction, while the program's path and the memory figures are read from /proc at
 * each call. The parsing is kept in functions that take plain text and turn bad input into none, a
 * default or zeros. A probe set by ProbePlayableLater is run by the next CanPlay, and its answer
 * replaces the set given at construction.
 */
#include "platform/desktop/desktop_system_facts.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/windows1252.h"

namespace selvarune {
namespace {

constexpr const char* kVersionSetting = "SELVARUNE_WINVER";

// The whole text must be the number: "4x" stops before its end and is refused, and "-1" is read
// but falls outside the range.
std::optional<int> ReadVersionNumber(std::string_view text) noexcept {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 255) return std::nullopt;
  return value;
}

// The figure of one "Name:   1234 kB" line, in bytes.
std::optional<std::uint64_t> MemoryFigure(std::string_view meminfo, std::string_view name) noexcept {
  std::size_t at = 0;
  while (at < meminfo.size()) {
    const auto end = meminfo.find('\n', at);
    const std::string_view line = meminfo.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? meminfo.size() : end + 1;
    // The colon must follow the name at once, so a longer name that merely begins with it does not
    // match. The length test comes first and keeps the index inside the line.
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;
    std::string_view rest = line.substr(name.size() + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [next, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) return std::nullopt;
    const std::string_view unit(next, static_cast<std::size_t>(rest.data() + rest.size() - next));
    // "MemFree: 1000 kB" gives 1000 * 1024 = 1024000.
    return unit.find("kB") != std::string_view::npos ? value * 1024 : value;
  }
  return std::nullopt;
}

}  // namespace

// "4." is refused for its empty minor part, and "3.1.2" because "1.2" is not a whole number.
std::optional<CompatibilityVersion> ParseCompatibilityVersion(std::string_view text) noexcept {
  const auto dot = text.find('.');
  const auto major = ReadVersionNumber(text.substr(0, dot));
  if (!major) return std::nullopt;
  if (dot == std::string_view::npos) return CompatibilityVersion{*major, 0};
  const auto minor = ReadVersionNumber(text.substr(dot + 1));
  if (!minor) return std::nullopt;
  return CompatibilityVersion{*major, *minor};
}

CompatibilityVersion CompatibilityVersionFromSetting(const char* setting) noexcept {
  if (setting == nullptr) return {};
  return ParseCompatibilityVersion(setting).value_or(CompatibilityVersion{});
}

MemoryFigures ParseMemoryInfo(std::string_view meminfo) noexcept {
  // Older kernels have no MemAvailable line; MemFree then stands in for it.
  auto available = MemoryFigure(meminfo, "MemAvailable");
  if (!available) available = MemoryFigure(meminfo, "MemFree");
  const auto swapFree = MemoryFigure(meminfo, "SwapFree");
  MemoryFigures figures;
  figures.largestBlock = available.value_or(0);
  // With 1000 bytes available and 500 of free swap, the block is 1000 and the total 1500.
  figures.freeBytes = figures.largestBlock + swapFree.value_or(0);
  return figures;
}

DesktopSystemFacts::DesktopSystemFacts(int argc, const char* const* argv, std::set<MediaFileType> playable)
    : playable_(std::move(playable)), version_(CompatibilityVersionFromSetting(std::getenv(kVersionSetting))) {
  // The command line is UTF-8 here; arbos read windows-1252.
  for (int i = 1; i < argc; ++i) parameters_.push_back(Utf8ToWindows1252(argv[i] != nullptr ? argv[i] : ""));
  if (argc > 0 && argv[0] != nullptr) fallbackProgramPath_ = argv[0];
}

DesktopSystemFacts::DesktopSystemFacts(std::vector<std::string> parameters, std::set<MediaFileType> playable,
                                       CompatibilityVersion version, std::string fallbackProgramPath)
    : parameters_(std::move(parameters)),
      playable_(std::move(playable)),
      version_(version),
      fallbackProgramPath_(std::move(fallbackProgramPath)) {}

bool DesktopSystemFacts::CanPlay(MediaFileType type) const {
  // The probe is taken out of its member before it runs, so it runs once only; later calls use the
  // stored set.
  if (probe_) {
    playable_ = std::exchange(probe_, nullptr)();
  }
  return playable_.count(type) != 0;
}

std::string DesktopSystemFacts::ProgramPath() const {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error, so a result that fills the buffer may be
  // incomplete and the fallback is given. It writes no end mark either, hence the resize.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return fallbackProgramPath_;
  path.resize(static_cast<std::size_t>(length));
  return path;
}

MemoryFigures DesktopSystemFacts::Memory() const {
  std::ifstream file("/proc/meminfo");
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return ParseMemoryInfo(text.str());
}

}  // namespace selvarune
