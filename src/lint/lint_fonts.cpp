// Text actions whose face this machine does not have: they fall back to the default face.
#include <string>

#include "lint/lint.h"
#include "platform/fonts.h"

namespace selvarune {

void LintFonts(const Arbo& arbo, const FontCatalog& fonts, std::vector<Finding>& findings) {
  ForEachList(arbo, [&](const ActionList& list, const Place& base) {
    Place place = base;
    for (const auto& entry : list) {
      ++place.entry;
      if (entry->kind != ActionKind::Text) continue;
      const std::string face = entry->font ? entry->font->faceName.Str() : Font{}.faceName.Str();
      if (fonts.IsInstalled(face)) continue;
      findings.push_back(EntryFinding("SL601", place, *entry,
                                      "Police " + face +
                                          " absente ici : le texte s'affichera dans la police par d\xE9"
                                          "faut"));
    }
  });
}

}  // namespace selvarune
