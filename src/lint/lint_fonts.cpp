// Text actions whose face this machine does not have: they fall back to the default face.
#include <string>

#include "lint/lint.h"
#include "platform/fonts.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

void LintFonts(const Arbo& arbo, const FontCatalog& fonts, std::vector<Finding>& findings) {
  ForEachEntry(arbo, [&](const ActionEntry& entry, const Place& place) {
    if (entry.kind != ActionKind::Text) return;
    const std::string face = entry.font ? entry.font->faceName.Str() : Font{}.faceName.Str();
    if (fonts.IsInstalled(face)) return;
    findings.push_back(EntryFinding(
        "SL601", place, entry,
        WithArguments(SELVARUNE_TEXT("Lint", "Police %1 absente ici : le texte s'affichera dans la police par défaut"),
                      {face})));
  });
}

}  // namespace selvarune
