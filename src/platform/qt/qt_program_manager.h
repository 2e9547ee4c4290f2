#pragma once
// Program Manager for the player: the desktop's menus (DesktopProgramManager)
// with Qt converting the icons, whose items start the arbo again with the
// player, as `PLAYER --arbo FILE` followed by the item's parameters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/shell.h"

namespace selvarune {

// PLAYER --arbo FILE, the file made absolute; nothing for an arbo without a file.
std::vector<std::string> ArboLauncher(const std::string& player, const std::string& arboFile);

// `ownProgram` is the program the command lines name (the running one);
// `arboFile` gives the arbo's file (UTF-8) when an item is made. The XDG
// folders come from the environment.
std::unique_ptr<ProgramManager> ArboProgramManager(const std::string& ownProgram, const std::string& player,
                                                   std::function<std::string()> arboFile, const Paths& paths);

}  // namespace selvarune
