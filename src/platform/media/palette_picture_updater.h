#pragma once
// Palette pictures (SMC, Video 1 and RLE at 8 bits, Cinepak's palette mode)
// into bitmaps that already hold an earlier picture of the same track: most
// of their blocks repeat from one picture to the next, and comparing the
// indices costs far less than writing every pixel again. Only the pixels
// whose index changed since a bitmap was last filled are converted; a new
// palette, a new size or a bitmap whose contents are unknown is converted whole.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

struct AVFrame;

namespace selvarune {

class PalettePictureUpdater {
 public:
  // How many bitmaps of a caller are followed, numbered from 0.
  static constexpr int kKept = 8;
  // Pixels are compared and converted in groups of this many.
  static constexpr int kGroup = 8;

  // Converts a PAL8 `frame` into `picture`, which is the caller's bitmap
  // number `kept`, written by nothing else since its last call here (or any
  // other number for a bitmap of unknown contents); says false, and forgets
  // what that bitmap held, when the frame is not a palette picture.
  bool Convert(const AVFrame& frame, Bitmap& picture, int kept);
  // The caller's bitmap `kept` now holds something else.
  void Forget(int kept);

 private:
  struct Kept {
    const Pixel* pixels = nullptr;  // where the bitmap's pixels were: a resized one moved
    bool whole = true;              // converted whole at its next call
    // One bit per group changed since it was filled; each row's bits start a word of their own.
    std::vector<std::uint64_t> stale;
  };

  // Takes the frame's size and palette; a new one makes every bitmap whole.
  void Follow(const AVFrame& frame);
  // Compares the frame with the indices seen last, row by row, keeping its
  // own, and marks the groups that changed stale in every followed bitmap;
  // the `target` bitmap's stale groups are converted into `picture` on the way.
  void Update(const AVFrame& frame, Bitmap& picture, Kept* target);
  // The same in one AVX2 function, each row's comparison and conversion
  // inlined: the calls of each row cost about a twentieth of the updates.
  void UpdateAvx2(const AVFrame& frame, Bitmap& picture, Kept* target, const Pixel* palette);
  // Update's rows, each marked by `mark` and converted by `convert`.
  template <class Mark, class ConvertRow>
  void UpdateRows(const AVFrame& frame, Bitmap& picture, Kept* target, Mark mark, ConvertRow convert);

  int width_ = 0;
  int height_ = 0;
  std::size_t wordsPerRow_ = 0;
  std::vector<std::uint8_t> indices_;   // the last frame's, rows packed
  std::vector<std::uint64_t> changed_;  // the groups of the row Update compares that changed
  std::array<std::uint32_t, 256> palette_{};
  std::array<Kept, kKept> kept_;
};

}  // namespace selvarune
