/*
 * Visits the lists in a fixed order and builds each title on the way, handing over the owning
 * scene so that a visitor can tell where a list belongs.
 */
#include "model/list_titles.h"

namespace selvarune {

void ForEachTitledList(const Arbo& arbo,
                       const std::function<void(const ActionList&, const std::string& title, const Scene* owner)>& visit) {
  visit(arbo.globalActions, "Actions globales \xE0 l'arbo", nullptr);
  for (const auto& scene : arbo.scenes) {
    const std::string name = scene->name.Str();
    visit(scene->init, name + " - Init", scene.get());
    visit(scene->term, name + " - Term", scene.get());
    visit(scene->glob, name + " - Glob", scene.get());
    // Surfaces have no name, so they are numbered from 1 again in each scene.
    int number = 0;
    for (const auto& surface : scene->surfaces) {
      visit(surface->actions, name + " - Surface N\xB0" + std::to_string(++number), scene.get());
    }
  }
}

}  // namespace selvarune
