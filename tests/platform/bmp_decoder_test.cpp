#include "platform/desktop/bmp_decoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/bmp_writer.h"

namespace selvarune {
namespace {

using testing::BmpLayout;
using testing::WriteBmp;

constexpr int kWidth = 5;  // odd, so rows carry padding
constexpr int kHeight = 3;

Pixel Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return kBlack | r << 16 | g << 8 | b; }
std::uint32_t Scale(std::uint32_t v, std::uint32_t max) {
  return static_cast<std::uint32_t>(std::lround(v * 255.0 / max));
}

std::vector<Pixel> Palette(int count) {
  std::vector<Pixel> p;
  for (int i = 0; i < count; ++i)
    p.push_back(Rgb((i * 16) & 0xFF, (255 - i * 16) & 0xFF, (i * 7) & 0xFF));
  return p;
}

BmpDecoding Decode(const std::string& bytes) {
  return DecodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

struct Variant {
  const char* name;
  BmpLayout layout;
  std::function<std::uint32_t(int, int)> raw;  // what the file holds at x, y
  std::function<Pixel(int, int)> colour;       // what the picture shows there
};

std::function<std::uint32_t(int, int)> IndexOf(int count) {
  return [count](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % count); };
}
std::function<Pixel(int, int)> ColourOf(int count) {
  const auto table = Palette(count);
  return [table, count](int x, int y) { return table[(x + 2 * y) % count]; };
}

std::uint32_t R5(int x, int) { return static_cast<std::uint32_t>(x * 7 % 32); }
std::uint32_t G5(int, int y) { return static_cast<std::uint32_t>(y * 9 % 32); }
std::uint32_t B5(int x, int y) { return static_cast<std::uint32_t>((x + y) * 3 % 32); }
std::uint32_t G6(int x, int y) { return static_cast<std::uint32_t>((x * 13 + y * 5) % 64); }

std::uint32_t Rgb24(int x, int y) {
  return static_cast<std::uint32_t>((x * 50) << 16 | (y * 80) << 8 | (x * 10 + y * 30));
}

BmpLayout Layout(int bits, std::uint32_t headerSize = 40) {
  BmpLayout s;
  s.width = kWidth;
  s.height = kHeight;
  s.bits = bits;
  s.headerSize = headerSize;
  return s;
}
BmpLayout WithPalette(BmpLayout s, int count) {
  s.palette = Palette(count);
  return s;
}
BmpLayout TopDown(BmpLayout s) {
  s.topDown = true;
  return s;
}
BmpLayout Fields(BmpLayout s, std::array<std::uint32_t, 3> masks, bool afterHeader) {
  s.compression = 3;
  s.masks = masks;
  s.masksAfterHeader = afterHeader;
  return s;
}

TEST(BmpDecoder, ReadsEveryVariantAuthorsHad) {
  const auto rgb555 = [](int x, int y) { return R5(x, y) << 10 | G5(x, y) << 5 | B5(x, y); };
  const auto colour555 = [](int x, int y) { return Rgb(Scale(R5(x, y), 31), Scale(G5(x, y), 31), Scale(B5(x, y), 31)); };
  const auto rgb565 = [](int x, int y) { return R5(x, y) << 11 | G6(x, y) << 5 | B5(x, y); };
  const auto colour565 = [](int x, int y) { return Rgb(Scale(R5(x, y), 31), Scale(G6(x, y), 63), Scale(B5(x, y), 31)); };
  const auto colour24 = [](int x, int y) { return kBlack | Rgb24(x, y); };
  const std::vector<Variant> variants = {
      {"1 bit", WithPalette(Layout(1), 2), IndexOf(2), ColourOf(2)},
      {"2 bits", WithPalette(Layout(2), 4), IndexOf(4), ColourOf(4)},
      {"4 bits", WithPalette(Layout(4), 16), IndexOf(16), ColourOf(16)},
      {"8 bits", WithPalette(Layout(8), 16), IndexOf(16), ColourOf(16)},
      {"8 bits top-down", TopDown(WithPalette(Layout(8), 16)), IndexOf(16), ColourOf(16)},
      {"8 bits OS/2 1.x", WithPalette(Layout(8, 12), 16), IndexOf(16), ColourOf(16)},
      {"4 bits OS/2 1.x", WithPalette(Layout(4, 12), 16), IndexOf(16), ColourOf(16)},
      {"8 bits OS/2 2.x", WithPalette(Layout(8, 64), 16), IndexOf(16), ColourOf(16)},
      {"8 bits V5", WithPalette(Layout(8, 124), 16), IndexOf(16), ColourOf(16)},
      {"16 bits 555", Layout(16), rgb555, colour555},
      {"16 bits 565 after the header", Fields(Layout(16), {0xF800, 0x07E0, 0x001F}, true), rgb565, colour565},
      {"16 bits 565 V4", Fields(Layout(16, 108), {0xF800, 0x07E0, 0x001F}, false), rgb565, colour565},
      {"24 bits", Layout(24), Rgb24, colour24},
      {"24 bits top-down", TopDown(Layout(24)), Rgb24, colour24},
      {"24 bits with a palette", WithPalette(Layout(24), 16), Rgb24, colour24},
      {"32 bits", Layout(32), [](int x, int y) { return 0xA5000000u | Rgb24(x, y); }, colour24},
      {"32 bits xBGR", Fields(Layout(32, 56), {0x0000FF, 0x00FF00, 0xFF0000}, false),
       [](int x, int y) {
         const std::uint32_t c = Rgb24(x, y);
         return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
       },
       colour24},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    const BmpDecoding d = Decode(WriteBmp(v.layout, v.raw));
    ASSERT_TRUE(d.bitmap) << d.problem;
    ASSERT_EQ(d.bitmap->Width(), kWidth);
    ASSERT_EQ(d.bitmap->Height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) EXPECT_EQ(d.bitmap->At(x, y), v.colour(x, y)) << x << "," << y;
    EXPECT_EQ(d.bitmap->palette, v.layout.palette);
  }
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

TEST(BmpDecoder, RunLengthCodesRunsAbsoluteRunsMovesAndEnds) {
  struct Case {
    const char* name;
    int bits;
    int width;
    std::string data;
    std::vector<std::vector<int>> indices;  // top row first
  };
  const std::vector<Case> cases = {
      {"RLE8", 8, 4,
       Bytes({3, 1, 0, 0,               // bottom row: three of 1, end of line
              0, 3, 2, 3, 1, 0, 0, 0,   // absolute 2 3 1 (padded), end of line
              0, 2, 2, 0, 2, 3, 0, 1}), // move right 2, two of 3, end of bitmap
       {{0, 0, 3, 3}, {2, 3, 1, 0}, {1, 1, 1, 0}}},
      {"RLE4", 4, 5,
       Bytes({5, 0x12, 0, 0,            // 1 2 1 2 1
              0, 3, 0x34, 0x50, 0, 1}), // absolute 3 4 5, end of bitmap
       {{3, 4, 5, 0, 0}, {1, 2, 1, 2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BmpLayout s = WithPalette(Layout(c.bits), 16);
    s.width = c.width;
    s.height = static_cast<int>(c.indices.size());
    s.compression = c.bits == 8 ? 1 : 2;
    s.pixelBytes = c.data;
    const BmpDecoding d = Decode(WriteBmp(s));
    ASSERT_TRUE(d.bitmap) << d.problem;
    const auto table = Palette(16);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) EXPECT_EQ(d.bitmap->At(x, y), table[c.indices[y][x]]) << x << "," << y;
  }
}

TEST(BmpDecoder, MalformedFilesGiveAReason) {
  const auto ok24 = [] { return Layout(24); };
  const auto with = [](std::function<void(BmpLayout&)> change) {
    BmpLayout s = Layout(24);
    change(s);
    return WriteBmp(s, Rgb24);
  };
  BmpLayout rle = WithPalette(Layout(8), 4);
  rle.compression = 1;
  rle.pixelBytes = Bytes({3, 1, 0, 0, 2, 2});  // no end of bitmap, data runs out
  BmpLayout rleTopDown = rle;
  rleTopDown.topDown = true;
  rleTopDown.pixelBytes = Bytes({0, 1});
  BmpLayout rleBits = rle;
  rleBits.bits = 4;
  rleBits.pixelBytes = Bytes({0, 1});
  std::string badHeader = WriteBmp(ok24(), Rgb24);
  badHeader[14] = 8;
  std::string twoPlanes = WriteBmp(ok24(), Rgb24);
  twoPlanes[26] = 2;
  const auto rleWith = [&](int bits, std::string data) {
    BmpLayout s = WithPalette(Layout(bits), 4);
    s.width = 2;
    s.height = 2;
    s.compression = bits == 8 ? 1 : 2;
    s.pixelBytes = std::move(data);
    return WriteBmp(s);
  };
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"not a bitmap", "GIF89a......................................................"},
      {"header size 8", badHeader},
      {"width 0", with([](BmpLayout& s) { s.width = 0; })},
      {"height 0", with([](BmpLayout& s) { s.height = 0; })},
      {"negative width", with([](BmpLayout& s) {
         s.width = -5;
         s.pixelBytes = std::string(64, 'x');
       })},
      {"3 bits", with([](BmpLayout& s) { s.bits = 3; })},
      {"JPEG inside", with([](BmpLayout& s) { s.compression = 4; })},
      {"bitfields on 24 bits", with([](BmpLayout& s) { s.compression = 3; })},
      {"too big", with([](BmpLayout& s) {
         s.width = 40000;
         s.pixelBytes = "x";
       })},
      {"more pixels than memory allows", with([](BmpLayout& s) {
         s.width = 30000;
         s.height = 30000;
         s.pixelBytes = "x";
       })},
      {"RLE cut short", WriteBmp(rle)},
      {"RLE top-down", WriteBmp(rleTopDown)},
      {"RLE8 on 4 bits", WriteBmp(rleBits)},
      {"two planes", twoPlanes},
      {"index beyond the palette", WriteBmp(WithPalette(Layout(8), 2), [](int x, int) { return x == 0 ? 1u : 2u; })},
      {"more colours than the bits allow", with([](BmpLayout& s) {
         s.bits = 4;
         s.palette = Palette(17);
       })},
      {"RLE8 run past the row", rleWith(8, Bytes({3, 1, 0, 1}))},
      {"RLE4 absolute run past the row", rleWith(4, Bytes({0, 3, 0x12, 0x30, 0, 1}))},
      {"RLE move past the picture", rleWith(8, Bytes({0, 2, 0, 3, 0, 1}))},
      {"RLE index beyond the palette", rleWith(8, Bytes({2, 9, 0, 1}))},
  };
  for (const auto& [name, bytes] : cases) {
    const BmpDecoding d = Decode(bytes);
    EXPECT_FALSE(d.bitmap) << name;
    EXPECT_FALSE(d.problem.empty()) << name;
  }
}

TEST(BmpDecoder, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
  for (const auto& file : {WriteBmp(WithPalette(Layout(8), 16), IndexOf(16)), WriteBmp(Layout(24), Rgb24),
                           WriteBmp(WithPalette(Layout(4, 12), 16), IndexOf(16))}) {
    for (std::size_t length = 0; length + 1 < file.size(); ++length) {
      // A copy of exactly that length, so that the sanitizers see any overread.
      const std::vector<std::uint8_t> prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
      const BmpDecoding d = DecodeBmp(prefix.data(), prefix.size());
      // Only the last row's padding may be missing.
      if (d.bitmap) EXPECT_GE(length + 3, file.size()) << length;
      else EXPECT_FALSE(d.problem.empty());
    }
  }
}

}  // namespace
}  // namespace selvarune
