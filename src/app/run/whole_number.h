#pragma once
// A whole decimal number typed on the command line or in an events file:
// nothing but digits (and a sign), within the range the caller accepts.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

// Whether the text is a whole number at all, of any size.
inline bool LooksLikeWholeNumber(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "70000 is out of range (-32768 to 32767)": what a number beyond the range is told.
inline std::string RangeProblem(std::string_view text, int low, int high) {
  return std::string(text) + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")";
}

inline std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace selvarune
