#pragma once
// A decoder for the Windows bitmap family as authors had it: 1, 2, 4, 8, 16
// (555 and bitfields such as 565), 24 and 32 bits per pixel, RLE4 and RLE8,
// bottom-up and top-down rows, Windows headers of every version and OS/2 1.x
// and 2.x headers (and the first bitmap of an OS/2 bitmap array), with the
// colour table kept as the bitmap's palette.
// Malformed or truncated input gives a reason, never a crash; it reads only
// the bytes it is given.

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

// The largest picture we accept, in pixels.
constexpr std::uint64_t kMaxBmpPixels = std::uint64_t{1} << 25;

}  // namespace selvarune
