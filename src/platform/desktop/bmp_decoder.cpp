/*
 * Decodes a bitmap held in memory into 32-bit pixels, or gives a French reason why it cannot.
 * DecodeBmp checks the signature, has ReadHeader fill one Header, reads the colour table, settles
 * where the pixels start, then hands over to DecodeRows or DecodeRunLengths. The order matters:
 * the table is found through the header, a missing pixel offset is worked out from the table's
 * length, and both pixel decoders rely on the sizes, depth and masks that ReadHeader accepted. The
 * inner steps report by a string that is empty on success.
 */
#include "platform/desktop/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace selvarune {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x
constexpr std::uint32_t kInfoHeaderSize = 40;  // Windows 3.x
constexpr std::uint32_t kOs2V2HeaderSize = 64;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6 };

// A hex escape runs on for as long as hex digits follow, so the letter after one of these must not
// be a to f.
const char* const kTruncated = "fichier tronqu\xE9";
const char* const kBadHeader = "en-t\xEAte non valide";
const char* const kBadSize = "dimensions non valides";
const char* const kUnsupported = "format de bitmap non pris en charge";
const char* const kBadPalette = "palette non valide";

// Little-endian access to the caller's bytes, which it does not own. Only Has checks bounds; the
// other calls need it, or equal arithmetic, to come first.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // Testing the offset first keeps the subtraction from wrapping. With 100 bytes, offset 98 and
  // count 4 compare 4 with 2 and fail.
  bool Has(std::size_t offset, std::size_t count) const noexcept { return offset <= size_ && count <= size_ - offset; }
  std::uint32_t U8(std::size_t at) const noexcept { return data_[at]; }
  std::uint32_t U16(std::size_t at) const noexcept { return data_[at] | data_[at + 1] << 8; }
  std::uint32_t U32(std::size_t at) const noexcept {
    // The top byte is made unsigned before its shift, since 0x80 or more moved up 24 bits would
    // not fit a signed int.
    return data_[at] | data_[at + 1] << 8 | data_[at + 2] << 16 | static_cast<std::uint32_t>(data_[at + 3]) << 24;
  }
  std::size_t Size() const noexcept { return size_; }
  const std::uint8_t* At(std::size_t at) const noexcept { return data_ + at; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// Fields that a short header leaves out keep these defaults, so a 16-byte header reads as
// uncompressed with no colour count.
struct Header {
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t coloursUsed = 0;
  std::uint32_t planes = 1;
  std::uint32_t imageSize = 0;
  bool core = false;  // OS/2 1.x: three-byte colour table entries
  bool os2 = false;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  // Absolute offset just past the header and past any masks stored after it.
  std::size_t tableStart = 0;
};

Pixel Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) noexcept { return kBlack | r << 16 | g << 8 | b; }

// Scales one masked field of any width to 0 to 255, rounded. Mask 0x7C00 gives shift 10 and max
// 31, so a field of 16 becomes (16 * 255 + 15) / 31 = 132.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    // countr_zero(0) is 32, too far to shift a 32-bit value; an absent colour keeps max 0 and
    // reads as 0.
    if (m == 0) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  std::uint32_t operator()(std::uint32_t value) const noexcept {
    if (max == 0) return 0;
    const std::uint64_t v = (value & mask) >> shift;
    return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
  }
};

// Windows 3.x to 5 and OS/2 1.x and 2.x (which may stop after any field).
bool ValidHeaderSize(std::uint32_t size) noexcept {
  return size == kCoreHeaderSize || (size >= 16 && size <= kOs2V2HeaderSize && size % 4 == 0) || size == 108 ||
         size == 124;
}

