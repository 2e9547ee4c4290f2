/*
 * Draws on the window's surface through one clip rectangle, which is cut to the surface once, when
 * the canvas is made. Fills, moves and copies change pixels only; they reach the player when the
 * effect then calls Present for the changed area.
 */
#include "player/effect_canvas.h"

#include <algorithm>

#include "platform/run_window.h"

namespace selvarune {
namespace {

Rect Shifted(const Rect& r, int dx, int dy) noexcept { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

bool Contains(const Rect& outer, const Rect& inner) noexcept {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

EffectCanvas::EffectCanvas(RunWindow& window, const Rect& clip)
    : window_(window), surface_(window.Surface()), clip_(clip.Intersect(window.Surface().Bounds())) {}

void EffectCanvas::Fill(const Rect& area) { surface_.Fill(area.Intersect(clip_), kBlack); }

void EffectCanvas::Move(const Rect& area, int dx, int dy) {
  // The clip is applied to the target, then to the source. With clip and area at columns 0 to 9
  // and dx = -1, the target is cut to 0 to 8, so columns 1 to 9 are read.
  const Rect source = Shifted(Shifted(area, dx, dy).Intersect(clip_), -dx, -dy).Intersect(clip_);
  if (source.Empty()) return;
  surface_.Copy(surface_, source, source.left + dx, source.top + dy);
}

void EffectCanvas::CopyFrom(const Bitmap& picture, const Rect& from, int x, int y) {
  const int dx = x - from.left;
  const int dy = y - from.top;
  const Rect target = Shifted(from, dx, dy).Intersect(clip_);
  if (target.Empty()) return;
  const Rect source = Shifted(target, -dx, -dy);
  // The black goes down before the copy, which then covers the part that the picture has.
  if (!Contains(picture.Bounds(), source)) surface_.Fill(target, kBlack);
  surface_.Copy(picture, source, target.left, target.top);
}

void EffectCanvas::Present(const Rect& area) {
  const Rect visible = area.Intersect(clip_);
  if (!visible.Empty()) window_.Present(visible);
}

// Adding 1 makes the far corner included, as right and bottom are exclusive: Span(5, 2, 3, 2)
// gives {3, 2, 6, 3}.
Rect Span(int x1, int y1, int x2, int y2) noexcept {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

}  // namespace selvarune
