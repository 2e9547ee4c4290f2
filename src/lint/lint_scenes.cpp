// Scenes a run never reaches from its start, Returns with no Call to go back
// to, and jumps to scenes the arbo does not have.
#include <string>

#include "lint/lint.h"
#include "lint/scene_graph.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

void LintScenes(const Arbo& arbo, std::vector<Finding>& findings) {
  const SceneGraph graph = BuildSceneGraph(arbo);
  if (!arbo.scenes.empty() && arbo.startScene == nullptr)
    findings.push_back({"SL300", Place{}, {}, "Aucune scène de départ : l'arbo ne peut pas être lancé"_cp1252});
  for (const SceneJump& jump : graph.jumps) {
    if (jump.target != nullptr) continue;
    findings.push_back(EntryFinding("SL303", jump.place, *jump.entry,
                                    "Scène "_cp1252 + jump.entry->sceneName.Str() + " inexistante : le " +
                                        (jump.call ? "Call" : "Goto") + " ne fait rien"));
  }
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene& scene = *arbo.scenes[i];
    if (!graph.reachable[i]) {
      findings.push_back({"SL301",
                          Place{&scene, ListKind::Init, 0, 0},
                          {},
                          "Scène jamais atteinte depuis la scène de départ (par Goto, Call ou Return)"_cp1252});
      continue;
    }
    if (graph.called[i]) continue;
    ForEachSceneEntry(scene, [&](const ActionEntry& entry, const Place& place) {
      if (entry.kind != ActionKind::Return) return;
      findings.push_back(EntryFinding(
          "SL302", place, entry, "Return dans une scène qu'aucun Call n'atteint : il ne ramène nulle part"_cp1252));
    });
  }
}

}  // namespace selvarune
