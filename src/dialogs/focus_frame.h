#pragma once
// The dotted focus frame drawn over a picture by inverting pixels: drawing the
// same frame twice gives the picture back unchanged.

#include "platform/bitmap.h"

namespace selvarune {

// The frame of the rectangle between the two corners, in any order; the right
// and bottom edges are the last column and row before x2 and y2 (corners put in
// order). Clipped to the bitmap; a rectangle of zero width or height draws nothing.
void DrawFocusFrame(Bitmap& picture, int x1, int y1, int x2, int y2) noexcept;

}  // namespace selvarune
