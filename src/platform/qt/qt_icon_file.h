#pragma once
// Icon files (.ICO and every picture Qt reads) as PNG, for desktop entries.

#include <string>

namespace selvarune {

// Writes the largest image of the icon file as a PNG file (UTF-8 paths, the
// file replaced whole); false when the icon cannot be read or written.
bool ConvertIconToPng(const std::string& icon, const std::string& png);

}  // namespace selvarune
