#pragma once
// A whole decimal number typed on the command line or in an events file:
// nothing but digits (and a sign), within the range the caller accepts.

#include <charconv>
#include <optional>
#include <string_view>

namespace selvarune {

inline std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace selvarune
