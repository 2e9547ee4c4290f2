#pragma once
// The whole gathering as the author lives it: the problems listed in one box
// (stop, or go on despite warnings), the confirmation before clearing that names
// the folders, the work with its progress, then the outcome or the error.

#include "gather/gathering.h"

namespace selvarune {

class MessageBoxes;

// True when the gathering was carried out to its end.
bool RunGathering(const Arbo& arbo, Paths& paths, const GatherRequest& request, MessageBoxes& boxes,
                  const GatherProgressReport& progress);

}  // namespace selvarune
