#pragma once
// Installed fonts and text painting.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace selvarune {

class FontCatalog {
 public:
  virtual ~FontCatalog() = default;
  // Whether a face of exactly that name counts as installed. The well-known
  // Windows faces count when the system maps them to a metric-compatible family.
  // The script reader asks from several threads at once.
  virtual bool IsInstalled(std::string_view faceName) const = 0;
};

struct TextFont {
  std::string faceName;     // windows-1252
  int height = -13;         // pixels; negative: character height without leading
  std::int32_t colour = 0;  // colour reference: red in the low byte
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // Draws the text's characters only (transparent background) with its top-left
  // corner at (x, y); returns the rectangle it may have changed.
  virtual Rect Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) = 0;
};

// The box a text takes when drawn, whole (not cut to any bitmap): what the
// analysis compares between a piece and its translated copy.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The rectangle TextPainter::Draw at (x, y) may change, before any clipping.
  virtual Rect Box(int x, int y, std::string_view text, const TextFont& font) const = 0;
};

}  // namespace selvarune
