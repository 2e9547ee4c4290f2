#pragma once
// Writes a bitmap as a PNG file: 8-bit RGB, deflate in stored blocks (no
// compression), so the writer needs no library.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace selvarune {

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
// Throws ArboError naming the file when it cannot be written.
void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace selvarune
