#pragma once
// Every action list of an arbo with the title the messages give it, in script
// order: "Actions globales à l'arbo", then for each scene "ACCUEIL - Init",
// "- Term", "- Glob" and "- Surface N°1", ... (windows-1252).

#include <functional>
#include <string>

#include "model/arbo.h"

namespace selvarune {

// `owner` is none for the global list.
void ForEachTitledList(
    const Arbo& arbo,
    const std::function<void(const ActionList&, const std::string& title, const Scene* owner)>& visit);

}  // namespace selvarune
