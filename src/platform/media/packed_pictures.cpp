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

// Three bytes a pixel to our pixels, one row; `red` is where red stands (0 in
// RGB24, 2 in BGR24). With SSSE3 (x86-64 machines of this century) sixteen
// bytes are shuffled into four pixels at a time.
template <int red>
void PackedRow(const std::uint8_t* in, Pixel* out, int width) {
  for (int x = 0; x < width; ++x, in += 3) out[x] = kBlack | Pixel{in[red]} << 16 | Pixel{in[1]} << 8 | in[2 - red];
}

#if defined(__x86_64__)
template <int red>
__attribute__((target("ssse3"))) void PackedRowSsse3(const std::uint8_t* in, Pixel* out, int width) {
  constexpr char r = red;
  constexpr char b = 2 - red;
  const __m128i order =
      _mm_setr_epi8(b, 1, r, -128, b + 3, 4, r + 3, -128, b + 6, 7, r + 6, -128, b + 9, 10, r + 9, -128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kBlack));
  int x = 0;
  // Each load reads 16 bytes for 12 used: stop while 16 remain in the row.
  for (; x + 6 <= width; x += 4, in += 12) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_shuffle_epi8(bytes, order), opaque));
  }
  PackedRow<red>(in, out + x, width - x);
}
#endif

#if defined(__x86_64__)
// AVX2: eight pixels at a time, four from each half of the register. The
// high half's bytes are loaded from the 9th so that no load passes the
// group's 24 bytes: the row's last whole group goes through here too (left to
// the plain loop, it cost 5 % of the conversion).
template <int red>
__attribute__((target("avx2"))) void PackedRowAvx2(const std::uint8_t* in, Pixel* out, int width) {
  constexpr char r = red;
  constexpr char b = 2 - red;
  const __m256i order =
      _mm256_setr_epi8(b, 1, r, -128, b + 3, 4, r + 3, -128, b + 6, 7, r + 6, -128, b + 9, 10, r + 9, -128, b + 4, 5,
                       r + 4, -128, b + 7, 8, r + 7, -128, b + 10, 11, r + 10, -128, b + 13, 14, r + 13, -128);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kBlack));
  int x = 0;
  for (; x + 8 <= width; x += 8, in += 24) {
    const __m256i bytes =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)), 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_or_si256(_mm256_shuffle_epi8(bytes, order), opaque));
  }
  // The tail goes to the plain loop: the SSE version's non-VEX code after
  // these 256-bit registers stalled each row longer than its whole conversion.
  PackedRow<red>(in, out + x, width - x);
}
#endif

template <int red>
void ConvertPacked(const AVFrame& frame, Pixel* out) {
#if defined(__x86_64__)
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  for (int y = 0; y < frame.height; ++y, out += frame.width) {
    const std::uint8_t* in = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
#if defined(__x86_64__)
    if (avx2) {
      PackedRowAvx2<red>(in, out, frame.width);
      continue;
    }
    if (ssse3) {
      PackedRowSsse3<red>(in, out, frame.width);
      continue;
    }
#endif
    PackedRow<red>(in, out, frame.width);
  }
}

// Five bits widened to eight, as the old cards showed them.
constexpr Pixel Widen5(std::uint32_t v) { return (v << 3) | (v >> 2); }

void Rgb555Row(const std::uint8_t* in, Pixel* out, int width) {
  for (int x = 0; x < width; ++x, in += 2) {
    const std::uint32_t v = in[0] | static_cast<std::uint32_t>(in[1]) << 8;
    out[x] = kBlack | Widen5(v >> 10 & 31) << 16 | Widen5(v >> 5 & 31) << 8 | Widen5(v & 31);
  }
}

