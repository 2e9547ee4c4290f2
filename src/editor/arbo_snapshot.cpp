/*
 * Makes undo states by comparing the live arbo with the state before and copying what differs.
 * Freeze pairs the live scene records with their earlier frozen scenes, shares those whose
 * contents still match, and shares whole blocks in the same way. Thaw goes back: it moves the live
 * records that still match into the target's order and copies the rest. Both find records by
 * address, so the LiveScenes passed in must belong to the state passed with them.
 */
#include "editor/arbo_snapshot.h"

#include <unordered_map>

namespace selvarune {
namespace {

ActionList CopyList(const ActionList& list) {
  ActionList copy;
  copy.reserve(list.size());
  for (const auto& entry : list) copy.push_back(entry->Clone());
  return copy;
}

VariableList CopyVariables(const VariableList& variables) {
  VariableList copy;
  copy.reserve(variables.size());
  for (const auto& variable : variables) copy.push_back(std::make_unique<Variable>(*variable));
  return copy;
}

// A deep copy, field by field, that shares no entry with the live scene. A field added to Scene or
// Surface has to be added here and in SameScene, or undo would lose it or miss its change.
std::unique_ptr<Scene> CopyScene(const Scene& scene) {
  auto copy = std::make_unique<Scene>(scene.name);
  copy->init = CopyList(scene.init);
  copy->term = CopyList(scene.term);
  copy->glob = CopyList(scene.glob);
  if (scene.access != nullptr) copy->access = std::make_unique<SceneAccess>(*scene.access);
  copy->surfaces.reserve(scene.surfaces.size());
  for (const auto& surface : scene.surfaces) {
    auto s = std::make_unique<Surface>();
    s->x1 = surface->x1;
    s->y1 = surface->y1;
    s->x2 = surface->x2;
    s->y2 = surface->y2;
    s->actions = CopyList(surface->actions);
    copy->surfaces.push_back(std::move(s));
  }
  return copy;
}

// One for the scene, one per surface, and one per entry in the lists: 2 init, 3 glob and two
// surfaces of 4 and 1 actions give 1 + 5 + 5 + 2 = 13.
std::size_t EntriesOf(const Scene& scene) {
  std::size_t entries = 1 + scene.init.size() + scene.term.size() + scene.glob.size();
  for (const auto& surface : scene.surfaces) entries += 1 + surface->actions.size();
  return entries;
}

bool SameList(const ActionList& a, const ActionList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameEntry(*a[i], *b[i])) return false;
  }
  return true;
}

bool SameVariables(const VariableList& a, const VariableList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i]->name != b[i]->name || a[i]->initialValue != b[i]->initialValue) return false;
  }
  return true;
}

bool SameScene(const Scene& a, const Scene& b) {
  // The surface counts are compared here because the loop below indexes both scenes by the same
  // number.
  if (a.name != b.name || a.surfaces.size() != b.surfaces.size()) return false;
  // The first half settles the case where one side alone has access data, so the contents are
  // compared with both pointers set.
  if ((a.access == nullptr) != (b.access == nullptr) || (a.access != nullptr && *a.access != *b.access)) return false;
  if (!SameList(a.init, b.init) || !SameList(a.term, b.term) || !SameList(a.glob, b.glob)) return false;
  for (std::size_t i = 0; i < a.surfaces.size(); ++i) {
    const Surface& s = *a.surfaces[i];
    const Surface& t = *b.surfaces[i];
    if (s.x1 != t.x1 || s.y1 != t.y1 || s.x2 != t.x2 || s.y2 != t.y2 || !SameList(s.actions, t.actions)) return false;
  }
  return true;
}

bool SameSettings(const ArboSettings& a, const ArboSettings& b) {
  return a.width == b.width && a.height == b.height && a.flags == b.flags && a.title == b.title;
}

std::ptrdiff_t StartIndex(const Arbo& arbo) {
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    if (arbo.scenes[i].get() == arbo.startScene) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// Compares addresses, not contents: a scene edited in its record is still in place; one added,
// removed or moved is not.
bool InPlace(const Arbo& arbo, const LiveScenes& live) {
  if (live.size() != arbo.scenes.size()) return false;
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (live[i] != arbo.scenes[i].get()) return false;
  }
  return true;
}

// The frozen scene each scene record of the arbo was last frozen as or
// thawed from, found by record (scenes keep their records when they move);
// none for a record the state did not have.
std::vector<const FrozenScene*> FrozenOf(const Arbo& arbo, const ArboState& state, const LiveScenes& live) {
  std::vector<const FrozenScene*> frozen(arbo.scenes.size(), nullptr);
  if (InPlace(arbo, live)) {
    for (std::size_t i = 0; i < frozen.size(); ++i) frozen[i] = &state.SceneAt(i);
    return frozen;
  }
  std::unordered_map<const Scene*, std::size_t> place;
  place.reserve(live.size());
  // The pointers in `live` serve as keys and are not followed, as a record may have been deleted
  // since. Should a new scene have got its address, Freeze still compares contents before sharing.
  for (std::size_t i = 0; i < live.size(); ++i) place.emplace(live[i], i);
  for (std::size_t i = 0; i < frozen.size(); ++i) {
    const auto found = place.find(arbo.scenes[i].get());
    if (found != place.end()) frozen[i] = &state.SceneAt(found->second);
  }
  return frozen;
}

// Hands back the earlier pointer itself when the contents match. Freeze and SameState then tell a
// shared part from a copied one by comparing pointers.
template <typename Part, typename Same, typename Copy>
std::shared_ptr<const Part> Share(const Part& live, const std::shared_ptr<const Part>* before, Same same, Copy copy) {
  if (before != nullptr && same(live, **before)) return *before;
  return std::make_shared<const Part>(copy(live));
}

}  // namespace

