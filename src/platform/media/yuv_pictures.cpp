#include "platform/media/yuv_pictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace selvarune {
namespace {

// libswscale's 16-bit fixed-point factors: each channel is
// (sample * 8 - offset) * factor / 65536, added with saturation.
struct Factors {
  std::int16_t luma;
  std::int16_t lumaOffset;
  std::int16_t redFromV;
  std::int16_t blueFromU;
  std::int16_t greenFromV;
  std::int16_t greenFromU;
};

constexpr std::int16_t kChromaOffset = 128 << 3;

// A 16.16 value scaled up, kept to 16 bits as libswscale rounds it.
std::int16_t Rounded(std::int64_t scaled) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>((scaled + (1 << 15)) >> 16, -32768, 32767));
}

Factors FactorsFor(bool fullRange) {
  // libswscale's default (BT.601) table: red from V, blue from U, green from U and V.
  const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
  std::int64_t red = table[0];
  std::int64_t blue = table[1];
  std::int64_t greenU = -table[2];
  std::int64_t greenV = -table[3];
  std::int64_t luma = 1 << 16;
  std::int64_t lumaOffset = 0;
  if (fullRange) {
    for (std::int64_t* chroma : {&red, &blue, &greenU, &greenV}) *chroma = *chroma * 224 / 255;
  } else {
    luma = luma * 255 / 219;
    lumaOffset = std::int64_t{16} << 16;
  }
  return {Rounded(luma << 13), Rounded(lumaOffset << 3), Rounded(red << 13),
          Rounded(blue << 13), Rounded(greenV << 13),    Rounded(greenU << 13)};
}

std::int16_t HighHalf(int a, int b) { return static_cast<std::int16_t>((a * b) >> 16); }
int Saturated(int a, int b) { return std::clamp(a + b, -32768, 32767); }
Pixel Byte(int v) { return static_cast<Pixel>(std::clamp(v, 0, 255)); }

Pixel YuvPixel(const Factors& f, int y, int u, int v) {
  const int luma = HighHalf(static_cast<std::int16_t>((y << 3) - f.lumaOffset), f.luma);
  const int cu = (u << 3) - kChromaOffset;
  const int cv = (v << 3) - kChromaOffset;
  const int green = Saturated(HighHalf(cu, f.greenFromU), HighHalf(cv, f.greenFromV));
  return kBlack | Byte(Saturated(luma, HighHalf(cv, f.redFromV))) << 16 | Byte(Saturated(luma, green)) << 8 |
         Byte(Saturated(luma, HighHalf(cu, f.blueFromU)));
}

void YuvRow(const Factors& f, const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v, Pixel* out, int from,
            int to) {
  for (int x = from; x < to; ++x) out[x] = YuvPixel(f, y[x], u[x >> 1], v[x >> 1]);
}

#if defined(__x86_64__)
// The loop below keeps sixteen pixels in a register in the order 0-3, 8-11
// in its low half and 4-7, 12-15 in its high half: the last interleavings
// then give them in order, with no shuffle across the halves.

// Sixteen luma samples in that order, widened to 16 bits, times eight.
__attribute__((target("avx2"))) inline __m256i Widened(const std::uint8_t* samples) {
  const __m256i order = _mm256_setr_epi8(0, -1, 1, -1, 2, -1, 3, -1, 8, -1, 9, -1, 10, -1, 11, -1, 4, -1, 5, -1, 6, -1,
                                         7, -1, 12, -1, 13, -1, 14, -1, 15, -1);
  const __m256i bytes = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples)));
  return _mm256_slli_epi16(_mm256_shuffle_epi8(bytes, order), 3);
}

// Sixteen chroma samples (for 32 pixels), widened and times eight, in the
// order 0, 1, 4, 5, 8, 9, 12, 13 | 2, 3, 6, 7, 10, 11, 14, 15: each half's
// first four, doubled, go with pixels 0-15 in the order above, its last four
// with pixels 16-31.
__attribute__((target("avx2"))) inline __m256i Chroma(const std::uint8_t* samples) {
  const __m256i order = _mm256_setr_epi8(0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1, 2, -1, 3, -1, 6, -1,
                                         7, -1, 10, -1, 11, -1, 14, -1, 15, -1);
  const __m256i bytes = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples)));
  return _mm256_slli_epi16(_mm256_shuffle_epi8(bytes, order), 3);
}

// Sixteen pixels from their luma and chroma terms, stored in order.
__attribute__((target("avx2"))) inline void StoreSixteen(__m256i luma, __m256i blue, __m256i red, __m256i green,
                                                         Pixel* out) {
  const __m256i opaque = _mm256_set1_epi16(255);
  const __m256i blueRed = _mm256_packus_epi16(_mm256_adds_epi16(luma, blue), _mm256_adds_epi16(luma, red));
  const __m256i greenAlpha = _mm256_packus_epi16(_mm256_adds_epi16(luma, green), opaque);
  const __m256i blueGreen = _mm256_unpacklo_epi8(blueRed, greenAlpha);
  const __m256i redAlpha = _mm256_unpackhi_epi8(blueRed, greenAlpha);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_unpacklo_epi16(blueGreen, redAlpha));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8), _mm256_unpackhi_epi16(blueGreen, redAlpha));
}

