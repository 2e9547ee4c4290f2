#pragma once
// The font dialog of the Text action: face, size, bold, italic, underline,
// strike-out and colour.

#include <optional>

#include "model/arbo.h"

namespace selvarune {

class FontChooser {
 public:
  virtual ~FontChooser() = default;
  // The chosen font, or none when the author cancels.
  virtual std::optional<Font> Choose(const Font& current) = 0;
};

}  // namespace selvarune
