#include "platform/web/web_text_painter.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/web/web_page.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The families the desktop maps the Windows faces to, as the export ships them.
const char* FamilyOf(const std::string& face) {
  static const std::map<std::string, const char*, std::less<>> families{
      {"Arial", "'Liberation Sans', Arial, sans-serif"},
      {"Times New Roman", "'Liberation Serif', 'Times New Roman', serif"},
      {"Courier New", "'Liberation Mono', 'Courier New', monospace"},
      {"MS Sans Serif", "'DejaVu Sans', 'Liberation Sans', sans-serif"},
      {"System", "'DejaVu Sans', 'Liberation Sans', sans-serif"},
  };
  const auto found = families.find(face);
  return found != families.end() ? found->second : nullptr;
}

// As the desktop sizes a face: a negative height is the em, a positive one the
// cell (ascent plus descent), the em scaled so that the face's cell fills it.
int EmPixels(const TextFont& font) {
  const int height = font.height == 0 ? 13 : std::abs(font.height);
  if (font.height <= 0) return height;
  int width = 0;
  int cell = 0;
  page::TextCoverage("", CssFont(font, height), false, false, width, cell);
  return cell > 0 && cell != height ? std::max(1, height * height / cell) : height;
}

}  // namespace

std::string CssFont(const TextFont& font, int pixels) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  css += std::to_string(pixels) + "px ";
  const std::string face = Windows1252ToUtf8(font.faceName);
  const char* family = FamilyOf(font.faceName);
  css += family != nullptr ? std::string(family) : "'" + face + "', sans-serif";
  return css;
}

Rect WebTextPainter::Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) {
  if (text.empty()) return {};
  int width = 0;
  int height = 0;
  const std::vector<std::uint8_t> coverage = page::TextCoverage(Windows1252ToUtf8(text), CssFont(font, EmPixels(font)),
                                                                font.underline, font.strikeOut, width, height);
  // A colour reference has red in its low byte.
  const auto reference = static_cast<std::uint32_t>(font.colour);
  const Pixel colour = kBlack | ((reference & 0xFF) << 16) | (reference & 0xFF00) | ((reference >> 16) & 0xFF);
  const Rect area = Rect{x, y, x + width, y + height}.Intersect(target.Bounds());
  for (int row = area.top; row < area.bottom; ++row) {
    Pixel* line = target.Row(row);
    const std::uint8_t* cover = coverage.data() + static_cast<std::size_t>(row - y) * static_cast<std::size_t>(width);
    for (int column = area.left; column < area.right; ++column) {
      // Smoothed coverage against the desktop's unsmoothed strokes: this
      // threshold gives the closest ink (see the web player's text test).
      if (cover[column - x] >= 144) line[column] = colour;
    }
  }
  return area;
}

}  // namespace selvarune
