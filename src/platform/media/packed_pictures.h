#pragma once
// Decoded pictures in the packed and palette formats of the old codecs
// (Cinepak, Video 1, RLE, RPZA, SMC: RGB24, BGR24, RGB555, PAL8) turned into
// our opaque pixels in one pass, much faster than a general converter; other
// formats are left to one.

#include <cstddef>

#include "platform/bitmap.h"

struct AVFrame;

namespace selvarune {

// Fills `picture` (resized to the frame's size) and says true, or says false
// when the frame's format is not one of these.
bool ConvertPackedPicture(const AVFrame& frame, Bitmap& picture);

// A PAL8 frame's 256 palette entries as opaque pixels.
void OpaquePalette(const AVFrame& frame, Pixel* palette);

// Sets the alpha byte of every pixel.
void MakeOpaque(Pixel* pixels, std::size_t count);

}  // namespace selvarune
