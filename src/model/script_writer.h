#pragma once
// The whole arbo as script lines; changes nothing in the arbo.

#include <vector>

#include "model/arbo.h"

namespace selvarune {

std::vector<ShortString> WriteScript(const Arbo& arbo);

}  // namespace selvarune
