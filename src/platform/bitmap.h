#pragma once
// Our bitmap: 32-bit pixels 0xAARRGGBB in rows top to bottom (the layout of a
// QImage in Format_RGB32 on little-endian machines), with the palette its file
// carried, if any. Every drawing operation clips to the bitmap.

#include <cstdint>
#include <vector>

namespace selvarune {

using Pixel = std::uint32_t;
constexpr Pixel kBlack = 0xFF000000u;

// Columns left..right-1, rows top..bottom-1.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const noexcept { return right - left; }
  int Height() const noexcept { return bottom - top; }
  bool Empty() const noexcept { return right <= left || bottom <= top; }
  Rect Intersect(const Rect& other) const noexcept;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = kBlack);

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  Rect Bounds() const noexcept { return {0, 0, width_, height_}; }
  bool Empty() const noexcept { return width_ == 0 || height_ == 0; }

  Pixel* Row(int y) noexcept { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const Pixel* Row(int y) const noexcept {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  Pixel* Data() noexcept { return pixels_.data(); }
  const Pixel* Data() const noexcept { return pixels_.data(); }

  Pixel At(int x, int y) const noexcept;          // black outside
  void Set(int x, int y, Pixel colour) noexcept;  // nothing outside
  void Fill(const Rect& area, Pixel colour) noexcept;
  // Copies `from` of `source` with its top-left corner to (x, y); clipped to
  // both bitmaps. The source may be this bitmap; overlapping moves are safe.
  void Copy(const Bitmap& source, const Rect& from, int x, int y) noexcept;
  // A new bitmap of the given area (outside pixels black).
  Bitmap Crop(const Rect& area) const;
  void Resize(int width, int height, Pixel fill = kBlack);

  std::vector<Pixel> palette;  // empty when the picture has none

  friend bool operator==(const Bitmap& a, const Bitmap& b) noexcept {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace selvarune
