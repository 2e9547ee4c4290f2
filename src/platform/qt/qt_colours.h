#pragma once
// The window system's colour references (red in the low byte, then green, then
// blue) as Qt colours and back.

#include <QColor>
#include <cstdint>

namespace selvarune {

QColor ToQColor(std::int32_t colourReference);
std::int32_t ToColourReference(const QColor& colour);

}  // namespace selvarune
