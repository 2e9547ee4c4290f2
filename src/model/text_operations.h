#pragma once
// Small text operations shared by the line reader, the script reader, the
// formulas and the player's routine commands.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/short_string.h"
#include "platform/ascii_case.h"

namespace selvarune {

// Without leading and trailing spaces (code 32 only; tabs stay).
ShortString TrimSpaces(std::string_view text);
// The small ones are inline: the script reader calls them several times per line.
constexpr std::string_view TrimSpacesView(std::string_view text) noexcept {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}
// Without any space character.
ShortString RemoveSpaces(std::string_view text);
// The longest beginning made of 0-9, A-Z, a-z and "_", upper-cased (a-z only).
ShortString LeadingWord(std::string_view text);
// One look-up per byte: every keyword of every line is measured with it.
inline constexpr std::array<bool, 256> kWordCharacters = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<std::size_t>(c)] =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }
  return table;
}();
constexpr bool IsWordCharacter(char c) noexcept { return kWordCharacters[static_cast<unsigned char>(c)]; }
// The same beginning as it stands in the text, not upper-cased.
constexpr std::string_view LeadingWordView(std::string_view text) noexcept {
  std::size_t n = 0;
  while (n < text.size() && IsWordCharacter(text[n])) ++n;
  return text.substr(0, n);
}
// Whether the text is the keyword once its spaces are removed, ignoring the
// case of a-z (the section lines "Init:", "Surface:"...).
bool IsKeywordIgnoringSpaces(std::string_view text, std::string_view keyword) noexcept;
// Upper-cases the letters a-z only (platform/ascii_case.h), as a short string.
ShortString UpperCaseAscii(std::string_view text);

// The k-th argument (1, 2, ...) of the first parenthesised argument list of the
// text; when the text runs out first, the last argument present. An argument
// that begins with a quote (' or ") that closes later is exactly the text
// between the two quotes (commas, parentheses and spaces included), and
// whatever stands between the closing quote and the next separator is skipped,
// so it never shifts the arguments after it.
ShortString ArgumentAt(std::string_view text, int k);
// The same as a part of the text.
std::string_view ArgumentViewAt(std::string_view text, int k) noexcept;
// Fills arguments[i] with ArgumentViewAt(text, i + 1), in one reading.
void ArgumentViews(std::string_view text, std::span<std::string_view> arguments) noexcept;

// What follows the ")" that closes the first argument list, reading the
// arguments as ArgumentAt does; empty when the list never closes.
std::string_view AfterArgumentList(std::string_view text) noexcept;

// Both in one reading: fills the arguments as ArgumentViews does and gives
// what AfterArgumentList gives.
std::string_view ArgumentViewsAndRest(std::string_view text, std::span<std::string_view> arguments) noexcept;

// Whether a text written unquoted as an argument reads back unchanged.
bool ReadsBackAsArgument(std::string_view text) noexcept;
// The text as an argument must be written to read back unchanged: as it is when
// it can, otherwise between quotes it does not hold; none when it holds both
// quote characters and needs quoting.
std::optional<std::string> ArgumentForm(std::string_view text);
// ArgumentForm, or the text as it stands when no quoting can carry it (the
// integrity check names such texts).
std::string WrittenArgument(std::string_view text);

// The signed 32-bit integer the text reads as: optional leading spaces, an
// optional sign, then decimal digits or "$" and hexadecimal digits (at most 32
// significant bits, two's complement), nothing after them; none otherwise.
std::optional<std::int32_t> ReadInteger(std::string_view text) noexcept;
// Inline for the plain decimals of up to nine digits most numbers are; the
// rest goes to ReadInteger.
inline std::int32_t IntegerOr(std::string_view text, std::int32_t fallback) noexcept {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (!digits.empty() && digits.size() <= 9) {
    std::int32_t value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return ReadInteger(text).value_or(fallback);
      value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
  }
  return ReadInteger(text).value_or(fallback);
}

// The low 16 bits as a signed number: how a number lands in a 16-bit field.
constexpr std::int16_t Low16(std::int32_t value) noexcept {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

}  // namespace selvarune
