#pragma once
// File names as arbos write them, resolved on a Linux file system. Backslashes
// and slashes both separate folders; a drive letter ("C:\ARBO\FOND.BMP") maps
// to the folder of the setting SELVARUNE_DRIVE_<LETTER>, by default the arbo's
// own folder (and when the name is not found there, it is tried without its
// first folders, shortest cut first); a relative name is looked up in the arbo's folder, then in the
// current folder; a name beginning with "\" starts at the arbo's folder, one
// beginning with "/" at the file system's root. Each component is matched
// without regard to letter case when no exact match exists (the exact name
// wins). Names are windows-1252; the files found are UTF-8 paths.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths.h"

namespace selvarune {

class DesktopPaths : public Paths {
 public:
  // A setting's value by name, none when unset.
  using Settings = std::function<std::optional<std::string>(const std::string& name)>;

  // The settings come from the environment; the current folder is the
  // process's at each lookup.
  DesktopPaths();
  DesktopPaths(Settings settings, std::string currentFolder);

  void SetArboFolder(const std::string& folder) override { arboFolder_ = folder; }
  std::optional<std::string> Resolve(std::string_view name) const override;

 private:
  std::string CurrentFolder() const;
  std::string ArboFolder() const;

  Settings settings_;
  std::string currentFolder_;
  std::string arboFolder_;
};

// The name of the setting that maps a drive letter ("SELVARUNE_DRIVE_C").
std::string DriveSettingName(char letter);

// Two windows-1252 names equal without regard to letter case (accented
// letters included).
bool SameNameIgnoringCase(std::string_view a, std::string_view b) noexcept;

}  // namespace selvarune
