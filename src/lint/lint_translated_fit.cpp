// A translated copy's Text actions against the piece's, matched by place: a
// text whose box grew and now leaves the window, or a zone that held the
// source text, no longer fits where the author laid the source text out.
#include <map>
#include <string>
#include <tuple>

#include "lint/lint.h"
#include "model/text_font.h"
#include "platform/fonts.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// A box this much larger still reads as the same layout (rounding, a wider letter).
constexpr int kMarginPixels = 2;

// Scene (none for the arbo's global list), list, surface, entry.
using PlaceKey = std::tuple<bool, std::string, int, int, int>;

PlaceKey KeyOf(const Place& place) {
  return {place.scene != nullptr, place.scene != nullptr ? place.scene->name.Str() : std::string(),
          static_cast<int>(place.list), place.surface, place.entry};
}

bool Holds(const Rect& outer, const Rect& inner) noexcept {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Rect BoxOf(const ActionEntry& entry, const TextMeasure& measure) {
  return measure.Box(entry.number1, entry.number2, entry.text.View(),
                     TextFontOf(entry.font.get(), Font::kDefaultPixelsPerInch));
}

// Why the translated box no longer fits, or nothing when it still does.
std::string WhereItLeaves(const Arbo& copy, const Scene* scene, const Rect& source, const Rect& translated) {
  const Rect window{0, 0, copy.width, copy.height};
  if (Holds(window, source) && !Holds(window, translated))
    return WithArguments(SELVARUNE_TEXT("Lint", "il sort de la fenêtre (%1 x %2)"),
                         {std::to_string(copy.width), std::to_string(copy.height)});
  if (scene == nullptr) return {};
  for (std::size_t i = 0; i < scene->surfaces.size(); ++i) {
    const Surface& s = *scene->surfaces[i];
    const Rect zone{s.x1, s.y1, s.x2 + 1, s.y2 + 1};
    if (Holds(zone, source) && !Holds(zone, translated))
      return WithArguments(SELVARUNE_TEXT("Lint", "il sort de la surface N°%1, qui contenait le texte source"),
                           {std::to_string(i + 1)});
  }
  return {};
}

}  // namespace

void LintTranslatedFit(const Arbo& copy, const Arbo& source, const TextMeasure& measure,
                       std::vector<Finding>& findings) {
  std::map<PlaceKey, const ActionEntry*> sourceTexts;
  ForEachEntry(source, [&](const ActionEntry& entry, const Place& place) {
    if (entry.kind == ActionKind::Text) sourceTexts.emplace(KeyOf(place), &entry);
  });
  ForEachEntry(copy, [&](const ActionEntry& entry, const Place& place) {
    if (entry.kind != ActionKind::Text) return;
    const auto found = sourceTexts.find(KeyOf(place));
    if (found == sourceTexts.end() || found->second->text == entry.text) return;
    const Rect before = BoxOf(*found->second, measure);
    const Rect after = BoxOf(entry, measure);
    if (after.Width() <= before.Width() + kMarginPixels && after.Height() <= before.Height() + kMarginPixels) return;
    const std::string where = WhereItLeaves(copy, place.scene, before, after);
    if (where.empty()) return;
    findings.push_back(EntryFinding(
        "SL801", place, entry,
        WithArguments(SELVARUNE_TEXT("Lint",
                                     "Le texte traduit ne tient plus : %1 x %2 pixels au lieu de %3 x %4 "
                                     "pour le texte source « %5 », et %6"),
                      {std::to_string(after.Width()), std::to_string(after.Height()), std::to_string(before.Width()),
                       std::to_string(before.Height()), found->second->text.View(), where})));
  });
}

}  // namespace selvarune
