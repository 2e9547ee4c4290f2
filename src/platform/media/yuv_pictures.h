#pragma once
// Planar YUV 4:2:0 and 4:2:2 pictures (Motion JPEG, MPEG) turned into our
// pixels with the arithmetic of libswscale's own x86 converter, so that the
// pixels are the ones libswscale gives, in half its time with AVX2; every
// column is converted, where libswscale's rows stop short of some widths.
// Other formats, odd heights (which libswscale scales instead) and, on
// machines without AVX2, the widths libswscale converts whole are left to it.

#include "platform/bitmap.h"

struct AVFrame;

namespace selvarune {

// Fills `picture` (resized to the frame's size) and says true, or says false
// when the frame is not one of these. The JPEG formats' samples span 0-255,
// the others' 16-235.
bool ConvertYuvPicture(const AVFrame& frame, Bitmap& picture);

}  // namespace selvarune
