#pragma once
// Frozen states of the arbo for undo and redo. A state shares with the state
// it was frozen after every scene that did not change (and the global list
// and the variables, when they did not), in blocks of scenes: a step costs
// the scenes it changed and a pointer per block. The file name is not part of
// it: undo changes the arbo, not where it is kept.

#include <cstddef>
#include <memory>
#include <vector>

#include "model/arbo.h"

namespace selvarune {

using FrozenScene = std::shared_ptr<const Scene>;
using SceneBlock = std::vector<FrozenScene>;
using VariableList = std::vector<std::unique_ptr<Variable>>;

struct ArboState {
  static constexpr std::size_t kBlockScenes = 64;

  ArboSettings settings;
  std::ptrdiff_t start = -1;  // the start scene's place; -1 for none
  std::size_t sceneCount = 0;
  std::vector<std::shared_ptr<const SceneBlock>> blocks;
  std::shared_ptr<const ActionList> globalActions;
  std::shared_ptr<const VariableList> variables;
  // The entries this state copied rather than shared with the one before.
  std::size_t copiedEntries = 0;

  const FrozenScene& SceneAt(std::size_t place) const { return (*blocks[place / kBlockScenes])[place % kBlockScenes]; }
};

// The arbo's scene records that a state was frozen from or thawed into, by place.
using LiveScenes = std::vector<const Scene*>;
LiveScenes LiveScenesOf(const Arbo& arbo);

// The arbo as it is now, sharing with `previous` (frozen from or thawed into
// `previousLive`) what did not change.
ArboState Freeze(const Arbo& arbo, const ArboState* previous, const LiveScenes& previousLive);
// Whether a state frozen after `previous` holds nothing new.
bool SameState(const ArboState& frozen, const ArboState& previous);
// Whether the arbo holds what `state` holds.
bool Holds(const Arbo& arbo, const ArboState& state);
// Makes the arbo hold `target`; the scene records that still hold what
// `target` holds (`current` frozen from or thawed into `live`) stay.
void Thaw(Arbo& arbo, const ArboState& target, const ArboState& current, const LiveScenes& live);

}  // namespace selvarune
