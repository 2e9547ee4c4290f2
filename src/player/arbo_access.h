#pragma once
// The keyboard access and the voice that the arbo's own run settings ask for
// (the runs the editor starts): its hot zones reached from the keyboard, the
// names and descriptions its scenes hold.

#include <memory>

#include "model/arbo.h"
#include "platform/run_window.h"
#include "player/keyboard_access.h"
#include "player/player.h"

namespace selvarune {

// None when the arbo asks for neither; with the voice alone, every key still
// reaches the arbo.
std::unique_ptr<KeyboardAccess> AccessTheArboAsksFor(Player& player, RunWindow& window, const Arbo& arbo);
inline bool ArboAsksForVoice(const Arbo& arbo) { return (arbo.flags & kSpeakFlag) != 0; }

}  // namespace selvarune
