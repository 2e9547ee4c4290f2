#pragma once
// Letter case of plain ASCII only (A-Z, a-z), for keywords, names, program
// names and file extensions: other bytes stay as they are, whatever their code
// page. The one home of these rules for every layer.

#include <string>
#include <string_view>

namespace selvarune {

constexpr char UpperAscii(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string text);
// Inline: the script reader compares every keyword of every line with it.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}
// Whether `text` ends with `end` ("NOTE.PDF" with ".pdf").
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view end) noexcept;

}  // namespace selvarune
