#pragma once
// Facts about the display the program runs on.

namespace selvarune {

class DisplayFacts {
 public:
  virtual ~DisplayFacts() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual int BitsPerPixel() const = 0;
  virtual int Planes() const = 0;         // 1 on displays that have none
  virtual int CaptionHeight() const = 0;  // the window system's caption bar, pixels
  virtual int PixelsPerInch() const = 0;
};

}  // namespace selvarune
