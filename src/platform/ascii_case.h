#pragma once
// Letter case of plain ASCII only (A-Z, a-z), for program names, keywords and
// file extensions: other bytes stay as they are, whatever their code page.

#include <string>
#include <string_view>

namespace selvarune {

std::string LowerAscii(std::string text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;
// Whether `text` ends with `end` ("NOTE.PDF" with ".pdf").
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view end) noexcept;

}  // namespace selvarune
