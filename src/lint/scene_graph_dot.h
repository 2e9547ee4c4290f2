#pragma once
// The scene graph as Graphviz DOT text (UTF-8): one node per scene, the start
// scene doubled, unreached scenes grey, Goto edges solid and Call edges dashed,
// labelled with their conditions. Node ids in the drawing are "scene_N", N
// being the scene's index in the arbo, so a drawing can be clicked back to it.

#include <string>

#include "model/arbo.h"

namespace selvarune {

std::string SceneGraphDot(const Arbo& arbo);

}  // namespace selvarune
