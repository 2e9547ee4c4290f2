#pragma once
// The font a Text action is drawn with, from the entry's font record: the run
// draws with it and the analysis measures with it, so that both agree.

#include "model/arbo.h"
#include "platform/fonts.h"

namespace selvarune {

// `font` none: the painter's default face. A height of zero comes from the
// size in points through the display's pixels per inch.
TextFont TextFontOf(const Font* font, int pixelsPerInch);

}  // namespace selvarune
