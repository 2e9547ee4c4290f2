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
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;
// Whether `text` ends with `end` ("NOTE.PDF" with ".pdf").
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view end) noexcept;

}  // namespace selvarune
