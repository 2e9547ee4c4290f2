#pragma once
// Program Manager for the runs started in the editor (F9): the items that
// AutoInstall makes start the arbo's file with the player beside the editor.

#include <memory>
#include <string>

#include "platform/paths.h"
#include "platform/shell.h"

namespace selvarune {

class MainWindow;

// The arbo's file is the one the window holds when an item is made, as the file
// system names it (its windows-1252 name in the arbo cannot hold every path).
std::unique_ptr<ProgramManager> EditorProgramManager(const std::string& editorPath, const MainWindow& window,
                                                     const Paths& paths);

}  // namespace selvarune
