/*
 * Compares and lowers text by the letters A-Z alone, leaving all other bytes, accented letters
 * included, as they are.
 */
#include "platform/ascii_case.h"

namespace selvarune {
namespace {

char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LowerAscii(std::string text) {
  for (char& c : text) c = Lower(c);
  return text;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view end) noexcept {
  // The size test must come first: with a longer end the subtraction would wrap round and substr
  // would throw.
  return text.size() >= end.size() && EqualsIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

}  // namespace selvarune
