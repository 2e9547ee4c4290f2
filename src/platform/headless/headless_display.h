#pragma once
// The display of the headless mode: given size and depth, one plane, a caption
// bar of 20 pixels, 96 pixels per inch.

#include "platform/display_facts.h"

namespace selvarune {

class HeadlessDisplay : public DisplayFacts {
 public:
  HeadlessDisplay(int width = 1024, int height = 768, int bitsPerPixel = 24)
      : width_(width), height_(height), bits_(bitsPerPixel) {}
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  int BitsPerPixel() const override { return bits_; }
  int Planes() const override { return 1; }
  int CaptionHeight() const override { return 20; }
  int PixelsPerInch() const override { return 96; }

 private:
  int width_;
  int height_;
  int bits_;
};

}  // namespace selvarune
