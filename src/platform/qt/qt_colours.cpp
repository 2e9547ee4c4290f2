/*
 * Moves each 8-bit channel between its place in the integer and Qt's colour type, so a round trip
 * keeps the low 24 bits.
 */
#include "platform/qt/qt_colours.h"

namespace selvarune {

// The top byte is ignored: 0x00FF8000 gives red 0, green 128, blue 255.
QColor ToQColor(std::int32_t colourReference) {
  const auto value = static_cast<std::uint32_t>(colourReference);
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

std::int32_t ToColourReference(const QColor& colour) {
  const auto value = static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
                     (static_cast<std::uint32_t>(colour.blue()) << 16);
  return static_cast<std::int32_t>(value);
}

}  // namespace selvarune
