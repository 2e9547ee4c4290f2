/*
 * Turns the program's bitmaps and fonts into Qt objects that stand on their own.
 */
#include "dialogs/qt_conversions.h"

#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_windows1252.h"

namespace selvarune {

QImage ToQImage(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  const QImage view(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                    QImage::Format_RGB32);
  // The view only borrows the bitmap's pixels; the copy may outlive them.
  return view.copy();
}

QFont ToQFont(const Font& font) {
  QFont qfont(QStringFrom1252(font.faceName.View()));
  // Heights -13 and 13 both give 13 pixels; 0 becomes 1, as Qt refuses sizes below 1.
  qfont.setPixelSize(std::max(1, std::abs(static_cast<int>(font.height))));
  qfont.setBold((font.style & kFontBold) != 0);
  qfont.setItalic((font.style & kFontItalic) != 0);
  qfont.setUnderline((font.style & kFontUnderline) != 0);
  qfont.setStrikeOut((font.style & kFontStrikeOut) != 0);
  return qfont;
}

}  // namespace selvarune
