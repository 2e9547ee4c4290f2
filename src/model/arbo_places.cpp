/*
 * Walks an arbo's action lists in one fixed order, telling the visitor where each stands, and
 * turns such a place into text. The entry walks are built on the list walks: VisitEntries starts
 * from the list's place, whose entry is 0, and counts up from there. A Place only points to its
 * scene, so it must not outlive it.
 */
#include "model/arbo_places.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

#include <utility>

namespace selvarune {

const char* ListKeyword(ListKind list) noexcept {
  switch (list) {
    case ListKind::Global: return "Global";
    case ListKind::Init: return "Init";
    case ListKind::Term: return "Term";
    case ListKind::Glob: return "Glob";
    case ListKind::Surface: return "Surface";
  }
  // Reached only by a value outside the enumeration; the result is never null.
  return "";
}

std::string ListTitle(const Place& place) {
  if (place.scene == nullptr) return SELVARUNE_TEXT("Model", "Actions globales à l'arbo");
  std::string title = place.scene->name.Str() + " - " + ListKeyword(place.list);
  if (place.list == ListKind::Surface) title += " N°"_cp1252 + std::to_string(place.surface);
  return title;
}

std::string PlaceText(const Place& place) {
  std::string text;
  // A place with entry 0 that is not a surface gives just the scene's name, so Init, Term and Glob
  // read alike there. Surface 2 with entry 0 still gives its full title.
  if (place.entry > 0 || place.list == ListKind::Surface) {
    text = ListTitle(place);
  } else {
    text = place.scene == nullptr ? "Arbo" : place.scene->name.Str();
  }
  if (place.entry > 0) text += WithArguments(SELVARUNE_TEXT("Model", ", entrée %1"), {std::to_string(place.entry)});
  return text;
}

void ForEachList(const Arbo& arbo, const std::function<void(const ActionList&, const Place&)>& visit) {
  visit(arbo.globalActions, Place{nullptr, ListKind::Global, 0, 0});
  for (const auto& scene : arbo.scenes) ForEachSceneList(*scene, visit);
}

void ForEachSceneList(const Scene& scene, const std::function<void(const ActionList&, const Place&)>& visit) {
  visit(scene.init, Place{&scene, ListKind::Init, 0, 0});
  visit(scene.term, Place{&scene, ListKind::Term, 0, 0});
  visit(scene.glob, Place{&scene, ListKind::Glob, 0, 0});
  int number = 0;
  // Incremented before use, so the first surface is 1.
  for (const auto& surface : scene.surfaces) visit(surface->actions, Place{&scene, ListKind::Surface, ++number, 0});
}

namespace {

template <typename Visit>
void VisitEntries(const ActionList& list, const Place& base, const Visit& visit) {
  // One Place serves the whole list and changes at each entry: a visitor that wants to keep it
  // must copy it, not its address.
  Place place = base;
  for (const auto& entry : list) {
    ++place.entry;
    visit(*entry, place);
  }
}

}  // namespace

void ForEachEntry(const Arbo& arbo, const std::function<void(const ActionEntry&, const Place&)>& visit) {
  ForEachList(arbo, [&](const ActionList& list, const Place& base) { VisitEntries(list, base, visit); });
}

void ForEachEntry(Arbo& arbo, const std::function<void(ActionEntry&, const Place&)>& visit) {
  // A const list still hands out its entries as changeable records: only the walk is shared.
  ForEachList(arbo, [&](const ActionList& list, const Place& base) { VisitEntries(list, base, visit); });
}

void ForEachSceneEntry(const Scene& scene, const std::function<void(const ActionEntry&, const Place&)>& visit) {
  ForEachSceneList(scene, [&](const ActionList& list, const Place& base) { VisitEntries(list, base, visit); });
}

}  // namespace selvarune
