#pragma once
// Names as a CD holds them, and the executable's name as the author types it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii_case.h"  // UpperAscii, as the CD's names and DOS compare them

namespace selvarune {

// Whether a file name fits an ISO 9660 level 1 file system once upper-cased:
// at most 8 characters, optionally a dot and at most 3 more, only A-Z 0-9 _.
bool FitsIso9660Level1(std::string_view name);
// The same for a folder name (no extension).
bool FitsIso9660Level1Folder(std::string_view name);

struct ExecutableName {
  std::string fileName;       // the player's name on disk: the typed name without ".EXE"
  bool conventional = false;  // at most 8 of A-Z 0-9 _, followed by ".EXE" or nothing
};

// None when the typed name cannot name a file of the folder (empty, a path, "." or "..").
std::optional<ExecutableName> ParseExecutableName(std::string_view typed);

}  // namespace selvarune
