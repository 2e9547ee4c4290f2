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

// Where a file dialog opens to choose the arbo's files: at `lastChosen` once a
// file was chosen, else in the arbo's folder (empty when it has none yet).
std::string BrowseStart(std::string_view lastChosen, std::string_view arboFile);

class Arbo;
// At the arbo's first save into a folder: the media files chosen before, named
// by their absolute path, become relative when they lie in that folder.
void MakeMediaNamesPortable(Arbo& arbo, std::string_view arboFile);

}  // namespace selvarune
