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

std::uint64_t Eight(const std::uint8_t* at) {
  std::uint64_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// One bit per group of `row` whose indices differ from `last`, four groups
// (32 indices) at a time in `bits`; `last` becomes the row. Branch-free: which
// groups changed is too irregular to predict.
void MarkRow(const std::uint8_t* row, std::uint8_t* last, int width, std::uint64_t* bits) {
  int x = 0;
  for (; x + 4 * kGroup <= width; x += 4 * kGroup) {
    std::uint64_t changed = 0;
    for (int g = 0; g < 4; ++g) changed |= std::uint64_t{Eight(row + x + g * kGroup) != Eight(last + x + g * kGroup)} << g;
    std::memcpy(last + x, row + x, 4 * kGroup);
    bits[x / (64 * kGroup)] |= changed << (x / kGroup % 64);
  }
  for (; x < width; x += kGroup) {
    const auto count = static_cast<std::size_t>(std::min(kGroup, width - x));
    if (std::memcmp(row + x, last + x, count) == 0) continue;
    std::memcpy(last + x, row + x, count);
    bits[x / (64 * kGroup)] |= std::uint64_t{1} << (x / kGroup % 64);
  }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void MarkRowAvx2(const std::uint8_t* row, std::uint8_t* last, int width,
                                                 std::uint64_t* bits) {
  int x = 0;
  for (; x + 4 * kGroup <= width; x += 4 * kGroup) {
    const __m256i now = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    auto* before = reinterpret_cast<__m256i*>(last + x);
    const __m256i same = _mm256_cmpeq_epi64(now, _mm256_loadu_si256(before));
    const auto changed = static_cast<std::uint64_t>(~_mm256_movemask_pd(_mm256_castsi256_pd(same)) & 15);
    _mm256_storeu_si256(before, now);
    bits[x / (64 * kGroup)] |= changed << (x / kGroup % 64);
  }
  // The rest in plain code: it must not follow these 256-bit registers
  // without their upper halves cleared.
  _mm256_zeroupper();
  const int done = x;
  if (done < width) MarkRow(row + done, last + done, width - done, bits + done / (64 * kGroup));
}
#endif

// Each group of pixels whose bit is set in `stale` (rows of `wordsPerRow`
// words) converted through `palette`.
struct StaleGroups {
  const std::vector<std::uint64_t>& stale;
  std::size_t wordsPerRow;
  int width;

  template <class Group>
  __attribute__((always_inline)) void Each(const AVFrame& frame, Bitmap& picture, Group group) const {
    const std::uint64_t* words = stale.data();
    for (int y = 0; y < picture.Height(); ++y) {
      const std::uint8_t* in = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
      Pixel* out = picture.Row(y);
      for (std::size_t word = 0; word < wordsPerRow; ++word, ++words) {
        for (std::uint64_t bits = *words; bits != 0; bits &= bits - 1) {
          const int x = static_cast<int>(word) * 64 * kGroup + __builtin_ctzll(bits) * kGroup;
          group(in + x, out + x, std::min(kGroup, width - x));
        }
      }
    }
  }
};

}  // namespace

void PalettePictureUpdater::ConvertStale(const AVFrame& frame, Bitmap& picture, const std::vector<std::uint64_t>& stale,
                                         const Pixel* palette) const {
  StaleGroups{stale, wordsPerRow_, width_}.Each(frame, picture, [palette](const std::uint8_t* in, Pixel* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = palette[in[i]];
  });
}

#if defined(__x86_64__)
// A whole group in one store: the stores miss the cache, and fewer of them
// keep more in flight.
__attribute__((target("avx2"))) void PalettePictureUpdater::ConvertStaleAvx2(const AVFrame& frame, Bitmap& picture,
                                                                             const std::vector<std::uint64_t>& stale,
                                                                             const Pixel* palette) const {
  static_assert(kGroup == 8);
  const auto* table = reinterpret_cast<const int*>(palette);
  StaleGroups{stale, wordsPerRow_, width_}.Each(frame, picture, [table](const std::uint8_t* in, Pixel* out, int count) __attribute__((target("avx2"))) {
    if (count == kGroup) {
      const __m256i indices = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_i32gather_epi32(table, indices, 4));
      return;
    }
    for (int i = 0; i < count; ++i) out[i] = static_cast<Pixel>(table[in[i]]);
  });
  _mm256_zeroupper();
}
#endif

bool PalettePictureUpdater::Convert(const AVFrame& frame, Bitmap& picture, int kept) {
  if (frame.format != AV_PIX_FMT_PAL8 || frame.data[0] == nullptr || frame.data[1] == nullptr || frame.width <= 0 ||
      frame.height <= 0) {
    Forget(kept);
    return false;
  }
  if (kept < 0 || kept >= kKept) return ConvertPackedPicture(frame, picture);
  MarkChanges(frame);
  Kept& slot = kept_[static_cast<std::size_t>(kept)];
  const bool same = slot.pixels == picture.Data() && picture.Width() == width_ && picture.Height() == height_;
  if (slot.whole || !same) {
    ConvertPackedPicture(frame, picture);
  } else {
    Pixel palette[256];
    OpaquePalette(frame, palette);
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
      ConvertStaleAvx2(frame, picture, slot.stale, palette);
    } else
#endif
      ConvertStale(frame, picture, slot.stale, palette);
  }
  slot.pixels = picture.Data();
  slot.whole = false;
  std::fill(slot.stale.begin(), slot.stale.end(), 0);
  return true;
}

void PalettePictureUpdater::Forget(int kept) {
  if (kept >= 0 && kept < kKept) kept_[static_cast<std::size_t>(kept)].whole = true;
}

void PalettePictureUpdater::MarkChanges(const AVFrame& frame) {
  const bool newSize = frame.width != width_ || frame.height != height_;
  if (newSize) {
    width_ = frame.width;
    height_ = frame.height;
    const int groups = (width_ + kGroup - 1) / kGroup;
    wordsPerRow_ = static_cast<std::size_t>((groups + 63) / 64);
    indices_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    const std::size_t words = wordsPerRow_ * static_cast<std::size_t>(height_);
    for (Kept& slot : kept_) slot.stale.assign(words, 0);
    changed_.assign(words, 0);
  }
  if (newSize || std::memcmp(palette_.data(), frame.data[1], sizeof palette_) != 0) {
    std::memcpy(palette_.data(), frame.data[1], sizeof palette_);
    for (Kept& slot : kept_) slot.whole = true;
  }
  std::fill(changed_.begin(), changed_.end(), 0);
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
    std::uint8_t* last = indices_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::uint64_t* bits = changed_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
#if defined(__x86_64__)
    if (avx2) {
      MarkRowAvx2(row, last, width_, bits);
      continue;
    }
#endif
    MarkRow(row, last, width_, bits);
  }
  for (Kept& slot : kept_) {
    if (slot.whole) continue;
    for (std::size_t word = 0; word < changed_.size(); ++word) slot.stale[word] |= changed_[word];
  }
}

}  // namespace selvarune
