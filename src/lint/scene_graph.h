#pragma once
// The scenes and the jumps between them: every Goto and Call with the list and
// condition it stands under, and which scenes a run can reach from its start.

#include <string>
#include <vector>

#include "model/arbo.h"
#include "model/arbo_places.h"

namespace selvarune {

struct SceneJump {
  Place place;  // the entry; place.scene is none for the global list
  const ActionEntry* entry = nullptr;
  const Scene* target = nullptr;  // none when no scene has that name
  bool call = false;              // Call, else Goto
  std::string label;              // "ClicG zone 2", "Clavier(13)", "Every(5)", "Init", "Term"
  int sourceIndex = -1;           // place.scene's position in arbo.scenes; -1 for the global list
  int targetIndex = -1;           // target's position in arbo.scenes; -1 when missing
};

struct SceneGraph {
  std::vector<SceneJump> jumps;  // in script order
  // Indexed like arbo.scenes.
  std::vector<bool> reachable;  // from the start scene (and the ERR_RES scenes) through Goto, Call and Return
  std::vector<bool> called;     // current while a Call has not returned
};

SceneGraph BuildSceneGraph(const Arbo& arbo);

// The index of the scene in arbo.scenes; -1 when it is not one of them.
int SceneIndex(const Arbo& arbo, const Scene* scene) noexcept;

}  // namespace selvarune
