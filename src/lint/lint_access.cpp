// What keeps a visitor who cannot use a mouse, see or hear the screen out of
// a piece: zones too small to hit, scenes that move on before one can read
// them, pictures that flash, sounds without captions, zones without a name, and the scene's own
// keys taken by the keyboard's navigation.
#include <algorithm>
#include <string>

#include "lint/lint.h"
#include "model/access_names.h"
#include "model/captions_file.h"
#include "platform/interface_texts.h"
#include "platform/paths.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr int kSmallestZone = 24;    // pixels each way, the size a hand or a shaking pointer still hits
constexpr int kShortestPeriod = 20;  // seconds before a scene may move on by itself

bool MovesOn(ActionKind kind) { return kind == ActionKind::Goto || kind == ActionKind::End; }

bool NamesMediaToHear(ActionKind kind) {
  return kind == ActionKind::WAV || kind == ActionKind::MID || kind == ActionKind::ANIM;
}

// Whether a Text or a picture of the scene is placed inside the zone.
bool ShowsSomethingIn(const Scene& scene, const Surface& zone) {
  bool shown = false;
  ForEachSceneEntry(scene, [&](const ActionEntry& entry, const Place&) {
    if (entry.kind != ActionKind::Text && entry.kind != ActionKind::BMP) return;
    shown = shown || zone.Contains(entry.number1, entry.number2);
  });
  return shown;
}

bool HasReachableZone(const Scene& scene) {
  for (const auto& surface : scene.surfaces)
    if (ReachableByKeyboard(*surface)) return true;
  return false;
}

void CheckZones(const Arbo& arbo, const AccessNames& access, std::vector<Finding>& findings) {
  for (const auto& scene : arbo.scenes) {
    const SceneAccess* authored = access.Find(scene->name.View());
    int number = 0;
    for (const auto& surface : scene->surfaces) {
      ++number;
      if (!ReachableByKeyboard(*surface)) continue;
      const Place place{scene.get(), ListKind::Surface, number, 0};
      if (surface->x2 - surface->x1 + 1 < kSmallestZone || surface->y2 - surface->y1 + 1 < kSmallestZone)
        findings.push_back({"SL701", place, "",
                            SELVARUNE_TEXT("Lint", "Zone plus petite que 24 × 24 pixels : difficile à atteindre")});
      const bool named = authored != nullptr && authored->zoneNames.count(number) > 0;
      if (!named && !ShowsSomethingIn(*scene, *surface))
        findings.push_back(
            {"SL705", place, "",
             SELVARUNE_TEXT("Lint",
                            "Zone sans nom pour les lecteurs d'écran : ni nom dans le fichier .access.ini, "
                            "ni texte ni image dessus")});
    }
  }
}

// The navigation takes Tab, Enter, Escape and Space only where a zone can have the focus.
bool KeyTakenByNavigation(const Arbo& arbo, const Condition& condition, const Place& place) {
  if (condition.kind != ConditionKind::Clavier || place.list == ListKind::Surface) return false;
  const int key = condition.parameter;
  if (key != 9 && key != 13 && key != 27 && key != 32) return false;
  return place.scene != nullptr ? HasReachableZone(*place.scene)
                                : std::any_of(arbo.scenes.begin(), arbo.scenes.end(),
                                              [](const auto& scene) { return HasReachableZone(*scene); });
}

void CheckEntry(const Arbo& arbo, const Paths& paths, const ActionEntry& entry, const Place& place,
                std::vector<Finding>& findings) {
  const Condition* condition = entry.condition.get();
  if (condition != nullptr && condition->kind == ConditionKind::Every && condition->parameter > 0 &&
      condition->parameter < kShortestPeriod && MovesOn(entry.kind))
    findings.push_back(EntryFinding("SL702", place, entry,
                                    SELVARUNE_TEXT("Lint",
                                                   "La scène passe à la suite toute seule en moins de 20 secondes : "
                                                   "un visiteur n'a pas le temps de la lire")));
  if (NamesMediaToHear(entry.kind) && paths.Resolve(entry.text.View()) &&
      !paths.Resolve(CaptionsNameFor(entry.text.View())))
    findings.push_back(
        EntryFinding("SL704", place, entry,
                     WithArguments(SELVARUNE_TEXT("Lint", "Pas de sous-titres pour ce média : aucun fichier %1"),
                                   {CaptionsNameFor(entry.text.View())})));
  if (condition != nullptr && KeyTakenByNavigation(arbo, *condition, place))
    findings.push_back(EntryFinding("SL706", place, entry,
                                    SELVARUNE_TEXT("Lint",
                                                   "Touche prise par la navigation au clavier (Tab, Entrée, Espace, "
                                                   "Echap) quand une zone a le focus")));
}

}  // namespace

void LintAccess(const Arbo& arbo, const AccessNames& access, const Paths& paths, std::vector<Finding>& all) {
  std::vector<Finding> findings;
  CheckZones(arbo, access, findings);
  ForEachEntry(arbo,
               [&](const ActionEntry& entry, const Place& place) { CheckEntry(arbo, paths, entry, place, findings); });
  LintFlashing(arbo, paths, findings);
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.code < b.code; });
  for (Finding& finding : findings) all.push_back(std::move(finding));
}

}  // namespace selvarune
