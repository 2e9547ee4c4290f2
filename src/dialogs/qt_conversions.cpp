#include "dialogs/qt_conversions.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/text_conversion.h"

namespace selvarune {

QImage ToQImage(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  const QImage view(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                    bitmap.Width() * 4, QImage::Format_RGB32);
  return view.copy();
}

QFont ToQFont(const Font& font) {
  QFont qfont(ToQString(font.faceName.View()));
  qfont.setPixelSize(std::max(1, std::abs(static_cast<int>(font.height))));
  qfont.setBold((font.style & kFontBold) != 0);
  qfont.setItalic((font.style & kFontItalic) != 0);
  qfont.setUnderline((font.style & kFontUnderline) != 0);
  qfont.setStrikeOut((font.style & kFontStrikeOut) != 0);
  return qfont;
}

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
