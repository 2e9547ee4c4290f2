#pragma once
// Picture files for core tests: bitmaps registered under a path; any other
// path fails as an unreadable file does.

#include <map>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/image_files.h"

namespace selvarune::testing {

class FakeImageFiles : public ImageFiles {
 public:
  Bitmap Load(const std::string& path) override {
    loaded.push_back(path);
    const auto found = files.find(path);
    if (found == files.end()) throw ArboError("Image illisible : " + path);
    return found->second;
  }
  std::map<std::string, Bitmap> files;
  std::vector<std::string> loaded;
};

}  // namespace selvarune::testing
