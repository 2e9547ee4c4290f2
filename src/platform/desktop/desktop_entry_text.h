#pragma once
// The texts of freedesktop desktop entries, made safe: file names from any
// name, values that cannot start another key or line, and Exec lines quoted
// the way desktop entries require.

#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

// A name as a part of a file name (windows-1252 in): letters and digits stay,
// every other byte becomes _ and its two hex digits, so distinct names give
// distinct parts and none holds "/", "." or a control character; a very long
// name is cut and ends with a hash of the whole.
std::string FileIdOf(std::string_view name);

// A windows-1252 text as a string value in UTF-8: backslash, line feed,
// carriage return and tab escaped, a leading space as \s, other control bytes
// dropped.
std::string DesktopEntryString(std::string_view windows1252);

// The same for a text already in UTF-8 (a path on disk).
std::string DesktopEntryStringOfUtf8(std::string_view utf8);

// The Exec value for these words (UTF-8): each word quoted where it holds a
// reserved character, % doubled, then escaped as a string value.
std::string DesktopExecValue(const std::vector<std::string>& words);

}  // namespace selvarune
