#pragma once
// Self-voicing, for kiosks without a screen reader: the scene's description
// when a scene is shown (a new scene cuts short what the last one was saying),
// each text as it is drawn, and the name of the zone the keyboard focuses.

#include "platform/speech.h"
#include "player/keyboard_access.h"

namespace selvarune {

// Adds its observers to `access`.
void SpeakThrough(KeyboardAccess& access, Speech& speech);

}  // namespace selvarune
