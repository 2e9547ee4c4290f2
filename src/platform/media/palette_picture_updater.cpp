/*
 * Repaints a palette picture by comparing its index rows with those of the last followed frame and
 * looking up colours only where a bitmap is out of date. Convert first takes in the frame's size
 * and palette through Follow, then Update walks the rows, adding changed groups to the bitmaps'
 * stale bits and converting the target's. The bitmaps share one copy of the indices, so a frame
 * for a followed bitmap has to pass through Update even when that bitmap was converted whole. The
 * row steps have AVX2 versions, chosen at run time, that mark the same groups.
 */
#include "platform/media/palette_picture_updater.h"

#include <algorithm>
#include <cstring>

#include "platform/media/packed_pictures.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace selvarune {
namespace {

constexpr int kGroup = PalettePictureUpdater::kGroup;
static_assert(kGroup == 8, "a group is read as one 64-bit word");

std::uint64_t Eight(const std::uint8_t* at) {
  std::uint64_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// The last groups of a row from `x`, fewer than four.
void MarkTail(const std::uint8_t* row, std::uint8_t* last, int x, int width, std::uint64_t* bits) {
  for (; x < width; x += kGroup) {
    // The last group may be partial: at width 20, x = 16 leaves 4 indices. Going past them would
    // read beyond the width and write into the next row of the packed indices.
    const auto count = static_cast<std::size_t>(std::min(kGroup, width - x));
    if (std::memcmp(row + x, last + x, count) == 0) continue;
    std::memcpy(last + x, row + x, count);
    bits[x / (64 * kGroup)] |= std::uint64_t{1} << (x / kGroup % 64);
  }
}

// Sets one bit in the zeroed `bits` for each group of `row` whose indices
// differ from `last`, and makes `last` the row. `changed(row, last)` tells
// which of four groups (32 indices) changed, one bit each, and copies the 32
// indices over. Branch-free, as which groups changed is too irregular to
// predict; the bits of a word gather in a register, as through memory each
// step would wait for the one before.
template <class Changed>
__attribute__((always_inline)) inline void MarkRowWith(const std::uint8_t* row, std::uint8_t* last, int width,
                                                       std::uint64_t* bits, Changed changed) {
  constexpr int kWord = 64 * kGroup;
  int x = 0;
  for (; x + kWord <= width; x += kWord) {
    std::uint64_t word = 0;
#pragma GCC unroll 16
    // Four groups a step, their bits landing at g: at g = 4, indices 32 to 63 of this stretch give
    // bits 4 to 7.
    for (int g = 0; g < 64; g += 4) word |= changed(row + x + g * kGroup, last + x + g * kGroup) << g;
    bits[x / kWord] = word;
  }
  std::uint64_t word = 0;
  for (; x + 4 * kGroup <= width; x += 4 * kGroup) word |= changed(row + x, last + x) << (x / kGroup % 64);
  // Skipped when no four-group step ran here: at width 512, x is already 512 and bits[1] would lie
  // past a row's single word.
  if (x % kWord != 0) bits[x / kWord] = word;
  MarkTail(row, last, x, width, bits);
}

void MarkRow(const std::uint8_t* row, std::uint8_t* last, int width, std::uint64_t* bits) {
  MarkRowWith(row, last, width, bits, [](const std::uint8_t* now, std::uint8_t* before) {
    std::uint64_t changed = 0;
    for (int g = 0; g < 4; ++g) changed |= std::uint64_t{Eight(now + g * kGroup) != Eight(before + g * kGroup)} << g;
    std::memcpy(before, now, 4 * kGroup);
    return changed;
  });
}

// The pixels of each group of the row whose bit is set.
void ConvertGroups(const std::uint8_t* row, Pixel* out, int width, const std::uint64_t* bits, std::size_t words,
                   const Pixel* palette) {
  for (std::size_t word = 0; word < words; ++word) {
    // Clearing the lowest set bit makes the loop run once per marked group. Bit 3 of word 1 gives
    // x = 512 + 24 = 536.
    for (std::uint64_t set = bits[word]; set != 0; set &= set - 1) {
      const int x = static_cast<int>(word) * 64 * kGroup + __builtin_ctzll(set) * kGroup;
      const int end = std::min(x + kGroup, width);
      for (int i = x; i < end; ++i) out[i] = palette[row[i]];
    }
  }
}

#if defined(__x86_64__)
// A whole group written in one store: the groups' lines are rarely in the
// cache, and eight stores each waiting for its line filled the queue.
__attribute__((target("avx2"))) void ConvertGroupsAvx2(const std::uint8_t* row, Pixel* out, int width,
                                                       const std::uint64_t* bits, std::size_t words,
                                                       const Pixel* palette) {
  for (std::size_t word = 0; word < words; ++word) {
    for (std::uint64_t set = bits[word]; set != 0; set &= set - 1) {
      const int x = static_cast<int>(word) * 64 * kGroup + __builtin_ctzll(set) * kGroup;
      // A full store would write past the row's width, so a partial last group goes pixel by
      // pixel.
      if (x + kGroup > width) {
        for (int i = x; i < width; ++i) out[i] = palette[row[i]];
        continue;
      }
      // One load of the eight indices, taken apart in registers: the load
      // ports, not the arithmetic, were what held the lookups back.
      const std::uint64_t indices = Eight(row + x);
      const auto low = static_cast<std::uint32_t>(indices);
      const auto high = static_cast<std::uint32_t>(indices >> 32);
      const auto at = [palette](std::uint32_t four, int byte) {
        return static_cast<int>(palette[four >> (8 * byte) & 255]);
      };
      // x86 is little-endian, so the low half holds the first four indices; _mm256_set_m128i takes
      // the upper lane first.
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                          _mm256_set_m128i(_mm_setr_epi32(at(high, 0), at(high, 1), at(high, 2), at(high, 3)),
                                           _mm_setr_epi32(at(low, 0), at(low, 1), at(low, 2), at(low, 3))));
    }
  }
}

__attribute__((target("avx2"))) void MarkRowAvx2(const std::uint8_t* row, std::uint8_t* last, int width,
                                                 std::uint64_t* bits) {
  MarkRowWith(
      row, last, width, bits, [](const std::uint8_t* now, std::uint8_t* before) __attribute__((target("avx2"))) {
        const __m256i indices = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(now));
        auto* kept = reinterpret_cast<__m256i*>(before);
        const __m256i same = _mm256_cmpeq_epi64(indices, _mm256_loadu_si256(kept));
        _mm256_storeu_si256(kept, indices);
        // The mask has a bit for each equal group, so it is inverted: groups 0 and 2 equal give 5,
        // and ~5 & 15 = 10 marks groups 1 and 3.
        return static_cast<std::uint64_t>(~_mm256_movemask_pd(_mm256_castsi256_pd(same)) & 15);
      });
}
#endif

}  // namespace

