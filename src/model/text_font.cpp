/*
 * Turns an entry's font record into the drawing font, with its height in pixels and its style bits
 * split out.
 */
#include "model/text_font.h"

namespace selvarune {

TextFont TextFontOf(const Font* font, int pixelsPerInch) {
  TextFont text;
  if (font == nullptr) return text;
  text.faceName = font->faceName.Str();
  text.height = font->height;
  // Points to pixels, rounded by the added half of 72: size 10 at 96 gives -13.
  if (text.height == 0) text.height = -(font->size * pixelsPerInch + 36) / 72;
  text.colour = font->colour;
  text.bold = (font->style & kFontBold) != 0;
  text.italic = (font->style & kFontItalic) != 0;
  text.underline = (font->style & kFontUnderline) != 0;
  text.strikeOut = (font->style & kFontStrikeOut) != 0;
  return text;
}

}  // namespace selvarune
