#pragma once
// The Windows ANSI code page (windows-1252) and Unicode. Every byte value maps to
// one code point and back unchanged: the five bytes that the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
// Texts cross into Qt and the file system only through these functions.

#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

char32_t Windows1252ToUnicode(unsigned char byte) noexcept;
// The byte of a code point, or none when the code page has no such character.
std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint) noexcept;

std::string Windows1252ToUtf8(std::string_view bytes);
// Characters the code page cannot hold become `replacement`; malformed UTF-8 too.
std::string Utf8ToWindows1252(std::string_view utf8, char replacement = '?');

}  // namespace selvarune
