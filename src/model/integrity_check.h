#pragma once
// "Vérifier": Goto and Call targets that do not exist, a missing start scene and
// scenes that nothing leads to, each in its own message box.

#include "model/arbo.h"

namespace selvarune {

class Application;
class MessageBoxes;

void CheckIntegrity(const Arbo& arbo, MessageBoxes& boxes, const Application& application);

}  // namespace selvarune
