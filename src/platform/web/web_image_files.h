#pragma once
// Picture files in the browser: our own BMP decoder (the export turns other
// formats into BMP files under their own names).

#include "platform/image_files.h"

namespace selvarune {

class WebImageFiles : public ImageFiles {
 public:
  Bitmap Load(const std::string& path) override;
};

}  // namespace selvarune
