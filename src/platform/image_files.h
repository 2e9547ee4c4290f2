#pragma once
// Picture files: the Windows BMP family (1-32 bits, RLE4/RLE8, OS/2 headers,
// bottom-up and top-down, palettes), PNG, GIF and JPEG.

#include <string>

#include "platform/bitmap.h"

namespace selvarune {

class ImageFiles {
 public:
  virtual ~ImageFiles() = default;
  // Loads the file with its palette. Throws ArboError with a French text naming
  // the file when it cannot be read or is not a picture.
  virtual Bitmap Load(const std::string& path) = 0;
};

}  // namespace selvarune
