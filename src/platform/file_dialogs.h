#pragma once
// Open, save and folder dialogs. Filters are written "Description|*.EXT;*.EXT|..." and
// match the extensions in any letter case. Paths are windows-1252.

#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

struct FileDialogRequest {
  std::string title;
  std::string filter;
  std::string initialPath;
  std::string defaultExtension;  // added to a name typed without one (save)
  // The initial and the chosen path are the file system's own (UTF-8), not
  // windows-1252: for files that no arbo text has to name.
  bool systemPaths = false;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::string> Open(const FileDialogRequest& request) = 0;  // an existing file
  virtual std::optional<std::string> Save(const FileDialogRequest& request) = 0;  // asks before overwriting
  // A folder to write into; the initial path is the one proposed, made if it
  // does not exist (and removed again, still empty, when another is chosen).
  virtual std::optional<std::string> Folder(const FileDialogRequest& request) = 0;
};

}  // namespace selvarune
