#pragma once
// A memo file's text (ShowMemo) as the lines the memo box shows: split at LF,
// a CR before it dropped, no line after a final line end.

#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

std::vector<std::string> MemoLines(std::string_view text);

}  // namespace selvarune
