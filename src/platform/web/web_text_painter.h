#pragma once
// Text drawn by the browser with the same faces as the desktop (the export
// ships them as web fonts), blended into the picture in the text's colour.

#include <string>

#include "platform/fonts.h"

namespace selvarune {

// The CSS font of a Windows face: "bold italic 13px 'Liberation Sans', sans-serif".
std::string CssFont(const TextFont& font);

class WebTextPainter : public TextPainter {
 public:
  Rect Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) override;
};

}  // namespace selvarune
