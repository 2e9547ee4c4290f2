// Scenes a run never reaches from its start, Returns with no Call to go back
// to, and jumps to scenes the arbo does not have.
#include <string>

#include "lint/lint.h"
#include "lint/scene_graph.h"

namespace selvarune {

void LintScenes(const Arbo& arbo, std::vector<Finding>& findings) {
  const SceneGraph graph = BuildSceneGraph(arbo);
  // An arbo without scenes is left alone. With scenes but no start, the graph has no roots, so
  // each scene also gets SL301 below.
  if (!arbo.scenes.empty() && arbo.startScene == nullptr)
    findings.push_back({"SL300", Place{}, {}, "Aucune sc\xE8ne de d\xE9part : l'arbo ne peut pas \xEAtre lanc\xE9"});
  for (const SceneJump& jump : graph.jumps) {
    // A null target means the name matched no scene.
    if (jump.target != nullptr) continue;
    findings.push_back(EntryFinding("SL303", jump.place, *jump.entry,
                                    "Sc\xE8ne " + jump.entry->sceneName.Str() + " inexistante : le " +
                                        (jump.call ? "Call" : "Goto") + " ne fait rien"));
  }
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene& scene = *arbo.scenes[i];
    // Entry 0 makes the place stand for the scene and not for an entry. Skipping the rest spares
    // an unreached scene a second finding for its Returns.
    if (!graph.reachable[i]) {
      findings.push_back({"SL301",
                          Place{&scene, ListKind::Init, 0, 0},
                          {},
                          "Sc\xE8ne jamais atteinte depuis la sc\xE8ne de d\xE9part (par Goto, Call ou Return)"});
      continue;
    }
    // Called scenes include those a called scene leads to by Goto, so a Return there still has a
    // caller to go back to.
    if (graph.called[i]) continue;
    ForEachSceneEntry(scene, [&](const ActionEntry& entry, const Place& place) {
      if (entry.kind != ActionKind::Return) return;
      findings.push_back(EntryFinding(
          "SL302", place, entry, "Return dans une sc\xE8ne qu'aucun Call n'atteint : il ne ram\xE8ne nulle part"));
    });
  }
}

}  // namespace selvarune
