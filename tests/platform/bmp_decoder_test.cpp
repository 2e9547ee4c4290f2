/*
 * Decodes bitmaps built in memory and compares them pixel by pixel with colours worked out here,
 * apart from the decoder. A BmpLayout describes the header, palette and pixels, WriteBmp turns it
 * into bytes, and Decode hands those to DecodeBmp. The result has either a bitmap or a problem
 * text. The tests go from sound files of many kinds through run-length codes to files that are
 * malformed, too large, lying about their sizes or cut short.
 */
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

// Starting from kBlack gives the result the same bits above the three colour bytes as the
// decoder's own pixels have.
Pixel Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return kBlack | r << 16 | g << 8 | b; }
// Spreads a 5-bit or 6-bit level over 0 to 255, rounded to the nearest: 16 of 31 gives 131.6, so
// 132. Merely shifting the bits would give 128.
std::uint32_t Scale(std::uint32_t v, std::uint32_t max) {
  return static_cast<std::uint32_t>(std::lround(v * 255.0 / max));
}

// Entry 0 is pure green, not black. The run-length tests need this to tell a skipped pixel, which
// has index 0, from one the file never held, which is black.
std::vector<Pixel> Palette(int count) {
  std::vector<Pixel> p;
  for (int i = 0; i < count; ++i) p.push_back(Rgb((i * 16) & 0xFF, (255 - i * 16) & 0xFF, (i * 7) & 0xFF));
  return p;
}

BmpDecoding Decode(const std::string& bytes) {
  return DecodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// One way of storing the test picture. The two functions describe the same pixel from both sides,
// so the expected colour does not come from the decoder.
struct Variant {
  const char* name;
  BmpLayout layout;
  std::function<std::uint32_t(int, int)> raw;  // what the file holds at x, y
  std::function<Pixel(int, int)> colour;       // what the picture shows there
};

// Must use the same formula as ColourOf, or the expected colours would belong to other pixels.
// With 16 colours the pixel at x = 4, y = 2 has index 8; with 2 colours it has index 0.
std::function<std::uint32_t(int, int)> IndexOf(int count) {
  return [count](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % count); };
}
std::function<Pixel(int, int)> ColourOf(int count) {
  const auto table = Palette(count);
  // The palette is captured by value because the function outlives this call.
  return [table, count](int x, int y) { return table[(x + 2 * y) % count]; };
}

// The channels change differently along x and y, so swapped channels or axes show up. At 5 by 3
// pixels the largest values are 28, 18, 18 and, for the 6-bit green, 62, so none of them wraps.
std::uint32_t R5(int x, int) { return static_cast<std::uint32_t>(x * 7 % 32); }
std::uint32_t G5(int, int y) { return static_cast<std::uint32_t>(y * 9 % 32); }
std::uint32_t B5(int x, int y) { return static_cast<std::uint32_t>((x + y) * 3 % 32); }
std::uint32_t G6(int x, int y) { return static_cast<std::uint32_t>((x * 13 + y * 5) % 64); }

std::uint32_t Rgb24(int x, int y) {
  // The largest channel values are 200, 160 and 100; each fits in its byte and does not spill into
  // the next.
  return static_cast<std::uint32_t>((x * 50) << 16 | (y * 80) << 8 | (x * 10 + y * 30));
}

// The size of the information header tells the decoder which variant it has. 40 is the common
// Windows one, and the variants below also use 12, 56, 64, 108 and 124.
BmpLayout Layout(int bits, std::uint32_t headerSize = 40) {
  BmpLayout s;
  s.width = kWidth;
  s.height = kHeight;
  s.bits = bits;
  s.headerSize = headerSize;
  return s;
}
// This helper and the next two take the layout by value and return it changed, so that they can be
// nested in the tables.
BmpLayout WithPalette(BmpLayout s, int count) {
  s.palette = Palette(count);
  return s;
}
BmpLayout TopDown(BmpLayout s) {
  s.topDown = true;
  return s;
}
// Compression 3 means that masks say where red, green and blue lie, in that order. They either
// follow a 40-byte header or are fields of a longer one.
BmpLayout Fields(BmpLayout s, std::array<std::uint32_t, 3> masks, bool afterHeader) {
  s.compression = 3;
  s.masks = masks;
  s.masksAfterHeader = afterHeader;
  return s;
}

