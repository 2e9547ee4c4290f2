#pragma once
// What a screen reader is told of the current scene, and what it may do
// there: the scene's description, the zones the keyboard reaches (one of them
// perhaps focused) and the texts drawn. The run window shows it through the
// system's accessibility interfaces.

#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace selvarune {

struct AccessibleZone {
  int number = 0;    // the surface's number in its scene
  Rect area;         // client coordinates, right and bottom excluded
  std::string name;  // windows-1252
  bool focused = false;
  bool operator==(const AccessibleZone&) const = default;
};

struct AccessibleText {
  Rect area;         // client coordinates
  std::string text;  // windows-1252
  bool operator==(const AccessibleText&) const = default;
};

struct AccessibleScene {
  std::string description;  // windows-1252; the scene's name when the author wrote none
  std::vector<AccessibleZone> zones;
  std::vector<AccessibleText> texts;
  bool operator==(const AccessibleScene&) const = default;
};

class AccessibleSceneSource {
 public:
  virtual ~AccessibleSceneSource() = default;
  virtual AccessibleScene CurrentScene() const = 0;
  // What Enter gives the zone of that surface number.
  virtual void ActivateZone(int number) = 0;
  virtual void FocusZone(int number) = 0;
};

}  // namespace selvarune
