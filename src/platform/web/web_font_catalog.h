#pragma once
// The faces a page has: the five Windows faces, which the export ships as web
// fonts of the families the desktop maps them to.

#include <string_view>

#include "platform/fonts.h"

namespace selvarune {

class WebFontCatalog : public FontCatalog {
 public:
  bool IsInstalled(std::string_view faceName) const override {
    for (const std::string_view face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "System"})
      if (faceName == face) return true;
    return false;
  }
};

}  // namespace selvarune
