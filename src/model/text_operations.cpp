#include "model/text_operations.h"

#include <string>

namespace selvarune {

std::string_view TrimSpacesView(std::string_view text) noexcept {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

ShortString TrimSpaces(std::string_view text) { return ShortString(TrimSpacesView(text)); }

ShortString RemoveSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return ShortString(out);
}

char UpperCaseAscii(char c) noexcept { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

ShortString UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCaseAscii(c);
  return ShortString(out);
}

bool IsWordCharacter(char c) noexcept {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

ShortString LeadingWord(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsWordCharacter(text[n])) ++n;
  return UpperCaseAscii(text.substr(0, n));
}

ShortString ArgumentAt(std::string_view text, int k) {
  const auto open = text.find('(');
  if (open != std::string_view::npos) text.remove_prefix(open + 1);
  int depth = 0;
  std::string argument;
  for (int index = 1;; ++index) {
    argument.clear();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    char quote = 0;
    if (!text.empty() && (text.front() == '\'' || text.front() == '"')) {
      quote = text.front();
      text.remove_prefix(1);
    }
    bool closedByQuote = false;
    while (!text.empty()) {
      const char c = text.front();
      text.remove_prefix(1);
      if (c == ',' && depth == 0 && quote == 0) break;
      if (quote != 0 && c == quote && depth == 0) {
        closedByQuote = true;
        break;
      }
      if (c == ')') {
        --depth;
        if (depth < 0) break;
      } else if (c == '(') {
        ++depth;
      }
      argument += c;
    }
    if (closedByQuote) {
      // Skip to the separator that ends this argument.
      while (!text.empty()) {
        const char c = text.front();
        text.remove_prefix(1);
        if (c == ',' && depth == 0) break;
        if (c == ')') {
          --depth;
          if (depth < 0) break;
        } else if (c == '(') {
          ++depth;
        }
      }
    }
    if (index >= k || text.empty()) break;
  }
  return TrimSpaces(argument);
}

std::optional<std::int32_t> ReadInteger(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '$') {
    ++i;
    if (i >= text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return std::nullopt;
      }
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 2147483648ull) return std::nullopt;
  }
  if (!negative && value > 2147483647ull) return std::nullopt;
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  return static_cast<std::int32_t>(value);
}

std::int32_t IntegerOr(std::string_view text, std::int32_t fallback) noexcept {
  return ReadInteger(text).value_or(fallback);
}

}  // namespace selvarune
