#pragma once
// Cursors as CSS cursors of the canvas: the standard arrow, and the program's
// own cursor images (the desktop's, compiled in) as SVG pictures.

#include <string>

#include "platform/cursors.h"

namespace selvarune {

// The CSS cursor of image `number` (1 to 51); "default" for one that is not there.
std::string CssCursor(int number);

class WebCursors : public Cursors {
 public:
  bool Load(int number) override;
  void Select(int number) override;
};

}  // namespace selvarune
