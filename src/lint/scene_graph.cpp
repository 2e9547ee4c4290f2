/*
 * Collects the Goto and Call jumps of an arbo and works out which scenes a run can reach.
 * BuildSceneGraph maps scene addresses to positions, records the jumps in one walk over the
 * entries, then calls Reach twice: from the scenes where a run can start, and from the targets of
 * Calls made in reached scenes. Both passes work on positions in arbo.scenes, where -1 stands for
 * the global list as a source and for a missing scene as a target.
 */
#include "lint/scene_graph.h"

#include <deque>
#include <unordered_map>

#include "model/entry_kinds.h"
#include "model/entry_lines.h"

namespace selvarune {
namespace {

// Outside event lists only the variable condition is shown, in brackets after the list's keyword;
// the condition's kind is left out there.
std::string JumpLabel(const ActionEntry& entry, const Place& place) {
  std::string label;
  if (!IsEventList(place.list)) {
    label = ListKeyword(place.list);
    if (entry.condition != nullptr && !entry.condition->variableCondition.Empty())
      label += " (" + entry.condition->variableCondition.Str() + ")";
    return label;
  }
  if (entry.condition != nullptr) label = ConditionText(*entry.condition).Str();
  if (place.list == ListKind::Surface) {
    // "ClicG zone 2": the zone's number goes after the event's name.
    const auto space = label.find(' ');
    const std::string zone = " zone " + std::to_string(place.surface);
    if (space == std::string::npos)
      label += zone;
    else
      label.insert(space, zone);
  } else if (place.list == ListKind::Global) {
    label += label.empty() ? "global" : " (global)";
  }
  return label;
}

// Marks every scene reached from `roots` through the jumps; global jumps count
// from any scene marked.
std::vector<bool> Reach(const Arbo& arbo, const std::vector<SceneJump>& jumps, std::deque<int> roots) {
  // A scene is marked when it is queued, not when it is taken out, so it is queued at most once by
  // a jump and cycles end.
  std::vector<bool> marked(arbo.scenes.size(), false);
  std::vector<std::vector<int>> from(arbo.scenes.size());
  std::vector<int> global;
  for (const SceneJump& jump : jumps) {
    const int target = jump.targetIndex;
    if (target < 0) continue;
    const int source = jump.sourceIndex;
    if (source < 0)
      global.push_back(target);
    else
      from[static_cast<std::size_t>(source)].push_back(target);
  }
  // Global jumps need a running scene, so they are followed when the first scene leaves the queue.
  // With no roots nothing is marked, whatever the global list holds.
  bool globalDone = false;
  for (int root : roots) marked[static_cast<std::size_t>(root)] = true;
  while (!roots.empty()) {
    const int scene = roots.front();
    roots.pop_front();
    const auto visit = [&](int target) {
      if (marked[static_cast<std::size_t>(target)]) return;
      marked[static_cast<std::size_t>(target)] = true;
      roots.push_back(target);
    };
    for (int target : from[static_cast<std::size_t>(scene)]) visit(target);
    if (!globalDone) {
      for (int target : global) visit(target);
      globalDone = true;
    }
  }
  return marked;
}

}  // namespace

int SceneIndex(const Arbo& arbo, const Scene* scene) noexcept {
  if (scene == nullptr) return -1;
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    if (arbo.scenes[i].get() == scene) return static_cast<int>(i);
  }
  return -1;
}

SceneGraph BuildSceneGraph(const Arbo& arbo) {
  SceneGraph graph;
  // One lookup per jump end instead of a scan of all scenes as in SceneIndex.
  std::unordered_map<const Scene*, int> positions;
  positions.reserve(arbo.scenes.size());
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) positions.emplace(arbo.scenes[i].get(), static_cast<int>(i));
  const auto position = [&](const Scene* scene) {
    // Null is not a key, so the global list and an unknown target both give -1.
    const auto found = positions.find(scene);
    return found == positions.end() ? -1 : found->second;
  };
  ForEachEntry(arbo, [&](const ActionEntry& entry, const Place& place) {
    if (!IsJump(entry.kind)) return;
    const Scene* target = arbo.FindScene(entry.sceneName);
    graph.jumps.push_back(SceneJump{place, &entry, target, entry.kind == ActionKind::Call, JumpLabel(entry, place),
                                    position(place.scene), position(target)});
  });
  // A run starts in the start scene, or in ERR_RES1-3 on a poorer display.
  // Return only goes back to a scene already reached.
  std::deque<int> roots;
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene* scene = arbo.scenes[i].get();
    const std::string_view name = scene->name.View();
    if (scene == arbo.startScene || name == "ERR_RES1" || name == "ERR_RES2" || name == "ERR_RES3")
      roots.push_back(static_cast<int>(i));
  }
  // Without a start scene there is no run, so the ERR_RES scenes do not count either.
  if (arbo.startScene == nullptr) roots.clear();
  // Reach empties its own copy of the roots; the test for global Calls below still needs them.
  graph.reachable = Reach(arbo, graph.jumps, roots);
  // Called scenes: the targets of Calls from reached scenes, and whatever they
  // lead to before returning.
  std::deque<int> called;
  for (const SceneJump& jump : graph.jumps) {
    const int target = jump.targetIndex;
    const int source = jump.sourceIndex;
    const bool sourceReached = source < 0 ? !roots.empty() : graph.reachable[static_cast<std::size_t>(source)];
    if (jump.call && target >= 0 && sourceReached) called.push_back(target);
  }
  // If A calls B and B goes to C, B and C are marked, but A only if some jump leads back to it.
  graph.called = Reach(arbo, graph.jumps, called);
  return graph;
}

}  // namespace selvarune
