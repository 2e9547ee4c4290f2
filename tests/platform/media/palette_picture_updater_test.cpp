#include "platform/media/palette_picture_updater.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/media/packed_pictures.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace selvarune {
namespace {

// A PAL8 picture of our own, rows padded as FFmpeg pads them.
struct PalettePicture {
  PalettePicture(int width, int height) { Reshape(width, height); }

  void Reshape(int width, int height) {
    stride = width + 11;
    bytes.assign(static_cast<std::size_t>(stride * height), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    frame.format = AV_PIX_FMT_PAL8;
    frame.width = width;
    frame.height = height;
    frame.data[0] = bytes.data();
    frame.linesize[0] = stride;
    frame.data[1] = reinterpret_cast<std::uint8_t*>(palette.data());
  }
  std::uint8_t& At(int x, int y) { return bytes[static_cast<std::size_t>(y * stride + x)]; }
  Bitmap Whole() const {
    Bitmap picture;
    EXPECT_TRUE(ConvertPackedPicture(frame, picture));
    return picture;
  }

  int stride = 0;
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint32_t> palette = [] {
    std::vector<std::uint32_t> entries(256);
    for (std::uint32_t i = 0; i < 256; ++i) entries[i] = i * 0x010307u;  // alpha left at zero, as old files do
    return entries;
  }();
  AVFrame frame{};
};

// Pictures that change a little or a lot, into two followed bitmaps and one
// of unknown contents, each checked against a whole conversion: a group left
// stale, a bit on the wrong pixel or a palette kept too long shows. Widths
// end inside a group, inside a compared run, at and past a word of bits.
TEST(PalettePictureUpdater, EveryPictureIsWhatAWholeConversionGives) {
  for (const int width : {37, 64, 512, 600}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    const int height = 5;
    PalettePicture source(width, height);
    const std::vector<std::uint8_t> first = source.bytes;
    std::mt19937 random(7);
    const auto scatter = [&](int count) {
      for (int i = 0; i < count; ++i) {
        source.At(static_cast<int>(random() % static_cast<unsigned>(width)),
                  static_cast<int>(random() % static_cast<unsigned>(height))) ^=
            static_cast<std::uint8_t>(random() | 1);
      }
    };
    struct Step {
      const char* what;
      std::function<void()> change;
      int kept;  // 0 and 1 follow `a` and `b`; -1 is `other`
    };
    PalettePictureUpdater updater;
    Bitmap a;
    Bitmap b;
    Bitmap other;
    const std::vector<Step> steps = {
        {"first picture", [] {}, 0},
        {"only the last pixel", [&] { ++source.At(width - 1, height - 1); }, 0},
        {"only the first pixel, into a new bitmap", [&] { ++source.At(0, 0); }, 1},
        {"a few pixels", [&] { scatter(6); }, 0},
        {"changes since its last picture, two ago", [&] { scatter(3); }, 1},
        {"unchanged", [] {}, 1},
        {"one palette entry", [&] { source.palette[source.At(width / 2, 2)] ^= 0x00FF00u; }, 0},
        {"the other after the new palette", [&] { scatter(2); }, 1},
        {"back to the first picture", [&] { source.bytes = first; }, 0},
        {"a bitmap of unknown contents", [&] { scatter(4); }, -1},
        {"every pixel", [&] { scatter(width * height * 2); }, 1},
        {"the followed one again", [&] { scatter(1); }, 0},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.change();
      Bitmap& picture = step.kept == 0 ? a : step.kept == 1 ? b : other;
      ASSERT_TRUE(updater.Convert(source.frame, picture, step.kept));
      ASSERT_TRUE(picture == source.Whole());
    }

    // What the caller does to its bitmap between pictures.
    a.Resize(width + 1, height);  // resized: its pixels moved
    ++source.At(1, 1);
    ASSERT_TRUE(updater.Convert(source.frame, a, 0));
    EXPECT_TRUE(a == source.Whole());
    a.Fill({0, 0, width, height}, 0xFF123456u);  // drawn over, then said so
    updater.Forget(0);
    ASSERT_TRUE(updater.Convert(source.frame, a, 0));
    EXPECT_TRUE(a == source.Whole());
    source.Reshape(width + 8, height + 1);  // a new size
    ASSERT_TRUE(updater.Convert(source.frame, b, 1));
    EXPECT_TRUE(b == source.Whole());
    ++source.At(width + 7, height);
    ASSERT_TRUE(updater.Convert(source.frame, b, 1));
    EXPECT_TRUE(b == source.Whole());
  }
}

TEST(PalettePictureUpdater, OtherFormatsAreLeftAndTheirBitmapForgotten) {
  PalettePicture source(40, 4);
  PalettePictureUpdater updater;
  Bitmap picture;
  ASSERT_TRUE(updater.Convert(source.frame, picture, 0));
  AVFrame rgb = source.frame;
  rgb.format = AV_PIX_FMT_RGB24;
  EXPECT_FALSE(updater.Convert(rgb, picture, 0));
  picture.Fill(picture.Bounds(), 0xFF00FF00u);  // what another converter wrote
  ++source.At(3, 3);
  ASSERT_TRUE(updater.Convert(source.frame, picture, 0));
  EXPECT_TRUE(picture == source.Whole());
}

}  // namespace
}  // namespace selvarune
