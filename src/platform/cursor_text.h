#pragma once
// The cursor images in their text form (resources/cursors): comment lines
// "# ...", "hotspot X Y", then 32 rows of 32 characters, '.' transparent, '#'
// black, 'o' white.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

struct CursorPicture {
  static constexpr int kSize = 32;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::string> rows;  // kSize rows of kSize of '.', '#', 'o'
};

// None when the text is not such an image.
std::optional<CursorPicture> ReadCursorText(std::string_view text);

}  // namespace selvarune
