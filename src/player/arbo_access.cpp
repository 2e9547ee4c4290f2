/*
 * Makes the keyboard access when the arbo's flags ask for navigation or the voice; otherwise
 * returns null without collecting any names.
 */
#include "player/arbo_access.h"

#include "model/access_names.h"

namespace selvarune {

std::unique_ptr<KeyboardAccess> AccessTheArboAsksFor(Player& player, RunWindow& window, const Arbo& arbo) {
  const bool navigation = (arbo.flags & kAccessibleFlag) != 0;
  if (!navigation && !ArboAsksForVoice(arbo)) return nullptr;
  return std::make_unique<KeyboardAccess>(player, window, AccessNamesOf(arbo), navigation);
}

}  // namespace selvarune
