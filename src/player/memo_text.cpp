/*
 * Takes lines off the front of the view until nothing is left, so empty text gives no lines.
 */
#include "player/memo_text.h"

#include <algorithm>

namespace selvarune {

std::vector<std::string> MemoLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // A last line without LF has end equal to the size; the cap stops there instead of one past
    // it.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace selvarune
