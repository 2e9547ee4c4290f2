#pragma once
// Replaces the whole arbo with what script lines describe (written by
// WriteScript or typed by hand).

#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

void ReadScript(Arbo& arbo, const std::vector<ShortString>& lines, const ModelServices& services);

}  // namespace selvarune
