/*
 * Turns a bitmap into PNG bytes in memory, then writes them out in one go. EncodePng lays out the
 * raw scan lines, wraps them in a zlib stream and frames header, data and end mark with PutChunk,
 * which adds length and checksum. The two checksums cover different bytes: Adler-32 the raw scan
 * lines, CRC-32 each chunk as stored.
 */
#include "platform/headless/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/errors.h"

namespace selvarune {
namespace {

// Table-driven CRC-32, low bit first. The value is complemented on entry and exit, so passing an
// earlier result as crc continues that checksum over more data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC also covers the four type bytes, hence start is
// taken after the length.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  const auto width = static_cast<std::uint32_t>(bitmap.Width());
  const auto height = static_cast<std::uint32_t>(bitmap.Height());
  // Raw scan lines: filter byte 0, then R, G, B.
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    const Pixel* row = bitmap.Row(static_cast<int>(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      raw.push_back(static_cast<std::uint8_t>(row[x] >> 16));
      raw.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      raw.push_back(static_cast<std::uint8_t>(row[x]));
    }
  }
  // zlib stream of stored blocks of at most 65535 bytes.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t offset = 0;
  // The body runs at least once, so even empty raw data gets the final block the stream needs.
  // 70000 bytes become a block of 65535 and a last one of 4465.
  do {
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - offset);
    const bool last = offset + size == raw.size();
    z.push_back(last ? 1 : 0);
    // Length, then its complement, both low byte first, unlike PNG's own numbers: 4465 (0x1171) is
    // written 71 11 8E EE.
    z.push_back(static_cast<std::uint8_t>(size));
    z.push_back(static_cast<std::uint8_t>(size >> 8));
    z.push_back(static_cast<std::uint8_t>(~size));
    z.push_back(static_cast<std::uint8_t>(~size >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
             raw.begin() + static_cast<std::ptrdiff_t>(offset + size));
    offset += size;
  } while (offset < raw.size());
  // Adler-32: a starts at 1 and sums the bytes, b sums the successive values of a, and b goes in
  // the high half.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBig32(header, width);
  PutBig32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  return png;
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  const std::vector<std::uint8_t> png = EncodePng(bitmap);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  // Checked after close, so a failure to open, write or flush shows here. The literal is split
  // because the c that follows would be read as another hex digit of \xE9.
  if (!out)
    throw ArboError(
        "Impossible d'\xE9"
        "crire le fichier " +
        path);
}

}  // namespace selvarune
