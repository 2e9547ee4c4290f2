// Scenes a run never reaches from its start, Returns with no Call to go back
// to, and jumps to scenes the arbo does not have.
#include <string>

#include "lint/lint.h"
#include "lint/scene_graph.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

// Builds the scene graph once and reads every scene finding from it: missing start, jumps without
// a target, unreached scenes, and Returns in scenes no Call reaches. The graph's reachable and
// called flags are read with the same index as arbo.scenes, so that order must match.
void LintScenes(const Arbo& arbo, std::vector<Finding>& findings) {
  const SceneGraph graph = BuildSceneGraph(arbo);
  // An arbo with no scenes at all gets no SL300.
  if (!arbo.scenes.empty() && arbo.startScene == nullptr)
    findings.push_back(
        {"SL300", Place{}, {}, SELVARUNE_TEXT("Lint", "Aucune scène de départ : l'arbo ne peut pas être lancé")});
  for (const SceneJump& jump : graph.jumps) {
    if (jump.target != nullptr) continue;
    findings.push_back(EntryFinding("SL303", jump.place, *jump.entry,
                                    WithArguments(SELVARUNE_TEXT("Lint", "Scène %1 inexistante : le %2 ne fait rien"),
                                                  {jump.entry->sceneName.Str(), jump.call ? "Call" : "Goto"})));
  }
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene& scene = *arbo.scenes[i];
    if (!graph.reachable[i]) {
      findings.push_back(
          {"SL301",
           Place{&scene, ListKind::Init, 0, 0},
           {},
           SELVARUNE_TEXT("Lint", "Scène jamais atteinte depuis la scène de départ (par Goto, Call ou Return)")});
      // An unreached scene gets this one finding; its Returns are not examined as well.
      continue;
    }
    // One Call that reaches the scene is enough to give its Returns somewhere to go.
    if (graph.called[i]) continue;
    ForEachSceneEntry(scene, [&](const ActionEntry& entry, const Place& place) {
      if (entry.kind != ActionKind::Return) return;
      findings.push_back(EntryFinding(
          "SL302", place, entry,
          SELVARUNE_TEXT("Lint", "Return dans une scène qu'aucun Call n'atteint : il ne ramène nulle part")));
    });
  }
}

}  // namespace selvarune