#if defined(__x86_64__)
// AVX2: sixteen pixels at a time, each channel widened in its 16-bit lane,
// then the green-blue and alpha-red lanes interleaved into pixels.
__attribute__((target("avx2"))) void Rgb555RowAvx2(const std::uint8_t* in, Pixel* out, int width) {
  const __m256i high = _mm256_set1_epi16(0xF8);
  const __m256i low = _mm256_set1_epi16(0x07);
  const __m256i alpha = _mm256_set1_epi16(static_cast<short>(0xFF00));
  int x = 0;
  for (; x + 16 <= width; x += 16, in += 32) {
    // The unpacks below work within 128-bit halves: put pixels 0-3, 8-11 in
    // the low half and 4-7, 12-15 in the high one, so the stores come in order.
    const __m256i v = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)), 0xD8);
    const __m256i red = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(v, 7), high),
                                        _mm256_and_si256(_mm256_srli_epi16(v, 12), low));
    const __m256i green = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(v, 2), high),
                                          _mm256_and_si256(_mm256_srli_epi16(v, 7), low));
    const __m256i blue = _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(v, 3), high),
                                         _mm256_and_si256(_mm256_srli_epi16(v, 2), low));
    const __m256i greenBlue = _mm256_or_si256(_mm256_slli_epi16(green, 8), blue);
    const __m256i alphaRed = _mm256_or_si256(alpha, red);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_unpacklo_epi16(greenBlue, alphaRed));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8), _mm256_unpackhi_epi16(greenBlue, alphaRed));
  }
  Rgb555Row(in, out + x, width - x);
}
#endif

// Four indices read at once: the lookups of one word overlap.
void Pal8Row(const std::uint8_t* in, Pixel* out, int width, const Pixel* palette) {
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    std::uint32_t four = 0;
    std::memcpy(&four, in + x, 4);
    if constexpr (std::endian::native == std::endian::big) four = __builtin_bswap32(four);
    out[x] = palette[four & 255];
    out[x + 1] = palette[four >> 8 & 255];
    out[x + 2] = palette[four >> 16 & 255];
    out[x + 3] = palette[four >> 24];
  }
  for (; x < width; ++x) out[x] = palette[in[x]];
}

}  // namespace

void OpaquePalette(const AVFrame& frame, Pixel* palette) {
  // FFmpeg's palette entries are native 0xAARRGGBB; old palettes leave alpha at zero.
  const auto* entries = reinterpret_cast<const std::uint32_t*>(frame.data[1]);
  for (int i = 0; i < 256; ++i) palette[i] = kBlack | entries[i];
}

void MakeOpaque(Pixel* pixels, std::size_t count) {
  std::size_t i = 0;
#if defined(__x86_64__)
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kBlack));
  for (; i + 4 <= count; i += 4) {
    auto* four = reinterpret_cast<__m128i*>(pixels + i);
    _mm_storeu_si128(four, _mm_or_si128(_mm_loadu_si128(four), opaque));
  }
#endif
  for (; i < count; ++i) pixels[i] |= kBlack;
}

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
    case AV_PIX_FMT_RGB24: ConvertPacked<0>(frame, picture.Data()); break;
    case AV_PIX_FMT_BGR24: ConvertPacked<2>(frame, picture.Data()); break;
    case AV_PIX_FMT_RGB555LE: {
#if defined(__x86_64__)
      static const bool avx2 = __builtin_cpu_supports("avx2");
      if (avx2) {
        EachRow(frame, picture, [width](const std::uint8_t* in, Pixel* out) { Rgb555RowAvx2(in, out, width); });
        break;
      }
#endif
      EachRow(frame, picture, [width](const std::uint8_t* in, Pixel* out) { Rgb555Row(in, out, width); });
      break;
    }
    case AV_PIX_FMT_PAL8: {
      Pixel palette[256];
      OpaquePalette(frame, palette);
      EachRow(frame, picture,
              [width, &palette](const std::uint8_t* in, Pixel* out) { Pal8Row(in, out, width, palette); });
      break;
    }
    default: return false;
  }
  return true;
}

}  // namespace selvarune
