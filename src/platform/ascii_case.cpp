/*
 * Applies the single-character case rules of the header to whole strings, byte by byte.
 */
#include "platform/ascii_case.h"

namespace selvarune {

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view end) noexcept {
  // The size test comes first: without it the subtraction would wrap around.
  return text.size() >= end.size() && EqualsIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

}  // namespace selvarune
