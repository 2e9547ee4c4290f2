#pragma once
// The Windows ANSI code page (windows-1252) and Unicode. Every byte value maps to
// one code point and back unchanged: the five bytes that the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
// Texts cross into Qt and the file system only through these functions.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

// Code points of the bytes 0x80 to 0x9F; the unassigned ones keep their own value.
inline constexpr std::array<char32_t, 32> kWindows1252HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Windows1252ToUnicode(unsigned char byte) noexcept;
// The byte of a code point, or none when the code page has no such character.
std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint) noexcept;

std::string Windows1252ToUtf8(std::string_view bytes);
// Appends the code point's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t codePoint);
// Characters the code page cannot hold become `replacement`; malformed UTF-8 too.
std::string Utf8ToWindows1252(std::string_view utf8, char replacement = '?');

}  // namespace selvarune
