#pragma once
// The BMP action: load a picture, run its disappearance effect over its place on
// the window, copy it into the run's picture, run its appearance effect, settle
// the palette and bring the window up to date when asked.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/bitmap.h"

namespace selvarune {

class Clock;
class ImageFiles;
class MessageBoxes;
class Paths;
class RunWindow;

struct PictureServices {
  RunWindow& window;  // effects draw on its surface and present each step
  Bitmap& picture;    // the run's lasting image, in window coordinates
  ImageFiles& images;
  Paths& paths;
  Clock& clock;
  MessageBoxes& messageBoxes;
  std::function<void()> flushWindow;  // repaints the window from `picture` now
  // The window's outer size (with its border and caption bar), where the
  // outside scrolls start; 0: the surface's size (full screen).
  int outerWidth = 0;
  int outerHeight = 0;
};

// x, y in window coordinates; `flags` packed as PictureFlags (model/entry_kinds.h). Throws ArboError when the file
// cannot be found or read: nothing is drawn then.
void ShowPicture(int x, int y, std::string_view file, std::uint16_t flags, PictureServices& services);

}  // namespace selvarune
