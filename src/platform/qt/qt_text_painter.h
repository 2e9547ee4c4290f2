#pragma once
// Text painting with QPainter on a QImage that shares the bitmap's memory.
// Face names map onto installed fonts through fontconfig; a negative height is
// the character height, a positive one the cell height (with its leading), as
// the window system measured fonts. Characters are painted without smoothing,
// on a transparent background.

#include "platform/fonts.h"

namespace selvarune {

class QtTextPainter : public TextPainter, public TextMeasure {
 public:
  Rect Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) override;
  Rect Box(int x, int y, std::string_view text, const TextFont& font) const override;
};

}  // namespace selvarune
