/*
 * Walks the lists through ForEachList and turns each place into the title and owning scene that
 * `visit` receives.
 */
#include "model/list_titles.h"

#include "model/arbo_places.h"

namespace selvarune {

void ForEachTitledList(
    const Arbo& arbo,
    const std::function<void(const ActionList&, const std::string& title, const Scene* owner)>& visit) {
  ForEachList(arbo,
              [&visit](const ActionList& list, const Place& place) { visit(list, ListTitle(place), place.scene); });
}

}  // namespace selvarune
