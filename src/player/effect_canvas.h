#pragma once
// The drawing operations of the transition effects on the run window's surface:
// black fills and pixels, moves of the surface's own pixels and copies from the
// run's picture, each clipped to the area the effect may draw in, and the
// presenting of what a step changed.

#include "platform/bitmap.h"

namespace selvarune {

class RunWindow;

class EffectCanvas {
 public:
  // `clip` is cut to the surface.
  EffectCanvas(RunWindow& window, const Rect& clip);

  const Rect& Clip() const noexcept { return clip_; }
  void Fill(const Rect& area);
  void SetBlack(int x, int y) noexcept {
    if (x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom) surface_.Row(y)[x] = kBlack;
  }
  // Moves the surface's pixels of `area` by (dx, dy); only pixels inside the
  // clip are read or written.
  void Move(const Rect& area, int dx, int dy);
  // Copies `from` of the picture with its top-left corner to (x, y). Parts of
  // `from` outside the picture are black, as the window's background.
  void CopyFrom(const Bitmap& picture, const Rect& from, int x, int y);
  // Makes the part of `area` inside the clip visible now; nothing when empty.
  void Present(const Rect& area);

  Bitmap& Surface() noexcept { return surface_; }

 private:
  RunWindow& window_;
  Bitmap& surface_;
  Rect clip_;
};

// A rectangle from two corners in any order, both included.
Rect Span(int x1, int y1, int x2, int y2) noexcept;

}  // namespace selvarune
