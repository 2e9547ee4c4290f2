#pragma once
// Picture files held in memory by name; other names fail as unreadable files do.

#include <map>
#include <new>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/image_files.h"

namespace selvarune::testing {

class FakeImageFiles : public ImageFiles {
 public:
  Bitmap Load(const std::string& path) override {
    loaded.push_back(path);
    if (outOfMemory) throw std::bad_alloc();
    const auto found = pictures.find(path);
    if (found == pictures.end()) throw ArboError("Impossible de lire l'image " + path);
    return found->second;
  }

  std::map<std::string, Bitmap> pictures;
  std::vector<std::string> loaded;
  bool outOfMemory = false;  // every load runs out of memory
};

}  // namespace selvarune::testing