TEST(BmpDecoder, ReadsEveryVariantAuthorsHad) {
  const auto rgb555 = [](int x, int y) { return R5(x, y) << 10 | G5(x, y) << 5 | B5(x, y); };
  const auto colour555 = [](int x, int y) {
    return Rgb(Scale(R5(x, y), 31), Scale(G5(x, y), 31), Scale(B5(x, y), 31));
  };
  const auto rgb565 = [](int x, int y) { return R5(x, y) << 11 | G6(x, y) << 5 | B5(x, y); };
  const auto colour565 = [](int x, int y) {
    return Rgb(Scale(R5(x, y), 31), Scale(G6(x, y), 63), Scale(B5(x, y), 31));
  };
  const auto colour24 = [](int x, int y) { return kBlack | Rgb24(x, y); };
  // Some variants carry data that must not affect the colours. The plain 32-bit pixels have A5 in
  // their top byte, which the expected colours leave out, and the palette of a 24-bit file is kept
  // with the bitmap but not used for its pixels.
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
         // The masks put red in the lowest byte, so the outer bytes change places: 0x326450 is
         // stored as 0x506432.
         const std::uint32_t c = Rgb24(x, y);
         return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
       },
       colour24},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    const BmpDecoding d = Decode(WriteBmp(v.layout, v.raw));
    // Without a bitmap the checks below would go through an empty pointer, so the test stops here
    // and prints the decoder's reason.
    ASSERT_TRUE(d.bitmap) << d.problem;
    ASSERT_EQ(d.bitmap->Width(), kWidth);
    ASSERT_EQ(d.bitmap->Height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) EXPECT_EQ(d.bitmap->At(x, y), v.colour(x, y)) << x << "," << y;
    EXPECT_EQ(d.bitmap->palette, v.layout.palette);
  }
}

