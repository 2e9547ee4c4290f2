/*
 * Turns three notifications of the keyboard access into speech; the observers hold `speech` by
 * reference, so it must outlive their last call.
 */
#include "player/self_voicing.h"

namespace selvarune {

void SpeakThrough(KeyboardAccess& access, Speech& speech) {
  access.AddSceneObserver([&speech](const Scene&, const std::string& description) {
    // Comes before the test, so a scene without a description also silences the last one.
    speech.Interrupt();
    if (!description.empty()) speech.Say(description);
  });
  access.AddDrawingObserver([&speech](const Drawing& drawing) {
    if (drawing.kind == Drawing::Kind::Text && !drawing.content.empty()) speech.Say(drawing.content);
  });
  access.AddFocusObserver([&speech](const ReachableZone* zone) {
    if (zone != nullptr) speech.Say(zone->name);
  });
}

}  // namespace selvarune