// `base` is where the file header stands: 0, or after the header of an OS/2
// bitmap array, whose first bitmap is read. Offsets count from the file's start.
std::string ReadHeader(const Reader& in, std::size_t base, Header& h) {
  const std::size_t at = base + kFileHeaderSize;
  if (!in.Has(at, 4)) return kTruncated;
  h.headerSize = in.U32(at);
  if (h.headerSize == kCoreHeaderSize) {
    if (!in.Has(at, kCoreHeaderSize)) return kTruncated;
    h.core = h.os2 = true;
    h.width = in.U16(at + 4);
    h.height = in.U16(at + 6);
    h.planes = in.U16(at + 8);
    h.bitCount = in.U16(at + 10);
  } else if (ValidHeaderSize(h.headerSize)) {
    if (!in.Has(at, h.headerSize)) return kTruncated;
    // Sizes below 40, and 44, 48, 60 and 64, count as OS/2; 52 and 56 are Windows headers with
    // masks built in. This decides how the height's sign and the higher compression numbers are
    // taken.
    h.os2 = h.headerSize < kInfoHeaderSize || (h.headerSize > kInfoHeaderSize && h.headerSize <= kOs2V2HeaderSize &&
                                               h.headerSize != 52 && h.headerSize != 56);
    h.width = static_cast<std::int32_t>(in.U32(at + 4));
    const auto height = static_cast<std::int32_t>(in.U32(at + 8));
    h.topDown = height < 0 && !h.os2;
    // Widened before negation, because -2147483648 has no positive 32-bit counterpart. For OS/2
    // headers the sign is dropped without making the rows top-down.
    h.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    h.planes = in.U16(at + 12);
    h.bitCount = in.U16(at + 14);
    // Each optional field is read only when the header reaches its end: the colour count at offset
    // 32 needs 36 bytes.
    if (h.headerSize >= 20) h.compression = in.U32(at + 16);
    if (h.headerSize >= 24) h.imageSize = in.U32(at + 20);
    if (h.headerSize >= 36) h.coloursUsed = in.U32(at + 32);
    if (h.os2 && h.compression > kRle4) return kUnsupported;  // Huffman 1D, RLE24
  } else {
    return kBadHeader;
  }
  h.tableStart = at + h.headerSize;
  if (h.compression == kBitfields || h.compression == kAlphaBitfields) {
    // Larger headers hold the masks at offset 40. Otherwise they follow the header, and the colour
    // table moves on by 12 bytes, or 16 when a fourth mask, left unread, is there too.
    if (h.headerSize >= 52) {
      h.masks = {in.U32(at + 40), in.U32(at + 44), in.U32(at + 48)};
    } else {
      const std::size_t count = h.compression == kAlphaBitfields ? 4 : 3;
      if (!in.Has(h.tableStart, 4 * count)) return kTruncated;
      h.masks = {in.U32(h.tableStart), in.U32(h.tableStart + 4), in.U32(h.tableStart + 8)};
      h.tableStart += 4 * count;
    }
  } else if (h.bitCount == 16) {
    h.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (h.bitCount == 32) {
    h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  // The file's and the pixels' sizes in the headers are often wrong: what the
  // file holds is read, whatever they say.
  if (h.planes != 1) return kBadHeader;
  // Testing the depth first also bounds the shift. At 4 bits, 16 colours pass and 17 are refused.
  if (h.bitCount <= 8 && h.coloursUsed > (1u << h.bitCount)) return kBadPalette;
  if (h.width <= 0 || h.height <= 0) return kBadSize;
  if (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height) > kMaxBmpPixels)
    return TooBigText(h.width, h.height);
  switch (h.compression) {
    case kRgb:
      if (h.bitCount != 1 && h.bitCount != 2 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 &&
          h.bitCount != 24 && h.bitCount != 32)
        return kUnsupported;
      break;
    case kRle8:
    case kRle4:
      // Run codes must match their depth, and top-down is refused because DecodeRunLengths always
      // fills from the bottom row up.
      if (h.bitCount != (h.compression == kRle8 ? 8u : 4u) || h.topDown) return kUnsupported;
      break;
    case kBitfields:
    case kAlphaBitfields:
      if (h.bitCount != 16 && h.bitCount != 32) return kUnsupported;
      break;
    default: return kUnsupported;
  }
  return {};
}

// The colour table, as much of it as the header announces and the file holds
// before the pixels.
std::vector<Pixel> ReadColourTable(const Reader& in, const Header& h, std::size_t pixelsAt, std::string& problem) {
  std::uint64_t count = h.coloursUsed;
  // Zero means a full table at these depths, 16 entries for 4 bits. Above 8 bits the table is
  // optional, so zero stays zero and one that does not fit is dropped without a problem.
  if (h.bitCount <= 8 && count == 0) count = std::uint64_t{1} << h.bitCount;
  count = std::min<std::uint64_t>(count, 256);
  const std::size_t entry = h.core ? 3 : 4;
  // The table stops where the pixels begin: 40 bytes between them leave room for 10 four-byte
  // entries, even if 16 were announced. An unknown start comes in as the largest size_t, which
  // cuts nothing.
  if (pixelsAt >= h.tableStart) count = std::min<std::uint64_t>(count, (pixelsAt - h.tableStart) / entry);
  std::vector<Pixel> table;
  if (!in.Has(h.tableStart, count * entry)) {
    if (h.bitCount <= 8) problem = kTruncated;
    return table;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = h.tableStart + i * entry;
    // Entries are stored blue, green, red; the fourth byte, where there is one, is ignored.
    table.push_back(Rgb(in.U8(at + 2), in.U8(at + 1), in.U8(at)));
  }
  return table;
}

std::uint64_t Stride(const Header& h) noexcept {
  // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32 * 4
  // gives 32 bytes.
  return (static_cast<std::uint64_t>(h.width) * h.bitCount + 31) / 32 * 4;
}

// Uncompressed rows, as many whole pixels as the file holds; the pixels of a
// file cut short stay black.
std::string DecodeRows(const Reader& in, const Header& h, std::size_t pixelsAt, const std::vector<Pixel>& table,
                       Bitmap& out) {
  const std::uint64_t stride = Stride(h);
  const std::uint64_t height = static_cast<std::uint64_t>(h.height);
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
  // Cannot wrap: DecodeBmp has already checked that pixelsAt lies within the file.
  const std::uint64_t held = in.Size() - pixelsAt;
  for (std::uint64_t r = 0; r < height && r * stride < held; ++r) {
    const std::uint8_t* src = in.At(pixelsAt + r * stride);
    const std::uint64_t bytes = std::min(stride, held - r * stride);
    // A row cut short gives only its whole pixels: 7 bytes left at 24 bits hold 56 / 24 = 2.
    const int width = static_cast<int>(std::min<std::uint64_t>(h.width, bytes * 8 / h.bitCount));
    Pixel* row = out.Row(static_cast<int>(h.topDown ? r : height - 1 - r));
    switch (h.bitCount) {
      case 1:
      case 2:
      case 4:
      case 8: {
        const unsigned bits = h.bitCount;
        const unsigned perByte = 8 / bits;
        const unsigned mask = (1u << bits) - 1;
        for (int x = 0; x < width; ++x) {
          // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0.
          const unsigned shift = 8 - bits * (x % perByte + 1);
          const unsigned index = (src[x / perByte] >> shift) & mask;
          // The table may be shorter than the depth allows, so an index can miss it; one such
          // index gives up the whole picture.
          if (index >= table.size()) return kBadPalette;
          row[x] = table[index];
        }
        break;
      }
      case 16:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = src[2 * x] | src[2 * x + 1] << 8;
          row[x] = Rgb(red(v), green(v), blue(v));
        }
        break;
      case 24:
        for (int x = 0; x < width; ++x) row[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      // Only 32 bits gets here, since ReadHeader refuses other depths. The top byte counts only
      // where a mask covers it.
      default:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = src[4 * x] | src[4 * x + 1] << 8 | src[4 * x + 2] << 16 |
                                  static_cast<std::uint32_t>(src[4 * x + 3]) << 24;
          row[x] = Rgb(red(v), green(v), blue(v));
        }
        break;
    }
  }
  return {};
}

