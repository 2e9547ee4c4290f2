#include "app/arb/commands.h"

namespace selvarune {

std::vector<ArbCommand> FormulaCommands() { return {}; }

}  // namespace selvarune
