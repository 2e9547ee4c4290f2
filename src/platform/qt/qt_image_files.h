#pragma once
// Picture files: Windows bitmaps through our own decoder (every variant authors
// had, palette kept), PNG, GIF and JPEG through Qt's image readers.

#include <QCoreApplication>
#include <string>

#include "platform/image_files.h"

namespace selvarune {

class QtImageFiles : public ImageFiles {
  Q_DECLARE_TR_FUNCTIONS(QtImageFiles)

 public:
  // `path` is a UTF-8 path on disk. Throws ArboError naming the file when it
  // cannot be read or is not a picture.
  Bitmap Load(const std::string& path) override;
};

// The same for bytes already read; `name` is what the error names.
Bitmap DecodeImage(const std::string& bytes, const std::string& name);

}  // namespace selvarune
