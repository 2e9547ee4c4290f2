#pragma once
// The line scrambler of .arb files: two self-inverse position permutations and a
// self-inverse byte substitution onto 32..255; keeps the line's length.

#include "model/short_string.h"

namespace selvarune {

ShortString ScrambleLine(const ShortString& line);
ShortString UnscrambleLine(const ShortString& line);

}  // namespace selvarune