// Built byte by byte, because the codes contain zeros and a plain string literal would end at the
// first one.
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
  // A pair is a count and a value. A count of 0 makes the second byte a code: 0 ends the row, 1
  // ends the bitmap, 2 moves by the two bytes that follow, and 3 or more announces that many
  // literal pixels, padded to an even number of bytes. In RLE4 a run alternates the two halves of
  // its value, so 5 and 0x12 give 1 2 1 2 1.
  const std::vector<Case> cases = {
      {"RLE8",
       8,
       4,
       Bytes({3, 1, 0, 0,                // bottom row: three of 1, end of line
              0, 3, 2, 3, 1, 0, 0, 0,    // absolute 2 3 1 (padded), end of line
              0, 2, 2, 0, 2, 3, 0, 1}),  // move right 2, two of 3, end of bitmap
       {{0, 0, 3, 3}, {2, 3, 1, 0}, {1, 1, 1, 0}}},
      {"RLE4",
       4,
       5,
       Bytes({5, 0x12, 0, 0,             // 1 2 1 2 1
              0, 3, 0x34, 0x50, 0, 1}),  // absolute 3 4 5, end of bitmap
       {{3, 4, 5, 0, 0}, {1, 2, 1, 2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BmpLayout s = WithPalette(Layout(c.bits), 16);
    s.width = c.width;
    s.height = static_cast<int>(c.indices.size());
    // Compression 1 is run-length coding for 8 bits a pixel and 2 the one for 4 bits.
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
  // Starts from a sound 24-bit layout and applies a single change, so the refusal can be traced to
  // it.
  const auto with = [](std::function<void(BmpLayout&)> change) {
    BmpLayout s = Layout(24);
    change(s);
    return WriteBmp(s, Rgb24);
  };
  BmpLayout rle = WithPalette(Layout(8), 4);
  rle.compression = 1;
  // The two copies below also get pixel bytes that hold just an end-of-bitmap code; the row order
  // or the number of bits is what must be refused.
  BmpLayout rleTopDown = rle;
  rleTopDown.topDown = true;
  rleTopDown.pixelBytes = Bytes({0, 1});
  BmpLayout rleBits = rle;
  rleBits.bits = 4;
  rleBits.pixelBytes = Bytes({0, 1});
  std::string badHeader = WriteBmp(ok24(), Rgb24);
  // The file header takes 14 bytes, so this is the low byte of the information header's size,
  // which goes from 40 to 8.
  badHeader[14] = 8;
  std::string twoPlanes = WriteBmp(ok24(), Rgb24);
  // The low byte of the number of planes, 12 bytes into the information header; a bitmap has one
  // plane.
  twoPlanes[26] = 2;
  // The palette has four entries, so the run of index 9 in the table below points past it.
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
         // The 64 bytes given here exceed the 48 that 5 by 3 pixels take at 24 bits, so a lack of
         // pixels cannot be the reason for the refusal.
         s.width = -5;
         s.pixelBytes = std::string(64, 'x');
       })},
      {"3 bits", with([](BmpLayout& s) { s.bits = 3; })},
      {"JPEG inside", with([](BmpLayout& s) { s.compression = 4; })},
      {"bitfields on 24 bits", with([](BmpLayout& s) { s.compression = 3; })},
      {"no pixel data at all", with([](BmpLayout& s) { s.pixelBytes = "\x01"; })},
      {"RLE top-down", WriteBmp(rleTopDown)},
      {"RLE8 on 4 bits", WriteBmp(rleBits)},
      {"two planes", twoPlanes},
      {"index beyond the palette", WriteBmp(WithPalette(Layout(8), 2), [](int x, int) { return x == 0 ? 1u : 2u; })},
      {"more colours than the bits allow", with([](BmpLayout& s) {
         // Four bits can name 16 colours, so the seventeenth has no index.
         s.bits = 4;
         s.palette = Palette(17);
       })},
      {"RLE index beyond the palette", rleWith(8, Bytes({2, 9, 0, 1}))},
  };
  for (const auto& [name, bytes] : cases) {
    const BmpDecoding d = Decode(bytes);
    EXPECT_FALSE(d.bitmap) << name;
    // Checks that there is a reason, not which one, so the wording can change freely.
    EXPECT_FALSE(d.problem.empty()) << name;
  }
}

// A picture larger than the budget says so with its size; one within it is
// read whatever its shape.
TEST(BmpDecoder, PicturesWithinTheMemoryBudgetAreReadLargerOnesAreTooBig) {
  const auto layout = [](int width, int height) {
    BmpLayout s = WithPalette(Layout(1), 2);
    s.width = width;
    s.height = height;
    s.pixelBytes = std::string(16, '\xFF');  // cut short: the rest is black
    return WriteBmp(s);
  };
  // Very wide but just 36 million pixels, so the limit must not be set on one side alone.
  const BmpDecoding wide = Decode(layout(40000, 900));
  ASSERT_TRUE(wide.bitmap) << wide.problem;
  EXPECT_EQ(wide.bitmap->Width(), 40000);
  // Rows are stored from the bottom up, so the 16 bytes present hold the start of the last row,
  // with index 1 throughout. The top row is missing and therefore black.
  EXPECT_EQ(wide.bitmap->At(0, 899), Palette(2)[1]);
  EXPECT_EQ(wide.bitmap->At(0, 0), kBlack);
  // The first size has 67,117,056 pixels. The second has over six thousand million, which does not
  // fit in 32 bits, so its size must be worked out in a wider type before it is compared.
  for (const auto& [width, height] : {std::pair{8193, 8192}, std::pair{0x7FFFFFFF, 3}}) {
    const BmpDecoding d = Decode(layout(width, height));
    EXPECT_FALSE(d.bitmap);
    EXPECT_EQ(d.problem,
              "image trop grande (" + std::to_string(width) + " \xD7 " + std::to_string(height) + " pixels)");
  }
}

