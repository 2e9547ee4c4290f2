#pragma once
// The small files written beside the player: what it needs to run, and what
// makes a CD start it by itself.

#include <string>
#include <string_view>

namespace selvarune {

inline constexpr std::string_view kReadmeName = "README.txt";
inline constexpr std::string_view kAutorunInfName = "AUTORUN.INF";
inline constexpr std::string_view kAutorunScriptName = "autorun.sh";
inline constexpr std::string_view kArboExtension = ".arb";

// How to start the gathered arbo and the libraries the player needs (UTF-8).
std::string ReadmeText(std::string_view executableName, std::string_view arboFileName);
// Windows' auto-start file, naming the executable.
std::string AutorunInfText(std::string_view executableName);
// The script that freedesktop desktops offer to run when the medium is mounted.
std::string AutorunScriptText(std::string_view executableName);

}  // namespace selvarune
