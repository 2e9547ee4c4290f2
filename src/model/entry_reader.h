#pragma once
// One line of text back into entries: an optional condition, an optional
// variable test, then one or more actions. Unknown condition words are
// reported through the message boxes and give no entries.

#include <string_view>

#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

EntryChain ReadEntryLine(std::string_view line, const ModelServices& services);

}  // namespace selvarune
