#pragma once
// The one-line text of an entry, as the editor's lists show it and as the
// script holds it: "si " + condition + " " when there is one, then the action.

#include <vector>

#include "model/arbo.h"

namespace selvarune {

ShortString EntryLine(const ActionEntry& entry);
std::vector<ShortString> EntryLines(const ActionList& list);
// The condition as the line names it, without "si ": "ClicG", "Clavier(13)",
// "Every(5) et (X>3)"; empty for Always without a test.
ShortString ConditionText(const Condition& condition);

}  // namespace selvarune
