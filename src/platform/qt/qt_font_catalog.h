#pragma once
// Installed fonts through fontconfig (QFontDatabase). Arial, Times New Roman,
// Courier New, MS Sans Serif and System, which arbos from Windows name, count as
// installed when the system maps them to a family of compatible metrics.

#include "platform/fonts.h"

namespace selvarune {

class QtFontCatalog : public FontCatalog {
 public:
  bool IsInstalled(std::string_view faceName) const override;
};

}  // namespace selvarune