// Run-length codes as 1990s tools wrote them: what passes the end of a row is
// dropped, a move past the last row ends the picture, data cut short leaves
// the rest black (-1 below); pixels that codes skip keep index 0.
TEST(BmpDecoder, RunLengthCodesThatOverrunShowWhatTheyHold) {
  struct Case {
    const char* name;
    int bits;
    std::string data;
    std::vector<std::vector<int>> indices;  // top row first
  };
  // An end-of-bitmap code and data that stop early differ in what they leave: index 0 in the first
  // case, black in the second. In "move past the row end" one pixel is set, the move goes 9 to the
  // right, the run of 3 falls outside the row and is dropped, and the end of line brings the next
  // code back to column 0. In "cut short inside a move" the second distance is missing, so nothing
  // is skipped and the rest is black.
  const std::vector<Case> cases = {
      {"RLE8 run past the row end", 8, Bytes({5, 1, 0, 0, 1, 2, 0, 1}), {{2, 0, 0}, {1, 1, 1}}},
      {"RLE4 run past the row end", 4, Bytes({7, 0x12, 0, 1}), {{0, 0, 0}, {1, 2, 1}}},
      {"RLE8 absolute run past the row end", 8, Bytes({0, 4, 1, 2, 3, 4, 0, 1}), {{0, 0, 0}, {1, 2, 3}}},
      {"RLE4 absolute run past the row end", 4, Bytes({0, 5, 0x12, 0x34, 0x50, 0, 0, 1}), {{0, 0, 0}, {1, 2, 3}}},
      {"move past the row end", 8, Bytes({1, 1, 0, 2, 9, 0, 2, 3, 0, 0, 1, 4, 0, 1}), {{4, 0, 0}, {1, 0, 0}}},
      {"move past the last row", 8, Bytes({2, 1, 0, 2, 0, 5, 3, 3}), {{0, 0, 0}, {1, 1, 0}}},
      {"run past the last row", 8, Bytes({3, 1, 0, 0, 3, 2, 0, 0, 3, 3, 0, 0, 3, 4}), {{2, 2, 2}, {1, 1, 1}}},
      {"cut short after a run", 8, Bytes({2, 1}), {{-1, -1, -1}, {1, 1, -1}}},
      {"cut short inside an absolute run", 8, Bytes({0, 0, 0, 3, 5}), {{5, -1, -1}, {0, 0, 0}}},
      {"cut short inside a move", 4, Bytes({1, 0x10, 0, 2, 1}), {{-1, -1, -1}, {1, -1, -1}}},
      {"no end of bitmap", 8, Bytes({3, 1, 0, 0, 3, 2, 0, 0}), {{2, 2, 2}, {1, 1, 1}}},
  };
  const auto table = Palette(16);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BmpLayout s = WithPalette(Layout(c.bits), 16);
    s.width = 3;
    s.height = 2;
    s.compression = c.bits == 8 ? 1 : 2;
    s.pixelBytes = c.data;
    const BmpDecoding d = Decode(WriteBmp(s));
    ASSERT_TRUE(d.bitmap) << d.problem;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const int index = c.indices[y][x];
        // Black is not in the palette used here, so the two outcomes cannot be confused.
        EXPECT_EQ(d.bitmap->At(x, y), index < 0 ? kBlack : table[index]) << x << "," << y;
      }
  }
}

// Goes from the highest byte down. The cast to an unsigned byte matters: where char is signed, a
// byte of 0x80 or more would otherwise fill the upper bits with ones.
std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

