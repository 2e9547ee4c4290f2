#pragma once
// The primary screen as QScreen sees it. Planes are always 1: all the colour
// depth is in the bits per pixel.

#include "platform/display_facts.h"

namespace selvarune {

class QtDisplayFacts : public DisplayFacts {
 public:
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  int BitsPerPixel() const override;
  int Planes() const override { return 1; }
  int CaptionHeight() const override;
  int PixelsPerInch() const override;
};

}  // namespace selvarune
