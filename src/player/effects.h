#pragma once
// The transition effects of the BMP action, drawn step by step on the run
// window's surface (not on the run's picture), each step presented at once:
// 14 disappearance effects that blacken the new picture's place and 16
// appearance effects that bring the new picture from the run's picture to the
// window. The slow ones (appearance 1, disappearance 3, 4, 5) wait one
// time-of-day step after each step; the others run as fast as the copies go.

#include <optional>

#include "platform/bitmap.h"

namespace selvarune {

class Clock;
class RunWindow;

struct EffectWindow {
  RunWindow& window;
  Clock& clock;
  // The window's outer size, where the outside scrolls start; 0: the surface's.
  int outerWidth = 0;
  int outerHeight = 0;
};

constexpr int kDisappearanceEffects = 14;
constexpr int kAppearanceEffects = 16;

// Blackens `area` (window coordinates) with the effect; draws only inside it.
// Returns the number of steps drawn, or none when there is no such effect.
std::optional<int> Disappear(EffectWindow& target, const Rect& area, int effect);

// Brings the picture's rectangle x, y, x + width, y + height to the window
// with the effect. Returns the number of steps drawn, or none when there is
// no such effect.
std::optional<int> Appear(EffectWindow& target, const Bitmap& picture, int width, int height, int x, int y, int effect);

}  // namespace selvarune
