#pragma once
// Text drawn by the browser with the same faces and sizes as the desktop (the
// export ships them as web fonts) and, as there, without smoothing: each pixel
// the glyphs cover at least half takes the text's colour.

#include <string>

#include "platform/fonts.h"

namespace selvarune {

// The CSS font of a Windows face at `pixels` to the em:
// "bold italic 13px 'Liberation Sans', sans-serif".
std::string CssFont(const TextFont& font, int pixels);

class WebTextPainter : public TextPainter {
 public:
  Rect Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) override;
};

}  // namespace selvarune
