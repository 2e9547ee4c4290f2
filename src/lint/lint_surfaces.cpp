// Surfaces that never receive an event, or part of one: covered by earlier
// surfaces that take the same event, outside the arbo's area, or inverted.
#include <algorithm>
#include <string>

#include "lint/lint.h"
#include "model/entry_lines.h"
#include "model/event_routes.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Checks each surface of a scene first against the arbo's area, then against the surfaces placed
// before it. CheckPlace decides whether the second step makes sense: an inverted or wholly outside
// zone stops there. For the others, CheckCovers gathers, per position event, the earlier surfaces
// that take it through CoversOf, and Covered measures how much of the zone they hold together.
// Corners belong to the zone throughout, so x1 equal to x2 is one pixel wide, not empty.
bool Inverted(const Surface& s) noexcept { return s.x2 < s.x1 || s.y2 < s.y1; }

std::string Corners(const Surface& s) {
  return "(" + std::to_string(s.x1) + "," + std::to_string(s.y1) + ")-(" + std::to_string(s.x2) + "," +
         std::to_string(s.y2) + ")";
}

// Extent of the covering by all earlier surfaces taken together, not by one of them.
enum class Cover { None, Part, Whole };

// How much of `target` the `covers` hold, edges included.
Cover Covered(const Surface& target, const std::vector<const Surface*>& covers) {
  // Cuts the target into cells along the covers' edges, with x2 + 1 and y2 + 1 as exclusive ends.
  // For a target 0..9 and a cover 5..20, the cuts in x are 0, 5 and 10; 21 falls outside and is
  // dropped. The target must not be inverted, which CheckPlace ensures.
  std::vector<int> xs{target.x1, target.x2 + 1};
  std::vector<int> ys{target.y1, target.y2 + 1};
  for (const Surface* c : covers) {
    // The cast gives both items of the braced list the type int, which the loop needs to deduce
    // one element type; x2 + 1 is already an int.
    for (int x : {static_cast<int>(c->x1), c->x2 + 1})
      if (x > target.x1 && x <= target.x2) xs.push_back(x);
    for (int y : {static_cast<int>(c->y1), c->y2 + 1})
      if (y > target.y1 && y <= target.y2) ys.push_back(y);
  }
  std::sort(xs.begin(), xs.end());
  // Repeated cuts would make cells of zero width, so duplicates go; unique removes only neighbours
  // and needs the sort first.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  bool any = false;
  bool all = true;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      const int x = xs[i];
      const int y = ys[j];
      // No cover edge runs through the inside of a cell, so its top left pixel answers for all of
      // it. Different covers may hold different cells: 0..4 and 5..9 together hold 0..9 whole.
      const bool held = std::any_of(covers.begin(), covers.end(), [x, y](const Surface* c) {
        return c->x1 <= x && x <= c->x2 && c->y1 <= y && y <= c->y2;
      });
      any = any || held;
      all = all && held;
    }
  }
  if (!any) return Cover::None;
  return all ? Cover::Whole : Cover::Part;
}

// Joins the numbers as a sentence would: 1, 2 and 3 give "N°1, N°2 et N°3", and a single number
// gets no separator.
std::string Numbers(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? SELVARUNE_TEXT("Lint", " et ") : std::string(", ");
    text += WithArguments(SELVARUNE_TEXT("Lint", "N°%1"), {std::to_string(numbers[i])});
  }
  return text;
}

std::string KindName(ConditionKind kind) {
  Condition bare;
  bare.kind = kind;
  return ConditionText(bare).Str();
}

// Outside the arbo's area, wholly or in part; false when the zone cannot
// receive anything (inverted, or wholly outside).
bool CheckPlace(const Arbo& arbo, const Surface& surface, const Place& place, std::vector<Finding>& findings) {
  if (Inverted(surface)) {
    findings.push_back(
        {"SL205",
         place,
         {},
         WithArguments(SELVARUNE_TEXT("Lint", "Zone vide ou inversée %1 : elle ne reçoit aucun événement de souris"),
                       {Corners(surface)})});
    return false;
  }
  const std::string width = std::to_string(arbo.width);
  const std::string height = std::to_string(arbo.height);
  // Valid pixels run from 0 to width - 1 and height - 1. With a width of 640, x1 = 640 is wholly
  // outside, while x2 = 640 with x1 = 600 only sticks out by one column and gets SL204 below.
  if (surface.x2 < 0 || surface.y2 < 0 || surface.x1 >= arbo.width || surface.y1 >= arbo.height) {
    findings.push_back({"SL203",
                        place,
                        {},
                        WithArguments(SELVARUNE_TEXT("Lint", "Zone %1 en dehors de l'aire de l'arbo (%2 x %3)"),
                                      {Corners(surface), width, height})});
    return false;
  }
  if (surface.x1 < 0 || surface.y1 < 0 || surface.x2 >= arbo.width || surface.y2 >= arbo.height)
    findings.push_back({"SL204",
                        place,
                        {},
                        WithArguments(SELVARUNE_TEXT("Lint", "Zone %1 dépassant de l'aire de l'arbo (%2 x %3)"),
                                      {Corners(surface), width, height})});
  // A zone that sticks out can still receive events on its inner part, so its covers are checked
  // too.
  return true;
}

