/*
 * Derives paths from the arbo's name and the player's path; two functions only compute names, and
 * MediaModuleOf alone looks on disk.
 */
#include "gather/arbo_location.h"

#include <system_error>

#include "platform/windows1252.h"

namespace selvarune {

ArboLocation LocateArbo(const Arbo& arbo) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(Windows1252ToUtf8(arbo.fileName.View()), error);
  // On failure both members stay empty.
  if (error) return {};
  return {file, file.parent_path()};
}

std::filesystem::path RuntimeFileBeside(std::string_view programPath) {
  return std::filesystem::path(programPath).parent_path() / "selvarune-run";
}

std::filesystem::path MediaModuleOf(const std::filesystem::path& runtimeFile) {
  namespace fs = std::filesystem;
  const fs::path folder = runtimeFile.parent_path();
  std::error_code error;
  // Order matters: a module lying beside the player wins over one in the module folder.
  for (const fs::path& file :
       {folder / kRunMediaModuleName, folder / ".." / SELVARUNE_MODULE_FOLDER / kRunMediaModuleName}) {
    if (fs::is_regular_file(file, error)) return file;
  }
  return {};
}

}  // namespace selvarune
