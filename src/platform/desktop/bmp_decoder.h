#pragma once
// A decoder for the Windows bitmap family as authors had it: 1, 2, 4, 8, 16
// (555 and bitfields such as 565), 24 and 32 bits per pixel, RLE4 and RLE8,
// bottom-up and top-down rows, Windows headers of every version and OS/2 1.x
// and 2.x headers (and the first bitmap of an OS/2 bitmap array), with the
// colour table kept as the bitmap's palette.
// Files as old tools left them are shown as far as they go: a file cut short,
// run-length codes that pass the end of a row or of the picture, and file or
// pixel sizes in the headers that lie give the pixels the file holds, the
// others black. Only a file with nothing to show (bad signature or header, a
// zero or oversized picture, no pixel data) gives a reason. It never crashes
// and reads only the bytes it is given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace selvarune {

struct BmpDecoding {
  std::optional<Bitmap> bitmap;
  std::string problem;  // French, windows-1252; empty when the bitmap was read
};

// Whether the bytes begin like a bitmap file ("BM", or "BA" for an array).
bool LooksLikeBmp(const std::uint8_t* data, std::size_t size) noexcept;

BmpDecoding DecodeBmp(const std::uint8_t* data, std::size_t size);

// The memory budget of one picture: 256 MiB of 32-bit pixels (8192 x 8192, or
// any other shape of as many pixels). Larger ones are "image trop grande".
constexpr std::uint64_t kMaxBmpPixels = std::uint64_t{1} << 26;
// "image trop grande (W × H pixels)", windows-1252.
std::string TooBigText(std::int64_t width, std::int64_t height);

}  // namespace selvarune