bool PalettePictureUpdater::Convert(const AVFrame& frame, Bitmap& picture, int kept) {
  if (frame.format != AV_PIX_FMT_PAL8 || frame.data[0] == nullptr || frame.data[1] == nullptr || frame.width <= 0 ||
      frame.height <= 0) {
    Forget(kept);
    return false;
  }
  if (kept < 0 || kept >= kKept) return ConvertPackedPicture(frame, picture);
  // Before the slot is looked at: Follow sets the width and height that `same` compares with, and
  // may turn the slot whole.
  Follow(frame);
  Kept& slot = kept_[static_cast<std::size_t>(kept)];
  const bool same = slot.pixels == picture.Data() && picture.Width() == width_ && picture.Height() == height_;
  Kept* target = &slot;
  if (slot.whole || !same) {
    ConvertPackedPicture(frame, picture);
    // Update still runs without a target, to bring the shared indices up to this frame and mark
    // its changes in the other bitmaps.
    target = nullptr;
  }
  Update(frame, picture, target);
  // Read after the conversion, which may have resized the bitmap. The marks are cleared only now,
  // as Update may just have added this frame's to them.
  slot.pixels = picture.Data();
  slot.whole = false;
  std::fill(slot.stale.begin(), slot.stale.end(), 0);
  return true;
}

