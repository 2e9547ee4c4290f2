#pragma once
// The pure rules of a run's start: the colour-depth check and the window's
// place on the screen.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace selvarune {

// Whether a display of that many bits per pixel is good enough for the arbo's flags.
bool DisplayIsRichEnough(std::uint16_t flags, int bitsPerPixel) noexcept;
// "ERR_RES1", "ERR_RES2" or "ERR_RES3" for a display too poor for the arbo.
std::string_view PoorDisplaySceneName(int planes, int bitsPerPixel) noexcept;
// The warning shown when the arbo has no scene for that display (windows-1252).
std::string ColourWarningText(std::uint16_t flags);

// Why a drawing area of that size cannot be shown (nothing of it would be
// seen, and the run could not be stopped): windows-1252; empty when it can.
std::string EmptyAreaProblem(int width, int height);

struct RunGeometry {
  bool fullScreen = false;
  Rect outer;  // the whole window, screen coordinates
  int clientWidth = 0;
  int clientHeight = 0;
  std::int16_t originX = 0;
  std::int16_t originY = 0;
};

// In a window, the client area is the arbo's size, at most the screen's.
RunGeometry ComputeRunGeometry(std::uint16_t flags, int width, int height, int screenWidth, int screenHeight,
                               int captionHeight) noexcept;

}  // namespace selvarune