// The surfaces before surface `j` that take `kind` and meet it, with their numbers.
struct Covers {
  std::vector<const Surface*> surfaces;
  std::vector<int> numbers;
};

Covers CoversOf(const Scene& scene, std::size_t j, ConditionKind kind) {
  const Surface& surface = *scene.surfaces[j];
  Covers covers;
  for (std::size_t i = 0; i < j; ++i) {
    const Surface& earlier = *scene.surfaces[i];
    // An inverted zone holds no pixel and cannot cover anything.
    if (Inverted(earlier)) continue;
    // One entry of this kind is enough for the surface to take the event, whatever variable test
    // that entry carries.
    const bool takes = std::any_of(earlier.actions.begin(), earlier.actions.end(), [kind](const auto& e) {
      return e->condition != nullptr && e->condition->kind == kind;
    });
    if (!takes) continue;
    // Edges are inclusive, so zones 0..10 and 10..20 do meet, on column 10.
    const bool meets =
        earlier.x1 <= surface.x2 && surface.x1 <= earlier.x2 && earlier.y1 <= surface.y2 && surface.y1 <= earlier.y2;
    if (!meets) continue;
    covers.surfaces.push_back(&earlier);
    covers.numbers.push_back(static_cast<int>(i + 1));
  }
  return covers;
}

void CheckCovers(const Scene& scene, std::size_t j, const Place& place, std::vector<Finding>& findings) {
  const Surface& surface = *scene.surfaces[j];
  // Each position event the surface handles, at its first entry of that kind.
  std::vector<ConditionKind> seen;
  int number = 0;
  for (const auto& entry : surface.actions) {
    ++number;
    if (entry->condition == nullptr || !IsPositionEvent(entry->condition->kind)) continue;
    const ConditionKind kind = entry->condition->kind;
    // One finding per event kind, however many entries handle it.
    if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
    seen.push_back(kind);
    const Covers covers = CoversOf(scene, j, kind);
    // From here on, every cover shares at least one pixel with the surface, so the result is Part
    // or Whole.
    if (covers.surfaces.empty()) continue;
    const Cover cover = Covered(surface, covers.surfaces);
    Place at = place;
    at.entry = number;
    const std::string by = WithArguments(
        covers.surfaces.size() > 1 ? SELVARUNE_TEXT("Lint", "surfaces %1") : SELVARUNE_TEXT("Lint", "surface %1"),
        {Numbers(covers.numbers)});
    if (cover == Cover::Whole) {
      findings.push_back(EntryFinding(
          "SL201", at, *entry,
          WithArguments(
              SELVARUNE_TEXT("Lint",
                             "Surface entièrement couverte par des surfaces placées avant (%1) qui prennent %2 : "
                             "elle ne le reçoit jamais"),
              {by, KindName(kind)})));
    } else if (cover == Cover::Part) {
      findings.push_back(EntryFinding(
          "SL202", at, *entry,
          WithArguments(SELVARUNE_TEXT("Lint",
                                       "Une partie de la surface est couverte par des surfaces placées avant (%1) qui "
                                       "prennent %2 : elle ne le reçoit pas là"),
                        {by, KindName(kind)})));
    }
  }
}

void CheckScene(const Arbo& arbo, const Scene& scene, std::vector<Finding>& findings) {
  for (std::size_t j = 0; j < scene.surfaces.size(); ++j) {
    const Place place{&scene, ListKind::Surface, static_cast<int>(j + 1), 0};
    // j + 1 above is the surface's number, and entry 0 marks the zone itself; CheckCovers sets the
    // entry in its own copy.
    if (CheckPlace(arbo, *scene.surfaces[j], place, findings)) CheckCovers(scene, j, place, findings);
  }
}

}  // namespace

void LintSurfaces(const Arbo& arbo, std::vector<Finding>& findings) {
  for (const auto& scene : arbo.scenes) CheckScene(arbo, *scene, findings);
}

}  // namespace selvarune
