#pragma once
// Our bitmaps and fonts as Qt images and fonts (colours: platform/qt/qt_colours.h).

#include <QFont>
#include <QImage>

#include "model/arbo.h"
#include "platform/bitmap.h"
#include "platform/qt/qt_colours.h"

namespace selvarune {

QImage ToQImage(const Bitmap& bitmap);  // a deep copy
QFont ToQFont(const Font& font);

}  // namespace selvarune