LiveScenes LiveScenesOf(const Arbo& arbo) {
  LiveScenes live;
  live.reserve(arbo.scenes.size());
  for (const auto& scene : arbo.scenes) live.push_back(scene.get());
  return live;
}

ArboState Freeze(const Arbo& arbo, const ArboState* previous, const LiveScenes& previousLive) {
  ArboState state;
  state.settings = arbo.Settings();
  state.start = StartIndex(arbo);
  state.sceneCount = arbo.scenes.size();
  const std::vector<const FrozenScene*> before = previous != nullptr
                                                     ? FrozenOf(arbo, *previous, previousLive)
                                                     : std::vector<const FrozenScene*>(arbo.scenes.size(), nullptr);
  SceneBlock block;
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene& scene = *arbo.scenes[i];
    // Finding the record is not enough, since scenes are edited in place: the contents decide
    // between sharing and copying.
    if (before[i] != nullptr && SameScene(scene, **before[i])) {
      block.push_back(*before[i]);
    } else {
      block.push_back(FrozenScene(CopyScene(scene)));
      state.copiedEntries += EntriesOf(scene);
    }
    // A block closes at 64 scenes or at the last one: 130 scenes make blocks of 64, 64 and 2.
    // Without scenes there is no block.
    if (block.size() < ArboState::kBlockScenes && i + 1 < arbo.scenes.size()) continue;
    const std::size_t b = state.blocks.size();
    // Compares the scene pointers one by one. Editing scene 70 renews block 1 alone; inserting a
    // scene at the front shifts the later ones, so their blocks are made anew though the scenes in
    // them stay shared.
    if (previous != nullptr && b < previous->blocks.size() && *previous->blocks[b] == block) {
      state.blocks.push_back(previous->blocks[b]);
    } else {
      state.blocks.push_back(std::make_shared<const SceneBlock>(std::move(block)));
    }
    block = SceneBlock();
  }
  state.globalActions =
      Share(arbo.globalActions, previous != nullptr ? &previous->globalActions : nullptr, SameList, CopyList);
  // A pointer that differs means Share made a copy. Copied variables are not counted.
  if (previous == nullptr || state.globalActions != previous->globalActions) {
    state.copiedEntries += arbo.globalActions.size();
  }
  state.variables =
      Share(arbo.variables, previous != nullptr ? &previous->variables : nullptr, SameVariables, CopyVariables);
  return state;
}

// Compares blocks, global list and variables by pointer, so it holds for a state frozen with
// `previous` as its predecessor. Two states frozen separately from the same arbo come out
// different; Holds compares contents instead.
bool SameState(const ArboState& frozen, const ArboState& previous) {
  return SameSettings(frozen.settings, previous.settings) && frozen.start == previous.start &&
         frozen.sceneCount == previous.sceneCount && frozen.blocks == previous.blocks &&
         frozen.globalActions == previous.globalActions && frozen.variables == previous.variables;
}

bool Holds(const Arbo& arbo, const ArboState& state) {
  if (!SameSettings(arbo.Settings(), state.settings) || StartIndex(arbo) != state.start) return false;
  if (arbo.scenes.size() != state.sceneCount || !SameList(arbo.globalActions, *state.globalActions)) return false;
  if (!SameVariables(arbo.variables, *state.variables)) return false;
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    if (!SameScene(*arbo.scenes[i], *state.SceneAt(i))) return false;
  }
  return true;
}

void Thaw(Arbo& arbo, const ArboState& target, const ArboState& current, const LiveScenes& live) {
  // The records that still hold their frozen scene stay, wherever it now goes.
  std::unordered_map<const Scene*, std::size_t> recordOf;
  // After a scene was added, removed or moved since `live` was taken, the map stays empty and all
  // the scenes are copied from the target.
  if (InPlace(arbo, live)) {
    recordOf.reserve(live.size());
    // Keyed by frozen scene: a scene that `current` and `target` share has the same address in
    // both, whatever its place in each.
    for (std::size_t i = 0; i < live.size(); ++i) recordOf.emplace(current.SceneAt(i).get(), i);
  }
  std::vector<std::unique_ptr<Scene>> scenes;
  scenes.reserve(target.sceneCount);
  for (std::size_t i = 0; i < target.sceneCount; ++i) {
    const Scene& wanted = *target.SceneAt(i);
    const auto found = recordOf.find(&wanted);
    // The record may have been edited since `current` was taken, so it must still match before it
    // is reused.
    if (found != recordOf.end() && SameScene(*arbo.scenes[found->second], wanted)) {
      scenes.push_back(std::move(arbo.scenes[found->second]));
      // The slot in arbo.scenes is now empty; a second match on it would dereference null.
      recordOf.erase(found);
    } else {
      scenes.push_back(CopyScene(wanted));
    }
  }
  arbo.width = target.settings.width;
  arbo.height = target.settings.height;
  arbo.flags = target.settings.flags;
  arbo.title = target.settings.title;
  arbo.scenes = std::move(scenes);
  arbo.ScenesChanged();
  // Set after the new list is in, since the index counts in that list and the old start record may
  // have gone with the old one.
  arbo.startScene = target.start < 0 ? nullptr : arbo.scenes[static_cast<std::size_t>(target.start)].get();
  // Lists that already match are left alone, so their entries keep their addresses.
  if (!SameList(arbo.globalActions, *target.globalActions)) arbo.globalActions = CopyList(*target.globalActions);
  if (!SameVariables(arbo.variables, *target.variables)) arbo.variables = CopyVariables(*target.variables);
}

}  // namespace selvarune
