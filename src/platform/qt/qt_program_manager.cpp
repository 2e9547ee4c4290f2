/*
 * Builds the command that starts an arbo again, and a program manager set up to use it. The
 * launcher asks for the arbo's file each time it is called, not once during setup.
 */
#include "platform/qt/qt_program_manager.h"

#include <filesystem>
#include <system_error>

#include "platform/desktop/desktop_program_manager.h"
#include "platform/qt/qt_icon_file.h"

namespace selvarune {

std::vector<std::string> ArboLauncher(const std::string& player, const std::string& arboFile) {
  if (arboFile.empty()) return {};
  // With the error code a failure does not throw, and the name is used as given.
  std::error_code error;
  const std::filesystem::path arbo = std::filesystem::absolute(arboFile, error);
  return {player, "--arbo", error ? arboFile : arbo.lexically_normal().string()};
}

std::unique_ptr<ProgramManager> ArboProgramManager(const std::string& ownProgram, const std::string& player,
                                                   std::function<std::string()> arboFile, const Paths& paths) {
  ProgramManagerSetup setup;
  setup.folders = XdgFoldersFromEnvironment();
  setup.ownProgram = ownProgram;
  setup.launcher = [player, arboFile = std::move(arboFile)] { return ArboLauncher(player, arboFile()); };
  setup.convertIcon = ConvertIconToPng;
  // Only the address is stored in the setup, so the caller's paths must outlive their use by the
  // manager.
  setup.paths = &paths;
  return std::make_unique<DesktopProgramManager>(std::move(setup));
}

}  // namespace selvarune
