/*
 * Trims, folds and compares text, splits argument lists and reads whole numbers. The argument
 * functions walk an ArgumentList from its start, so asking for the k-th reads those before it
 * again. Going the other way, ArgumentForm finds how to write a text so that it comes back as one
 * argument. A number that cannot be read gives nullopt, leaving the default to the caller.
 */
#include "model/text_operations.h"

#include <algorithm>
#include <string>

#include "model/argument_list.h"

namespace selvarune {

ShortString TrimSpaces(std::string_view text) { return ShortString(TrimSpacesView(text)); }

ShortString RemoveSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return ShortString(out);
}

ShortString UpperCaseAscii(std::string_view text) {
  // No string of its own: a scene name is upper-cased for every scene header read.
  char upper[ShortString::kMaxLength];
  const std::size_t size = std::min(text.size(), ShortString::kMaxLength);
  for (std::size_t i = 0; i < size; ++i) upper[i] = UpperAscii(text[i]);
  return ShortString(std::string_view(upper, size));
}

ShortString LeadingWord(std::string_view text) { return UpperCaseAscii(LeadingWordView(text)); }

// Skips spaces in the text only: " def var" matches DEFVAR, but a keyword with a space in it never
// matches. A text of spaces matches only an empty keyword.
bool IsKeywordIgnoringSpaces(std::string_view text, std::string_view keyword) noexcept {
  std::size_t matched = 0;
  for (const char c : text) {
    if (c == ' ') continue;
    if (matched == keyword.size() || UpperAscii(c) != UpperAscii(keyword[matched])) return false;
    ++matched;
  }
  return matched == keyword.size();
}

namespace {

// Reads up to `count` arguments, storing each in `out` when given; gives the
// last one read.
std::string_view ReadArguments(std::string_view text, std::size_t count, std::string_view* out) noexcept {
  ArgumentList list(text);
  std::string_view argument;
  for (std::size_t index = 0; index < count; ++index) {
    argument = list.Next();
    if (out != nullptr) out[index] = argument;
  }
  return argument;
}

}  // namespace

void ArgumentViews(std::string_view text, std::span<std::string_view> arguments) noexcept {
  if (!arguments.empty()) ReadArguments(text, arguments.size(), arguments.data());
}

std::string_view ArgumentViewAt(std::string_view text, int k) noexcept {
  // k counts from 1; anything lower gives the first argument.
  return ReadArguments(text, k < 1 ? 1 : static_cast<std::size_t>(k), nullptr);
}

ShortString ArgumentAt(std::string_view text, int k) { return ShortString(ArgumentViewAt(text, k)); }

std::string_view AfterArgumentList(std::string_view text) noexcept { return ArgumentList(text).Rest(); }

std::string_view ArgumentViewsAndRest(std::string_view text, std::span<std::string_view> arguments) noexcept {
  ArgumentList list(text);
  for (auto& argument : arguments) argument = list.Next();
  return list.Rest();
}

// Tells whether a text can stand bare in an argument list. A comma separates only outside
// brackets: f(a,b) passes, a,b does not.
bool ReadsBackAsArgument(std::string_view text) noexcept {
  if (text.empty()) return true;
  const char first = text.front();
  if (first == ' ' || first == '\t' || first == '\'' || first == '"' || text.back() == ' ') return false;
  int depth = 0;
  for (const char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      // A closing bracket before its opening one fails at once: a)(b would end at depth 0 all the
      // same.
      if (--depth < 0) return false;
    } else if (c == ',' && depth == 0) {
      return false;
    }
  }
  return depth == 0;
}

// Bare when that reads back, else within the first quote the text lacks, the double one tried
// first: a,b becomes "a,b". None when it needs quotes and holds both kinds.
std::optional<std::string> ArgumentForm(std::string_view text) {
  if (ReadsBackAsArgument(text)) return std::string(text);
  for (const char quote : {'"', '\''}) {
    if (text.find(quote) == std::string_view::npos) return quote + std::string(text) + quote;
  }
  return std::nullopt;
}

std::string WrittenArgument(std::string_view text) { return ArgumentForm(text).value_or(std::string(text)); }

namespace {

int HexDigit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "$" and hexadecimal digits: at most 32 significant bits, two's complement.
std::optional<std::int32_t> ReadHexadecimal(std::string_view digits, bool negative) noexcept {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checked at each digit, so value cannot overflow however many follow; leading zeros cost
    // nothing.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Negated unsigned, where wrapping is defined: -$1 becomes FFFFFFFF, which reads as -1, as
  // $FFFFFFFF does.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) noexcept {
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // One more than the largest positive value passes here, since -2147483648 is valid; the sign
    // is checked after the loop.
    if (value > 2147483648ull) return std::nullopt;
  }
  if (!negative && value > 2147483647ull) return std::nullopt;
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Takes leading spaces, one sign, then decimal digits or $ and hexadecimal ones. Nothing else may
// follow: "12 " and "- 5" give nullopt.
std::optional<std::int32_t> ReadInteger(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // A lone sign stops here; ReadDecimal would read no digits as 0.
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '$') return ReadHexadecimal(text.substr(i + 1), negative);
  return ReadDecimal(text.substr(i), negative);
}

}  // namespace selvarune
