#pragma once
// A command line's parameters split into words the way a Windows program's C
// run-time split them: spaces and tabs separate words; double quotes group a
// word and are removed ("" inside quotes is one quote); backslashes are plain
// characters except before a quote, where 2n of them give n and the quote
// groups, 2n+1 give n and a plain quote. Nothing else is special: ; | $ `
// < > and the like are plain characters.

#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

std::vector<std::string> SplitCommandWords(std::string_view parameters);

}  // namespace selvarune
