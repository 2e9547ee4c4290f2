/*
 * Derives the player's path from the editor's and hands over a callback that reads the window's
 * path each time it is called, so the window must outlive that callback.
 */
#include "editor/editor_program_manager.h"

#include <filesystem>

#include "editor/main_window.h"
#include "platform/qt/qt_program_manager.h"

namespace selvarune {

std::unique_ptr<ProgramManager> EditorProgramManager(const std::string& editorPath, const MainWindow& window,
                                                     const Paths& paths) {
  const std::string player = (std::filesystem::path(editorPath).parent_path() / "selvarune-run").string();
  return ArboProgramManager(
      editorPath, player, [&window] { return window.ArboPath(); }, paths);
}

}  // namespace selvarune
