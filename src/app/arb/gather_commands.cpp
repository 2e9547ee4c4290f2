#include "app/arb/commands.h"

namespace selvarune {

std::vector<ArbCommand> GatherCommands() { return {}; }

}  // namespace selvarune
