#pragma once
// The texts a visitor of a piece sees: Text actions (formulas in brackets kept
// as written), the messages that Routine entries show, and the title. Each
// text once, in script order, with every place that shows it.

#include <string>
#include <vector>

#include "model/arbo.h"

namespace selvarune {

struct VisitorText {
  std::string text;                 // windows-1252, as the arbo holds it
  std::vector<std::string> places;  // "Text, ACCUEIL - Init, entrée 2" (windows-1252)
};

std::vector<VisitorText> VisitorTexts(const Arbo& arbo);

// Whether a Routine text is one of the built-in commands, which show no text of
// their own; any other text is shown to the visitor in a box.
bool IsBuiltInRoutine(std::string_view routine);

}  // namespace selvarune