// RLE8 and RLE4: runs, absolute runs, end of line, end of bitmap and moves.
// Pixels that no code sets keep colour index 0. As common decoders do, what a
// code puts beyond the end of its row is dropped, a move beyond the last row
// ends the picture, and the pixels after data cut short stay black.
std::string DecodeRunLengths(const Reader& in, const Header& h, std::size_t pixelsAt, const std::vector<Pixel>& table,
                             Bitmap& out) {
  const bool four = h.compression == kRle4;
  const std::int64_t width = h.width;
  const std::int64_t height = h.height;
  // Indices are gathered first and coloured at the end, so pixels passed over by a move or an
  // early end of line keep 0. Row 0 here is the bottom row.
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height), 0);
  std::size_t pos = pixelsAt;
  std::int64_t x = 0, y = 0;
  bool cutShort = false;
  // x counts on past the width without storing, so a long run cannot spill into the next row. The
  // loop tests y before each code, which keeps the row in range.
  const auto put = [&](std::uint8_t index) {
    if (x < width) indices[static_cast<std::size_t>(y * width + x)] = index;
    ++x;
  };
  while (y < height) {
    if (!in.Has(pos, 2)) {
      cutShort = true;
      break;
    }
    const std::uint32_t count = in.U8(pos), value = in.U8(pos + 1);
    pos += 2;
    if (count > 0) {
      // An RLE4 run alternates the two halves of its byte, high half first: count 5 with 0x3A
      // gives 3, A, 3, A, 3.
      for (std::uint32_t i = 0; i < count; ++i)
        put(static_cast<std::uint8_t>(four ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value));
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (!in.Has(pos, 2)) {
        cutShort = true;
        break;
      }
      x = std::min(x + static_cast<std::int64_t>(in.U8(pos)), width);
      y += in.U8(pos + 1);
      pos += 2;
    } else {
      // An absolute run: `value`, here 3 or more, counts pixels, and the data is padded to an even
      // length. Five RLE4 pixels fill 3 bytes and take up 4.
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      const std::size_t padded = (bytes + 1) / 2 * 2;
      const std::size_t present = in.Has(pos, 0) ? std::min(bytes, in.Size() - pos) : 0;
      const std::uint32_t shown = static_cast<std::uint32_t>(four ? std::min<std::size_t>(value, 2 * present)
                                                                  : std::min<std::size_t>(value, present));
      for (std::uint32_t i = 0; i < shown; ++i) {
        const std::uint32_t byte = in.U8(pos + (four ? i / 2 : i));
        put(static_cast<std::uint8_t>(four ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte));
      }
      if (shown < value) {
        cutShort = true;
        break;
      }
      // This may step past the end when only the padding byte is absent; the check at the top of
      // the loop then stops the decoding.
      pos += padded;
    }
  }
  // After an end-of-bitmap code cutShort is still false, so the rest of the picture takes the
  // table's first colour instead of staying black.
  for (std::int64_t r = 0; r < height; ++r) {
    Pixel* line = out.Row(static_cast<int>(height - 1 - r));
    const std::uint8_t* src = indices.data() + r * width;
    // Past where data cut short stopped, nothing was ever said: black.
    const std::int64_t known = !cutShort || r < y ? width : r == y ? std::min(x, width) : 0;
    for (std::int64_t col = 0; col < known; ++col) {
      if (src[col] >= table.size()) return kBadPalette;
      line[col] = table[src[col]];
    }
  }
  return {};
}

}  // namespace