// Thirty-two pixels a step in 16-bit lanes; the chroma terms are worked out
// once for the sixteen samples, then doubled for the two pixels of each.
__attribute__((target("avx2"))) void YuvRowAvx2(const Factors& f, const std::uint8_t* y, const std::uint8_t* u,
                                                const std::uint8_t* v, Pixel* out, int count) {
  const __m256i luma = _mm256_set1_epi16(f.luma);
  const __m256i lumaOffset = _mm256_set1_epi16(f.lumaOffset);
  const __m256i chromaOffset = _mm256_set1_epi16(kChromaOffset);
  const __m256i redFromV = _mm256_set1_epi16(f.redFromV);
  const __m256i blueFromU = _mm256_set1_epi16(f.blueFromU);
  const __m256i greenFromV = _mm256_set1_epi16(f.greenFromV);
  const __m256i greenFromU = _mm256_set1_epi16(f.greenFromU);
  int x = 0;
  for (; x + 32 <= count; x += 32) {
    const __m256i first = _mm256_mulhi_epi16(_mm256_sub_epi16(Widened(y + x), lumaOffset), luma);
    const __m256i second = _mm256_mulhi_epi16(_mm256_sub_epi16(Widened(y + x + 16), lumaOffset), luma);
    const __m256i cu = _mm256_sub_epi16(Chroma(u + x / 2), chromaOffset);
    const __m256i cv = _mm256_sub_epi16(Chroma(v + x / 2), chromaOffset);
    const __m256i blue = _mm256_mulhi_epi16(cu, blueFromU);
    const __m256i red = _mm256_mulhi_epi16(cv, redFromV);
    const __m256i green = _mm256_adds_epi16(_mm256_mulhi_epi16(cu, greenFromU), _mm256_mulhi_epi16(cv, greenFromV));
    StoreSixteen(first, _mm256_unpacklo_epi16(blue, blue), _mm256_unpacklo_epi16(red, red),
                 _mm256_unpacklo_epi16(green, green), out + x);
    StoreSixteen(second, _mm256_unpackhi_epi16(blue, blue), _mm256_unpackhi_epi16(red, red),
                 _mm256_unpackhi_epi16(green, green), out + x + 16);
  }
  YuvRow(f, y, u, v, out, x, count);
}
#endif

// How far libswscale's x86 converter goes in each row: by steps of sixteen
// pixels over the width rounded down to eight, at least one step. Short of
// the width, the last columns keep what they held (black, or an older
// picture); past it, the pixels run into the next row, or past the last
// row's end. We convert every column of every row, and no more.
int ColumnsReached(int width) { return std::max(16, ((width & ~7) + 15) & ~15); }

}  // namespace

bool ConvertYuvPicture(const AVFrame& frame, Bitmap& picture) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  const auto format = static_cast<AVPixelFormat>(frame.format);
  const bool halfHeight = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
  const bool fullHeight = format == AV_PIX_FMT_YUV422P || format == AV_PIX_FMT_YUVJ422P;
  if (!(halfHeight || fullHeight)) return false;
  if (frame.width <= 0 || frame.height <= 0 || frame.height % 2 != 0) return false;
  if (frame.data[0] == nullptr || frame.data[1] == nullptr || frame.data[2] == nullptr) return false;
  // Without AVX2 libswscale's converter is the faster, but where its rows
  // stop short of the width or run past it the plain loop is right.
  const bool wrongWidth = ColumnsReached(frame.width) != frame.width;
  if (!avx2 && !(ssse3 && wrongWidth)) return false;
  static const Factors limited = FactorsFor(false);
  static const Factors full = FactorsFor(true);
  const Factors& f = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P ? full : limited;
  if (picture.Width() != frame.width || picture.Height() != frame.height) picture.Resize(frame.width, frame.height);
  for (int row = 0; row < frame.height; ++row) {
    const std::ptrdiff_t chromaRow = halfHeight ? row >> 1 : row;
    const std::uint8_t* y = frame.data[0] + static_cast<std::ptrdiff_t>(row) * frame.linesize[0];
    const std::uint8_t* u = frame.data[1] + chromaRow * frame.linesize[1];
    const std::uint8_t* v = frame.data[2] + chromaRow * frame.linesize[2];
    if (avx2) {
      YuvRowAvx2(f, y, u, v, picture.Row(row), frame.width);
    } else {
      YuvRow(f, y, u, v, picture.Row(row), 0, frame.width);
    }
  }
  return true;
#else
  (void)frame;
  (void)picture;
  return false;
#endif
}

}  // namespace selvarune