void PutLe32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Headers whose file size or pixel size lie do not hide the pixels.
TEST(BmpDecoder, SizesInTheHeadersThatLieAreIgnored) {
  const std::string good = WriteBmp(Layout(24), Rgb24);
  const BmpDecoding reference = Decode(good);
  ASSERT_TRUE(reference.bitmap);
  // The sizes are too small, too large or zero. A file size of 10 would end inside the headers,
  // and 70 would end within the pixels, which start at 54.
  for (const auto& [fileSize, imageSize] :
       {std::pair{10u, 0u}, std::pair{0xFFFFFFFFu, 0u}, std::pair{0u, 999999u}, std::pair{70u, 7u}}) {
    std::string lying = good;
    // Offset 2 is the file size in the file header; offset 34 is the size of the pixel data, 20
    // bytes into the information header.
    PutLe32(lying, 2, fileSize);
    PutLe32(lying, 34, imageSize);
    const BmpDecoding d = Decode(lying);
    ASSERT_TRUE(d.bitmap) << d.problem;
    EXPECT_EQ(*d.bitmap, *reference.bitmap);
  }
}

// Cut at every length: refused while not a pixel is there; after that every
// pixel whose bytes the file still holds shows, the others are black.
TEST(BmpDecoder, EveryTruncationShowsThePixelsItHoldsWithoutReadingPastTheEnd) {
  struct File {
    BmpLayout layout;
    std::string bytes;
  };
  const std::vector<File> files = {
      {WithPalette(Layout(8), 16), WriteBmp(WithPalette(Layout(8), 16), IndexOf(16))},
      {Layout(24), WriteBmp(Layout(24), Rgb24)},
      {WithPalette(Layout(4, 12), 16), WriteBmp(WithPalette(Layout(4, 12), 16), IndexOf(16))},
      {WithPalette(Layout(1), 2), WriteBmp(WithPalette(Layout(1), 2), IndexOf(2))},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.layout.bits);
    const BmpDecoding whole = Decode(file.bytes);
    ASSERT_TRUE(whole.bitmap);
    // The file header keeps the position of the first pixel byte at offset 10, after any palette.
    const std::size_t pixelsAt = Le32(file.bytes, 10);
    const int bits = file.layout.bits;
    // Rows are filled up to a multiple of 4 bytes. At 24 bits, 5 pixels take 120 bits, and (120 +
    // 31) / 32 * 4 gives 16 bytes; at 4 bits the 20 bits of a row take 4 bytes.
    const std::size_t stride = (static_cast<std::size_t>(kWidth) * bits + 31) / 32 * 4;
    for (std::size_t length = 0; length < file.bytes.size(); ++length) {
      // A copy of exactly that length, so that the sanitizers see any overread.
      const std::vector<std::uint8_t> prefix(file.bytes.begin(),
                                             file.bytes.begin() + static_cast<std::ptrdiff_t>(length));
      const BmpDecoding d = DecodeBmp(prefix.data(), prefix.size());
      // The first stored pixel needs 3 bytes at 24 bits and 1 byte at 8 bits or fewer. Below that
      // there is nothing to show.
      if (length < pixelsAt + (bits + 7) / 8) {
        EXPECT_FALSE(d.bitmap) << length;
        EXPECT_FALSE(d.problem.empty()) << length;
        continue;
      }
      ASSERT_TRUE(d.bitmap) << length << " " << d.problem;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          // The last byte this pixel needs, with the bottom row first in the file. At 24 bits, x =
          // 1 in the bottom row ends at byte (48 - 1) / 8 = 5 after the start, so it shows once
          // the file holds 6 pixel bytes. At 4 bits, x = 0 and x = 1 share byte 0 and appear
          // together.
          const std::size_t lastByte = pixelsAt + (kHeight - 1 - y) * stride + ((x + 1) * bits - 1) / 8;
          EXPECT_EQ(d.bitmap->At(x, y), lastByte < length ? whole.bitmap->At(x, y) : kBlack)
              << length << ": " << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace selvarune
