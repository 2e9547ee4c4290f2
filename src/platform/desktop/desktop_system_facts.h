#pragma once
// System facts of a Linux desktop: the program's parameters from argv, its path
// from /proc/self/exe, memory figures from /proc/meminfo, the compatibility
// version from SELVARUNE_WINVER, and the media file types the media layer can play.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_facts.h"

namespace selvarune {

struct CompatibilityVersion {
  int major = 4;  // what arbos written for Windows 95 expect
  int minor = 0;
};

// "MAJOR.MINOR" or "MAJOR", each 0 to 255 ("3.10" is 3 and 10); none when malformed.
std::optional<CompatibilityVersion> ParseCompatibilityVersion(std::string_view text) noexcept;
// The version the setting asks for, the default when it is unset or malformed.
CompatibilityVersion CompatibilityVersionFromSetting(const char* setting) noexcept;
// Free memory (available plus free swap) and the largest block (available) from
// the text of /proc/meminfo; zeros for figures it lacks.
MemoryFigures ParseMemoryInfo(std::string_view meminfo) noexcept;

class DesktopSystemFacts : public SystemFacts {
 public:
  // argv[0] is the program; the rest are its parameters, UTF-8, kept in
  // windows-1252. The version comes from the SELVARUNE_WINVER setting.
  DesktopSystemFacts(int argc, const char* const* argv, std::set<MediaFileType> playable);
  // Parameters already in windows-1252.
  DesktopSystemFacts(std::vector<std::string> parameters, std::set<MediaFileType> playable,
                     CompatibilityVersion version, std::string fallbackProgramPath = {});

  // The playable types asked of `probe` at the first question instead: the
  // window player then starts without loading the media libraries.
  void ProbePlayableLater(std::function<std::set<MediaFileType>()> probe) { probe_ = std::move(probe); }

  bool CanPlay(MediaFileType type) const override;
  int VersionMajor() const override { return version_.major; }
  int VersionMinor() const override { return version_.minor; }
  std::vector<std::string> ProgramParameters() const override { return parameters_; }
  std::string ProgramPath() const override;
  MemoryFigures Memory() const override;

 private:
  std::vector<std::string> parameters_;
  mutable std::set<MediaFileType> playable_;
  mutable std::function<std::set<MediaFileType>()> probe_;  // empty once asked
  CompatibilityVersion version_;
  std::string fallbackProgramPath_;
};

}  // namespace selvarune
