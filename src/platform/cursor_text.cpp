/*
 * Turns a cursor's text form into a CursorPicture in one pass over its lines, refusing the whole
 * text at the first line that is neither blank, comment, hotspot nor picture row.
 */
#include "platform/cursor_text.h"

#include <sstream>

namespace selvarune {

std::optional<CursorPicture> ReadCursorText(std::string_view text) {
  std::istringstream in{std::string(text)};
  CursorPicture picture;
  // Stays -1 when no hotspot line comes, which the range check at the end refuses.
  picture.hotX = -1;
  picture.hotY = -1;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.rfind("# ", 0) == 0) continue;  // rows hold no spaces
    if (line.rfind("hotspot ", 0) == 0) {
      std::istringstream numbers(line.substr(8));
      numbers >> picture.hotX >> picture.hotY;
      continue;
    }
    if (line.size() != CursorPicture::kSize || line.find_first_not_of(".#o") != std::string::npos) return std::nullopt;
    picture.rows.push_back(line);
  }
  constexpr int kSize = CursorPicture::kSize;
  if (picture.rows.size() != kSize || picture.hotX < 0 || picture.hotY < 0 || picture.hotX >= kSize ||
      picture.hotY >= kSize)
    return std::nullopt;
  return picture;
}

}  // namespace selvarune