void PalettePictureUpdater::Forget(int kept) {
  if (kept >= 0 && kept < kKept) kept_[static_cast<std::size_t>(kept)].whole = true;
}

void PalettePictureUpdater::Follow(const AVFrame& frame) {
  const bool newSize = frame.width != width_ || frame.height != height_;
  if (newSize) {
    width_ = frame.width;
    height_ = frame.height;
    // Both divisions round up: width 640 makes 80 groups and so 2 words a row.
    const int groups = (width_ + kGroup - 1) / kGroup;
    wordsPerRow_ = static_cast<std::size_t>((groups + 63) / 64);
    // What the resized indices hold does not matter: every slot turns whole below, and Update
    // stores this frame's indices before any slot relies on marks again.
    indices_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (Kept& slot : kept_) slot.stale.assign(wordsPerRow_ * static_cast<std::size_t>(height_), 0);
    changed_.assign(wordsPerRow_, 0);
  }
  if (newSize || std::memcmp(palette_.data(), frame.data[1], sizeof palette_) != 0) {
    std::memcpy(palette_.data(), frame.data[1], sizeof palette_);
    for (Kept& slot : kept_) slot.whole = true;
  }
}

void PalettePictureUpdater::Update(const AVFrame& frame, Bitmap& picture, Kept* target) {
  Pixel palette[256];
  if (target != nullptr) OpaquePalette(frame, palette);
#if defined(__x86_64__)
  // Asked of the processor once; the AVX2 functions must run only behind this check.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    UpdateAvx2(frame, picture, target, palette);
    return;
  }
#endif
  UpdateRows(frame, picture, target, MarkRow,
             [palette](const std::uint8_t* row, Pixel* out, int width, const std::uint64_t* bits, std::size_t words) {
               ConvertGroups(row, out, width, bits, words, palette);
             });
}

#if defined(__x86_64__)
__attribute__((target("avx2"), flatten)) void PalettePictureUpdater::UpdateAvx2(const AVFrame& frame, Bitmap& picture,
                                                                                Kept* target, const Pixel* palette) {
  UpdateRows(
      frame, picture, target, MarkRowAvx2,
      [palette](const std::uint8_t* row, Pixel* out, int width, const std::uint64_t* bits, std::size_t words)
          __attribute__((target("avx2"))) { ConvertGroupsAvx2(row, out, width, bits, words, palette); });
}
#endif

template <class Mark, class ConvertRow>
void PalettePictureUpdater::UpdateRows(const AVFrame& frame, Bitmap& picture, Kept* target, Mark mark,
                                       ConvertRow convert) {
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
    // MarkTail only ORs bits in, so the previous row's must be gone.
    std::fill(changed_.begin(), changed_.end(), 0);
    mark(row, indices_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_), width_,
         changed_.data());
    const std::size_t first = static_cast<std::size_t>(y) * wordsPerRow_;
    for (Kept& slot : kept_) {
      // A slot due for a whole conversion needs no marks.
      if (slot.whole) continue;
      // Marks pile up over frames: a bitmap filled at frame 1 and next at frame 3 has the changes
      // of both 2 and 3 to convert.
      for (std::size_t word = 0; word < wordsPerRow_; ++word) slot.stale[first + word] |= changed_[word];
    }
    // While the row is at hand: the groups the target held stale, now with these.
    if (target != nullptr) convert(row, picture.Row(y), width_, target->stale.data() + first, wordsPerRow_);
  }
}

}  // namespace selvarune
