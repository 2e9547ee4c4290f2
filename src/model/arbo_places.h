#pragma once
// Where a list or an entry stands in an arbo, and the one walk over every list
// in script order, so that the analysis, the scene graph, the coverage, the
// messages and the editor name places the same way.

#include <functional>
#include <string>

#include "model/arbo.h"

namespace selvarune {

enum class ListKind { Global, Init, Term, Glob, Surface };

struct Place {
  const Scene* scene = nullptr;  // none: the arbo's global list, or the arbo itself
  ListKind list = ListKind::Global;
  int surface = 0;  // 1, 2, ... in the scene's order; 0 for the other lists
  int entry = 0;    // 1, 2, ... in the list's order; 0 for the list, the scene or the surface itself
};

// The script's word for the list: "Global", "Init", "Term", "Glob", "Surface".
const char* ListKeyword(ListKind list) noexcept;
// Whether the list is walked by the dispatch (Glob, surfaces, the global list)
// rather than run whole (Init, Term).
constexpr bool IsEventList(ListKind list) noexcept { return list != ListKind::Init && list != ListKind::Term; }

// "ACCUEIL - Surface N°2", "ACCUEIL - Init", "Actions globales à l'arbo", in windows-1252.
std::string ListTitle(const Place& place);
// "ACCUEIL - Surface N°2, entrée 3", "Actions globales à l'arbo, entrée 1", in windows-1252.
std::string PlaceText(const Place& place);

// Calls `visit` for the global list, then for each scene its Init, Term and Glob
// lists and its surfaces' lists, in script order.
void ForEachList(const Arbo& arbo, const std::function<void(const ActionList&, const Place&)>& visit);
// The scene's own lists, in the same order.
void ForEachSceneList(const Scene& scene, const std::function<void(const ActionList&, const Place&)>& visit);
// Every entry of those lists, in the same order, with its place (entry from 1).
void ForEachEntry(const Arbo& arbo, const std::function<void(const ActionEntry&, const Place&)>& visit);
// The same walk for a change to the entries.
void ForEachEntry(Arbo& arbo, const std::function<void(ActionEntry&, const Place&)>& visit);
void ForEachSceneEntry(const Scene& scene, const std::function<void(const ActionEntry&, const Place&)>& visit);

}  // namespace selvarune