std::string TooBigText(std::int64_t width, std::int64_t height) {
  return "image trop grande (" + std::to_string(width) + " \xD7 " + std::to_string(height) + " pixels)";
}

bool LooksLikeBmp(const std::uint8_t* data, std::size_t size) noexcept {
  return size >= 2 && data[0] == 'B' && (data[1] == 'M' || data[1] == 'A');
}

// On return either the bitmap is set or the problem is non-empty, never both.
BmpDecoding DecodeBmp(const std::uint8_t* data, std::size_t size) {
  BmpDecoding result;
  const Reader in(data, size);
  if (!LooksLikeBmp(data, size)) {
    result.problem = kBadHeader;
    return result;
  }
  // The first bitmap's own file header follows the 14-byte array header, so the header reads shift
  // by that much, while the pixel offset does not.
  const std::size_t base = data[1] == 'A' ? kFileHeaderSize : 0;  // an OS/2 bitmap array
  if (!in.Has(0, base + kFileHeaderSize)) {
    result.problem = kTruncated;
    return result;
  }
  if (base != 0 && !(in.U8(base) == 'B' && in.U8(base + 1) == 'M')) {
    result.problem = kUnsupported;
    return result;
  }
  Header h;
  result.problem = ReadHeader(in, base, h);
  if (!result.problem.empty()) return result;

  // Where the pixels start: the file header says, unless it points into the
  // headers (some writers leave it 0).
  std::size_t pixelsAt = in.U32(base + 10);
  std::string problem;
  // From here 0 means unknown, and the start is set after the table once its length is known.
  if (pixelsAt < h.tableStart) pixelsAt = 0;
  std::vector<Pixel> table = ReadColourTable(in, h, pixelsAt == 0 ? static_cast<std::size_t>(-1) : pixelsAt, problem);
  if (!problem.empty()) {
    result.problem = problem;
    return result;
  }
  // Counts the entries really read: a 16-colour file with a 40-byte header gives 14 + 40 + 16 * 4
  // = 118.
  if (pixelsAt == 0) pixelsAt = h.tableStart + table.size() * (h.core ? 3 : 4);

  const bool runLengths = h.compression == kRle8 || h.compression == kRle4;
  // A file that stops before its first pixel holds nothing to show.
  const std::uint64_t firstPixel = runLengths ? 2 : (h.bitCount + 7) / 8;
  // Run lengths need one two-byte code, other formats the bytes of one pixel: 1 for 1 bit, 3 for
  // 24 bits.
  if (!in.Has(pixelsAt, firstPixel)) {
    result.problem = kTruncated;
    return result;
  }
  // Both casts fit, as ReadHeader held width times height to kMaxBmpPixels with neither below 1.
  Bitmap bitmap(static_cast<int>(h.width), static_cast<int>(h.height));
  problem = runLengths ? DecodeRunLengths(in, h, pixelsAt, table, bitmap) : DecodeRows(in, h, pixelsAt, table, bitmap);
  if (!problem.empty()) {
    result.problem = problem;
    return result;
  }
  // Moved only now, because the decoders look colours up in the table.
  bitmap.palette = std::move(table);
  result.bitmap = std::move(bitmap);
  return result;
}

}  // namespace selvarune
