#pragma once
// Our bitmaps and fonts as Qt images and fonts.

#include <QColor>
#include <QFont>
#include <QImage>

#include "model/arbo.h"
#include "platform/bitmap.h"

namespace selvarune {

QImage ToQImage(const Bitmap& bitmap);  // a deep copy
QFont ToQFont(const Font& font);
QColor ToQColor(std::int32_t colourReference);  // red in the low byte
std::int32_t ToColourReference(const QColor& colour);

}  // namespace selvarune
