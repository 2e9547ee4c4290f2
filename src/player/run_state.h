#pragma once
// The state a run keeps beside the arbo: where it is, where the mouse is, the
// ticks counted, the scenes left by Call and the lasting picture.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace selvarune {

struct Scene;

// One Call not yet returned from.
struct CallFrame {
  Bitmap background;   // the piece of `picture` saved by the Call
  std::int16_t x = 0;  // where the piece goes back, arbo coordinates
  std::int16_t y = 0;
  Scene* callingScene = nullptr;
};

struct RunState {
  Scene* currentScene = nullptr;
  std::int16_t originX = 0;  // the arbo's drawing area in the client area
  std::int16_t originY = 0;
  std::int16_t mouseX = -1;  // arbo coordinates; -1, -1: no position
  std::int16_t mouseY = -1;
  std::int16_t downX = 0;
  std::int16_t downY = 0;
  std::uint16_t tickCount = 0;
  std::vector<CallFrame> callStack;  // most recent last
  std::size_t savedAreaBytes = 0;    // the pixels its frames keep
  Bitmap picture;                    // (originX + width) x (originY + height)
};

}  // namespace selvarune
