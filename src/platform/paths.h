#pragma once
// File names as arbos write them (FOND.BMP, IMAGES\FOND.BMP, C:\ARBO\FOND.BMP)
// resolved to files on disk.

#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

class Paths {
 public:
  virtual ~Paths() = default;
  // The folder that relative names are looked up in first (the arbo's own).
  virtual void SetArboFolder(const std::string& folder) = 0;
  // The file on disk for a name as written (windows-1252), or none.
  virtual std::optional<std::string> Resolve(std::string_view name) const = 0;
};

}  // namespace selvarune
