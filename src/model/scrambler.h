#pragma once
// The line scrambler of .arb files: two self-inverse position permutations and a
// self-inverse byte substitution onto 32..255; keeps the line's length.

#include <string_view>

#include "model/short_string.h"

namespace selvarune {

ShortString ScrambleLine(const ShortString& line);
ShortString UnscrambleLine(const ShortString& line);
// The same into a buffer of at least line.size() bytes; line holds at most 255.
void ScrambleLineInto(std::string_view line, char* out) noexcept;
void UnscrambleLineInto(std::string_view line, char* out) noexcept;

}  // namespace selvarune
