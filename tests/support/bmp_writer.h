/*
 * The caller describes a picture in a BmpLayout, and WriteBmp returns the whole file as a byte
 * string, with nothing put on disk. The colour table, masks and pixels are built first as separate
 * strings, because both headers must give sizes or offsets that depend on them. Every number goes
 * through PutLe, so the bytes come out the same whatever the byte order of the machine.
 */
#pragma once
// Writes Windows bitmap files for tests: any header size, bit count and
// compression, rows bottom-up or top-down, with the raw pixel values given by
// a function (palette indices, packed 16- or 32-bit values, 0xRRGGBB for 24
// bits) or with ready-made pixel bytes (run-length data).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace selvarune::testing {

struct BmpLayout {
  int width = 1;
  int height = 1;
  int bits = 24;
  std::uint32_t headerSize = 40;  // 12: OS/2 1.x; 64: OS/2 2.x; 108, 124: V4, V5
  std::uint32_t compression = 0;
  bool topDown = false;
  bool masksAfterHeader = false;  // 40-byte header with bitfields
  std::array<std::uint32_t, 3> masks{};
  std::vector<Pixel> palette{};
  std::string pixelBytes{};  // used as is when not empty
};

// Low byte first: 0x1234 in 2 bytes gives 34 12. Bytes above the count are dropped.
inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string WriteBmp(const BmpLayout& layout, const std::function<std::uint32_t(int, int)>& value = {}) {
  std::string table;
  for (const Pixel colour : layout.palette) {
    PutLe(table, colour & 0xFFFFFF, 3);
    // The 12-byte header goes with colour entries of three bytes; the later ones need a fourth,
    // zero byte.
    if (layout.headerSize != 12) table += '\0';
  }
  std::string masks;
  if (layout.masksAfterHeader)
    for (const auto m : layout.masks) PutLe(masks, m, 4);
  std::string pixels = layout.pixelBytes;
  if (pixels.empty() && value) {
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes, and (72 + 31) /
    // 32 * 4 gives 12.
    const std::size_t stride = (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
    for (int r = 0; r < layout.height; ++r) {
      const int y = layout.topDown ? r : layout.height - 1 - r;
      std::string row;
      if (layout.bits < 8) {
        std::uint64_t acc = 0;
        int filled = 0;
        for (int x = 0; x < layout.width; ++x) {
          // The leftmost pixel takes the highest bits. With 4 bits, values 1, 2, 3 give the byte
          // 0x12, then 0x30 from the leftover step below. Bits already written stay in acc, but
          // the cast to char cuts them off.
          acc = acc << layout.bits | (value(x, y) & ((1u << layout.bits) - 1));
          filled += layout.bits;
          while (filled >= 8) {
            filled -= 8;
            row += static_cast<char>(acc >> filled);
          }
        }
        if (filled > 0) row += static_cast<char>(acc << (8 - filled));
      } else {
        for (int x = 0; x < layout.width; ++x) PutLe(row, value(x, y), layout.bits / 8);
      }
      row.resize(stride, '\0');
      pixels += row;
    }
  }
  std::string header;
  PutLe(header, layout.headerSize, 4);
  if (layout.headerSize == 12) {
    PutLe(header, layout.width, 2);
    PutLe(header, layout.height, 2);
    PutLe(header, 1, 2);
    PutLe(header, layout.bits, 2);
  } else {
    PutLe(header, static_cast<std::uint32_t>(layout.width), 4);
    // A negative height is how the format marks rows stored from the top.
    PutLe(header, static_cast<std::uint32_t>(layout.topDown ? -layout.height : layout.height), 4);
    PutLe(header, 1, 2);
    PutLe(header, layout.bits, 2);
    PutLe(header, layout.compression, 4);
    PutLe(header, pixels.size(), 4);
    PutLe(header, 2835, 4);
    PutLe(header, 2835, 4);
    PutLe(header, layout.palette.size(), 4);
    PutLe(header, 0, 4);
    // From 52 bytes on, the masks are part of the header itself, not a block after it.
    if (layout.headerSize >= 52)
      for (const auto m : layout.masks) PutLe(header, m, 4);
    header.resize(layout.headerSize, '\0');
  }
  // 14 is the size of the file header. A 40-byte header with two colours puts the pixels at 14 +
  // 40 + 8 = 62.
  const std::size_t offset = 14 + header.size() + masks.size() + table.size();
  std::string file = "BM";
  PutLe(file, offset + pixels.size(), 4);
  PutLe(file, 0, 4);
  PutLe(file, offset, 4);
  return file + header + masks + table + pixels;
}

}  // namespace selvarune::testing
