#include "dialogs/focus_frame.h"

#include <algorithm>

namespace selvarune {
namespace {

void InvertDot(Bitmap& picture, int x, int y) noexcept {
  if ((x + y) % 2 != 0) return;  // every other pixel: a dotted line
  if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return;
  picture.Row(y)[x] ^= 0x00FFFFFFu;
}

}  // namespace

void DrawFocusFrame(Bitmap& picture, int x1, int y1, int x2, int y2) noexcept {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2) - 1;
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2) - 1;
  if (right < left || bottom < top) return;
  // Each pixel of the outline is inverted exactly once.
  for (int x = left; x <= right; ++x) {
    InvertDot(picture, x, top);
    if (bottom != top) InvertDot(picture, x, bottom);
  }
  for (int y = top + 1; y < bottom; ++y) {
    InvertDot(picture, left, y);
    if (right != left) InvertDot(picture, right, y);
  }
}

}  // namespace selvarune
