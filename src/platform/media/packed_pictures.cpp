#include "platform/media/packed_pictures.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace selvarune {
namespace {

template <class Row>
void EachRow(const AVFrame& frame, Bitmap& picture, Row row) {
  Pixel* out = picture.Data();
  for (int y = 0; y < frame.height; ++y, out += frame.width) {
    row(frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0], out);
  }
}

// RGB24 to our pixels, one row. With SSSE3 (x86-64 machines of this century)
// sixteen bytes are shuffled into four pixels at a time.
void Rgb24Row(const std::uint8_t* in, Pixel* out, int width) {
  int x = 0;
  for (; std::endian::native == std::endian::little && x + 1 < width; ++x, in += 3) {
    // Four bytes at a time but for the row's last pixel, which may end the buffer.
    std::uint32_t rgbx = 0;
    std::memcpy(&rgbx, in, 4);
    out[x] = kBlack | __builtin_bswap32(rgbx) >> 8;
  }
  for (; x < width; ++x, in += 3) out[x] = kBlack | Pixel{in[0]} << 16 | Pixel{in[1]} << 8 | in[2];
}

#if defined(__x86_64__)
__attribute__((target("ssse3"))) void Rgb24RowSsse3(const std::uint8_t* in, Pixel* out, int width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kBlack));
  int x = 0;
  // Each load reads 16 bytes for 12 used: stop while 16 remain in the row.
  for (; x + 6 <= width; x += 4, in += 12) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_shuffle_epi8(bytes, order), opaque));
  }
  Rgb24Row(in, out + x, width - x);
}
#endif

void ConvertRgb24(const AVFrame& frame, Pixel* out) {
#if defined(__x86_64__)
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
#else
  constexpr bool ssse3 = false;
#endif
  for (int y = 0; y < frame.height; ++y, out += frame.width) {
    const std::uint8_t* in = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
#if defined(__x86_64__)
    if (ssse3) {
      Rgb24RowSsse3(in, out, frame.width);
      continue;
    }
#endif
    Rgb24Row(in, out, frame.width);
  }
}

// Five bits widened to eight, as the old cards showed them.
constexpr Pixel Widen5(std::uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

bool ConvertPackedPicture(const AVFrame& frame, Bitmap& picture) {
  const auto format = static_cast<AVPixelFormat>(frame.format);
  const int width = frame.width;
  switch (format) {
    case AV_PIX_FMT_RGB24:
    case AV_PIX_FMT_BGR24:
    case AV_PIX_FMT_RGB555LE:
    case AV_PIX_FMT_PAL8: break;
    default: return false;
  }
  if (frame.data[0] == nullptr || width <= 0 || frame.height <= 0) return false;
  if (format == AV_PIX_FMT_PAL8 && frame.data[1] == nullptr) return false;
  if (picture.Width() != width || picture.Height() != frame.height) picture.Resize(width, frame.height);
  switch (format) {
    case AV_PIX_FMT_RGB24: ConvertRgb24(frame, picture.Data()); break;
    case AV_PIX_FMT_BGR24:
      EachRow(frame, picture, [width](const std::uint8_t* in, Pixel* out) {
        for (int x = 0; x < width; ++x, in += 3) out[x] = kBlack | Pixel{in[2]} << 16 | Pixel{in[1]} << 8 | in[0];
      });
      break;
    case AV_PIX_FMT_RGB555LE:
      EachRow(frame, picture, [width](const std::uint8_t* in, Pixel* out) {
        for (int x = 0; x < width; ++x, in += 2) {
          const std::uint32_t v = in[0] | static_cast<std::uint32_t>(in[1]) << 8;
          out[x] = kBlack | Widen5(v >> 10 & 31) << 16 | Widen5(v >> 5 & 31) << 8 | Widen5(v & 31);
        }
      });
      break;
    case AV_PIX_FMT_PAL8: {
      // FFmpeg's palette entries are native 0xAARRGGBB; old palettes leave alpha at zero.
      Pixel palette[256];
      const auto* entries = reinterpret_cast<const std::uint32_t*>(frame.data[1]);
      for (int i = 0; i < 256; ++i) palette[i] = kBlack | entries[i];
      EachRow(frame, picture, [width, &palette](const std::uint8_t* in, Pixel* out) {
        for (int x = 0; x < width; ++x) out[x] = palette[in[x]];
      });
      break;
    }
    default: return false;
  }
  return true;
}

}  // namespace selvarune
