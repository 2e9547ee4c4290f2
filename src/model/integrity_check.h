#pragma once
// "Vérifier": Goto and Call targets that do not exist, a missing start scene and
// scenes that nothing leads to, each in its own message box.

#include <cstddef>

#include "model/arbo.h"

namespace selvarune {

class Application;
class MessageBoxes;

// Returns how many boxes it showed.
std::size_t CheckIntegrity(const Arbo& arbo, MessageBoxes& boxes, const Application& application);

}  // namespace selvarune
