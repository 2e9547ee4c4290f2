#include "platform/media/packed_pictures.h"

#include <cstdint>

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
    case AV_PIX_FMT_RGB24:
      EachRow(frame, picture, [width](const std::uint8_t* in, Pixel* out) {
        for (int x = 0; x < width; ++x, in += 3) out[x] = kBlack | Pixel{in[0]} << 16 | Pixel{in[1]} << 8 | in[2];
      });
      break;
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
