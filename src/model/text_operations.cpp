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

std::string_view LeadingWordView(std::string_view text) noexcept {
  std::size_t n = 0;
  while (n < text.size() && IsWordCharacter(text[n])) ++n;
  return text.substr(0, n);
}

ShortString LeadingWord(std::string_view text) { return UpperCaseAscii(LeadingWordView(text)); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCaseAscii(a[i]) != UpperCaseAscii(b[i])) return false;
  }
  return true;
}

namespace {

// Reads up to `count` arguments, storing each in `out` when given; gives the
// last one read.
std::string_view ReadArguments(std::string_view text, std::size_t count, std::string_view* out) noexcept {
  const auto open = text.find('(');
  if (open != std::string_view::npos) text.remove_prefix(open + 1);
  // One depth for the whole reading: a list closed early stays closed.
  int depth = 0;
  std::string_view argument;
  std::size_t index = 0;
  for (;;) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    char quote = 0;
    if (!text.empty() && (text.front() == '\'' || text.front() == '"')) {
      quote = text.front();
      text.remove_prefix(1);
    }
    // The argument is the run of characters before the one that ends it.
    std::size_t length = 0;
    bool ended = false;
    bool closedByQuote = false;
    while (length < text.size()) {
      const char c = text[length];
      if (c == ',' && depth == 0 && quote == 0) {
        ended = true;
      } else if (quote != 0 && c == quote && depth == 0) {
        ended = closedByQuote = true;
      } else if (c == ')') {
        ended = --depth < 0;
      } else if (c == '(') {
        ++depth;
      }
      if (ended) break;
      ++length;
    }
    argument = text.substr(0, length);
    text.remove_prefix(ended ? length + 1 : length);
    if (closedByQuote) {
      // Whatever stands between the closing quote and the next separator is
      // skipped, so a quoted argument never shifts the ones after it.
      while (!text.empty()) {
        const char c = text.front();
        text.remove_prefix(1);
        if (c == ',' && depth == 0) break;
        if (c == ')') {
          if (--depth < 0) break;
        } else if (c == '(') {
          ++depth;
        }
      }
    }
    argument = TrimSpacesView(argument);
    if (out != nullptr) out[index] = argument;
    ++index;
    if (index >= count || text.empty()) break;
  }
  // Arguments past the end of the text read as the last one present.
  if (out != nullptr) {
    for (; index < count; ++index) out[index] = argument;
  }
  return argument;
}

}  // namespace

void ArgumentViews(std::string_view text, std::span<std::string_view> arguments) noexcept {
  if (!arguments.empty()) ReadArguments(text, arguments.size(), arguments.data());
}

std::string_view ArgumentViewAt(std::string_view text, int k) noexcept {
  return ReadArguments(text, k < 1 ? 1 : static_cast<std::size_t>(k), nullptr);
}

ShortString ArgumentAt(std::string_view text, int k) { return ShortString(ArgumentViewAt(text, k)); }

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
