/*
 * Turns a cursor image kept as text into a CSS cursor value: an inline SVG data URL, the hot spot,
 * and the default arrow as fallback. Loading just tests that the image text can be read and keeps
 * nothing, so selecting reads it again and builds the string anew.
 */
#include "platform/web/web_cursors.h"

#include "platform/cursor_text.h"
#include "platform/web/web_page.h"

namespace selvarune {

std::string_view CursorImageText(int number);  // cursor_images.cpp, generated

std::string CssCursor(int number) {
  const auto picture = ReadCursorText(CursorImageText(number));
  if (!picture) return "default";
  // One rectangle per run of a colour; '#' and '<' written %23 and %3C in the URL.
  std::string svg = "%3Csvg xmlns='http://www.w3.org/2000/svg' width='32' height='32' shape-rendering='crispEdges'>";
  for (int y = 0; y < CursorPicture::kSize; ++y) {
    const std::string& row = picture->rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < CursorPicture::kSize;) {
      const char c = row[static_cast<std::size_t>(x)];
      // Finds the end of the run of equal characters. In a row starting "..##oo", the dots draw
      // nothing and stay transparent, then come a black rectangle at x 2 and a white one at x 4,
      // each 2 wide.
      int end = x + 1;
      while (end < CursorPicture::kSize && row[static_cast<std::size_t>(end)] == c) ++end;
      if (c != '.') {
        svg += "%3Crect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(end - x) +
               "' height='1' fill='" + (c == '#' ? "black" : "white") + "'/>";
      }
      x = end;
    }
  }
  svg += "%3C/svg>";
  return "url(\"data:image/svg+xml," + svg + "\") " + std::to_string(picture->hotX) + " " +
         std::to_string(picture->hotY) + ", default";
}

bool WebCursors::Load(int number) { return ReadCursorText(CursorImageText(number)).has_value(); }

void WebCursors::Select(int number) { page::SetCursor(number == 0 ? "default" : CssCursor(number)); }

}  // namespace selvarune
