#pragma once
// JSON string literals, for the files and lines other programs read.

#include <string>
#include <string_view>

namespace selvarune {

// The UTF-8 text as a JSON string, quotes included: quote, backslash and the
// control characters escaped, the rest as it is.
std::string JsonString(std::string_view utf8);

}  // namespace selvarune
