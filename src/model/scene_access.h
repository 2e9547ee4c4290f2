#pragma once
// What visitors who cannot see the screen are told of a scene: its
// description and a name for each of its zones, as the author set them.

#include <map>
#include <string>

namespace selvarune {

struct SceneAccess {
  std::string description;               // windows-1252
  std::map<int, std::string> zoneNames;  // by surface number (1, 2, ...), windows-1252

  bool Empty() const { return description.empty() && zoneNames.empty(); }
  friend bool operator==(const SceneAccess&, const SceneAccess&) = default;
};

}  // namespace selvarune
