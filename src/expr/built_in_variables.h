#pragma once
// The nine reserved names that report facts about the machine and the command
// line, read afresh at each use.

#include <optional>
#include <string_view>

#include "model/short_string.h"

namespace selvarune {

class DisplayFacts;
class SystemFacts;

// The value of the built-in of that (upper-case) name, or none when the name is
// not one of them.
std::optional<ShortString> BuiltInValue(std::string_view name, const SystemFacts& system, const DisplayFacts& display);
// Whether the (upper-case) name is one of the nine.
bool IsBuiltInName(std::string_view name) noexcept;
// The colour depth answered for a display of that many planes and bits per pixel.
int ColourDepthOf(int planes, int bitsPerPixel) noexcept;

}  // namespace selvarune
