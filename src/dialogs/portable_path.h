#pragma once
// Files chosen with a browse button are stored relative to the arbo's folder
// when they lie inside it, DOS style ("IMAGES\FOND.BMP"): the arbo then plays
// from wherever its folder is copied, and the gathering finds its files.

#include <string>
#include <string_view>

namespace selvarune {

// `chosen` and `arboFile` are windows-1252 paths. Outside the folder, or when
// the arbo has no folder yet (never saved), the chosen path as it is.
std::string PortableName(std::string_view chosen, std::string_view arboFile);

}  // namespace selvarune
