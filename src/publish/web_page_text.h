#pragma once
// The small text forms the exported page is written with.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

std::string HtmlEscaped(std::string_view text);
// A JSON string, quotes included (UTF-8 in, \u escapes for controls and "</").
std::string JsonString(std::string_view text);
std::string Base64(std::string_view bytes);
// The template with each "{{NAME}}" replaced by its value.
std::string FillTemplate(std::string text, const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace selvarune
