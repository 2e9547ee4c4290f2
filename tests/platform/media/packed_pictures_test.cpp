/*
 * Checks the conversion of packed RGB and palette frames to 32-bit pixels with alpha on top,
 * against a plain calculation for each pixel. Frames are filled in by hand and point into the
 * tests' own vectors, which therefore have to outlive the conversion. Expected reads the same
 * source bytes as the converter and gives the reference value.
 */
#include "platform/media/packed_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace selvarune {
namespace {

// What each format's pixel at `in` means, byte by byte.
Pixel Expected(AVPixelFormat format, const std::uint8_t* in, const std::uint32_t* palette) {
  // Five bits become eight by repeating the top three at the bottom, so the range is filled: 31
  // gives 248 | 7 = 255, 16 gives 128 | 4 = 132, and 0 stays 0.
  const auto widen = [](std::uint32_t v) { return (v << 3) | (v >> 2); };
  switch (format) {
    case AV_PIX_FMT_RGB24: return 0xFF000000u | Pixel{in[0]} << 16 | Pixel{in[1]} << 8 | in[2];
    case AV_PIX_FMT_BGR24: return 0xFF000000u | Pixel{in[2]} << 16 | Pixel{in[1]} << 8 | in[0];
    case AV_PIX_FMT_RGB555LE: {
      const std::uint32_t v = in[0] | std::uint32_t{in[1]} << 8;
      // Shifts bind tighter than the mask: red is bits 10 to 14, and bit 15 is ignored.
      return 0xFF000000u | widen(v >> 10 & 31) << 16 | widen(v >> 5 & 31) << 8 | widen(v & 31);
    }
    // Any format not named above is looked up in the palette, so a new entry in the test's cases
    // needs its own branch here.
    default: return 0xFF000000u | palette[in[0]];
  }
}

// Widths around the vector loops' steps, rows padded as FFmpeg pads them,
// every byte different: a lane out of place or a wrong tail shows.
TEST(PackedPictures, EveryFormatGivesEachPixelItsOwnColour) {
  struct Case {
    AVPixelFormat format;
    int bytesPerPixel;
  };
  const Case cases[] = {{AV_PIX_FMT_RGB24, 3}, {AV_PIX_FMT_BGR24, 3}, {AV_PIX_FMT_RGB555LE, 2}, {AV_PIX_FMT_PAL8, 1}};
  std::vector<std::uint32_t> palette(256);
  for (std::uint32_t i = 0; i < 256; ++i) palette[i] = i * 0x010307u;  // alpha left at zero, as old files do
  for (const Case& c : cases) {
    for (int width : {1, 5, 7, 16, 17, 33, 45}) {
      SCOPED_TRACE(testing::Message() << c.format << " width " << width);
      const int height = 3;
      // With 13 spare bytes a row, a converter that took rows as contiguous would go wrong from
      // the second row on.
      const int stride = width * c.bytesPerPixel + 13;
      std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stride * height));
      // 37 is odd, so the values repeat only after 256 bytes.
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
      AVFrame frame{};
      frame.format = c.format;
      frame.width = width;
      frame.height = height;
      frame.data[0] = bytes.data();
      frame.linesize[0] = stride;
      // FFmpeg carries a PAL8 palette in the second data pointer, as 256 entries of 32 bits.
      if (c.format == AV_PIX_FMT_PAL8) frame.data[1] = reinterpret_cast<std::uint8_t*>(palette.data());
      Bitmap picture;
      ASSERT_TRUE(ConvertPackedPicture(frame, picture));
      ASSERT_EQ(picture.Width(), width);
      ASSERT_EQ(picture.Height(), height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const std::uint8_t* in = bytes.data() + y * stride + x * c.bytesPerPixel;
          ASSERT_EQ(picture.At(x, y), Expected(c.format, in, palette.data())) << x << "," << y;
        }
      }
    }
  }
}

TEST(PackedPictures, OtherFormatsAreLeftAndOpaqueSetsEveryAlpha) {
  std::vector<std::uint8_t> bytes(64);
  AVFrame frame{};
  // Only the first plane is set below, so the format alone has to bring the refusal.
  frame.format = AV_PIX_FMT_YUV420P;
  frame.width = 4;
  frame.height = 4;
  frame.data[0] = bytes.data();
  frame.linesize[0] = 4;
  Bitmap picture;
  EXPECT_FALSE(ConvertPackedPicture(frame, picture));

  // Alphas of 0 and 0x80 both have to become 0xFF with the colour kept; seven pixels leave a
  // remainder after steps of two or four.
  std::vector<Pixel> pixels = {0, 0x123456, 0x80FFFFFF, 1, 2, 3, 4};
  MakeOpaque(pixels.data(), pixels.size());
  EXPECT_EQ(pixels,
            (std::vector<Pixel>{0xFF000000, 0xFF123456, 0xFFFFFFFF, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}));
}

}  // namespace
}  // namespace selvarune
