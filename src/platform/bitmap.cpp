/*
 * Pixel operations that clip their rectangles first and then work on whole rows without further
 * checks. Row does no bounds check, so each method here brings its coordinates inside the bitmap
 * before calling it.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>

namespace selvarune {

Rect Rect::Intersect(const Rect& other) const noexcept {
  Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
         std::min(bottom, other.bottom)};
  // Rectangles that do not meet all give the same zero rectangle, not one with a negative width.
  if (r.Empty()) return {};
  return r;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Pixel Bitmap::At(int x, int y) const noexcept {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return Row(y)[x];
}

void Bitmap::Set(int x, int y, Pixel colour) noexcept {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = colour;
}

void Bitmap::Fill(const Rect& area, Pixel colour) noexcept {
  const Rect r = area.Intersect(Bounds());
  for (int y = r.top; y < r.bottom; ++y) std::fill(Row(y) + r.left, Row(y) + r.right, colour);
}

void Bitmap::Copy(const Bitmap& source, const Rect& from, int x, int y) noexcept {
  // Clip the source rectangle to the source, then the destination to this bitmap.
  Rect src = from.Intersect(source.Bounds());
  if (src.Empty()) return;
  // What clipping took off the source shifts the destination equally: from.left -3 clipped to 0
  // turns x 10 into 13.
  int dx = x + (src.left - from.left);
  int dy = y + (src.top - from.top);
  if (dx < 0) {
    // dx is negative here, so the subtraction moves the source edge to the right.
    src.left -= dx;
    dx = 0;
  }
  if (dy < 0) {
    src.top -= dy;
    dy = 0;
  }
  // With a width of 100 and dx 90, at most ten columns remain.
  src.right = std::min(src.right, src.left + (width_ - dx));
  src.bottom = std::min(src.bottom, src.top + (height_ - dy));
  if (src.Empty()) return;
  const auto bytes = static_cast<std::size_t>(src.Width()) * sizeof(Pixel);
  // Moving down within one bitmap, the last row goes first, or rows would be overwritten before
  // they are read; memmove covers overlap inside a row.
  const bool downward = &source == this && dy > src.top;
  for (int i = 0; i < src.Height(); ++i) {
    const int row = downward ? src.Height() - 1 - i : i;
    std::memmove(Row(dy + row) + dx, source.Row(src.top + row) + src.left, bytes);
  }
}

Bitmap Bitmap::Crop(const Rect& area) const {
  Bitmap piece(std::max(0, area.Width()), std::max(0, area.Height()));
  piece.Copy(*this, area, 0, 0);
  piece.palette = palette;
  return piece;
}

void Bitmap::Resize(int width, int height, Pixel fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // The old pixels are dropped, not rescaled; the palette stays.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

}  // namespace selvarune
