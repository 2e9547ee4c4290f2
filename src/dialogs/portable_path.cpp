/*
 * Rewrites a chosen file's path relative to the arbo's folder by comparing the path texts alone,
 * without looking at the disk.
 */
#include "dialogs/portable_path.h"

#include <filesystem>

#include "platform/windows1252.h"

namespace selvarune {

std::string PortableName(std::string_view chosen, std::string_view arboFile) {
  namespace fs = std::filesystem;
  const fs::path arbo(Windows1252ToUtf8(arboFile));
  const fs::path file(Windows1252ToUtf8(chosen));
  if (!arbo.is_absolute() || !file.is_absolute()) return std::string(chosen);
  const fs::path folder = arbo.lexically_normal().parent_path();
  const fs::path relative = file.lexically_normal().lexically_relative(folder);
  // A leading ".." means the file lies outside the folder; an empty result means no relative path
  // exists, as between two drives.
  if (relative.empty() || *relative.begin() == "..") return std::string(chosen);
  std::string dos;
  for (const fs::path& part : relative) {
    if (!dos.empty()) dos += '\\';
    dos += part.string();
  }
  return Utf8ToWindows1252(dos);
}

}  // namespace selvarune
