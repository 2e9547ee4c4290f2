#include "expr/built_in_variables.h"

#include <string>

#include "platform/display_facts.h"
#include "platform/system_facts.h"

namespace selvarune {
namespace {

ShortString Flag(bool value) { return value ? ShortString("1") : ShortString("0"); }

ShortString Parameter(const SystemFacts& system, std::size_t index) {
  const auto parameters = system.ProgramParameters();
  return index < parameters.size() ? ShortString(parameters[index]) : ShortString();
}

}  // namespace

bool IsBuiltInName(std::string_view name) noexcept {
  for (const std::string_view builtIn : {"WAVDRV", "MIDDRV", "AVIDRV", "MOVDRV", "WINVER", "WINVERMINOR", "COLORDEPTH",
                                         "FIRSTPARAM", "SECONDPARAM"}) {
    if (name == builtIn) return true;
  }
  return false;
}

int ColourDepthOf(int planes, int bitsPerPixel) noexcept {
  switch (planes + bitsPerPixel) {
    case 1:
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
    case 5:
      return 4;
    case 8:
    case 9:
      return 8;
    case 10:
    case 17:
      return 16;
    case 11:
    case 14:
    case 25:
      return 24;
    default:
      return -1;
  }
}

std::optional<ShortString> BuiltInValue(std::string_view name, const SystemFacts& system,
                                        const DisplayFacts& display) {
  if (name == "WAVDRV") return Flag(system.CanPlay(MediaFileType::Wav));
  if (name == "MIDDRV") return Flag(system.CanPlay(MediaFileType::Mid));
  if (name == "AVIDRV") return Flag(system.CanPlay(MediaFileType::Avi));
  if (name == "MOVDRV") return Flag(system.CanPlay(MediaFileType::Mov));
  if (name == "WINVER") return ShortString(std::to_string(system.VersionMajor()));
  if (name == "WINVERMINOR") return ShortString(std::to_string(system.VersionMinor()));
  if (name == "COLORDEPTH") return ShortString(std::to_string(ColourDepthOf(display.Planes(), display.BitsPerPixel())));
  if (name == "FIRSTPARAM") return Parameter(system, 0);
  if (name == "SECONDPARAM") return Parameter(system, 1);
  return std::nullopt;
}

}  // namespace selvarune
