#include "model/scrambler.h"

#include <array>
#include <cstddef>

namespace selvarune {
namespace {

// The byte substitution, the only stage that changes byte values. On x = b - 32
// (0..223) it is x -> (127 x + 77) mod 224: 127 * 127 = 1 (mod 224) and
// 77 * 128 = 0 (mod 224) make it its own inverse, 126 x + 77 = 0 has no
// solution (77 is odd) so no byte maps to itself, and neighbouring bytes land
// far apart. Bytes below 32 take the value of b + 224, so every result is 32
// or more.
constexpr std::array<unsigned char, 256> MakeSubstitution() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(32 + (127 * (b + 192) + 77) % 224);
  }
  return table;
}

constexpr std::array<unsigned char, 256> kSubstitution = MakeSubstitution();

// First permutation: the line reversed. Second: neighbours exchanged, 1 with 2,
// 3 with 4 ... (0-based); position 0 stays, and so does the last one of an even
// length. Each is its own inverse. The substitution works byte by byte, so it
// shares a pass with the exchange: from `in` to `out`, written backwards when
// `kReversed` (the reversal of unscrambling, done in the same pass).
template <bool kReversed>
void ExchangeAndSubstitute(const char* in, std::size_t n, char* out) noexcept {
  const auto substitute = [](char c) { return static_cast<char>(kSubstitution[static_cast<unsigned char>(c)]); };
  const auto at = [out, n](std::size_t j) -> char& { return kReversed ? out[n - 1 - j] : out[j]; };
  if (n == 0) return;
  at(0) = substitute(in[0]);
  std::size_t j = 1;
  for (; j + 1 < n; j += 2) {
    at(j) = substitute(in[j + 1]);
    at(j + 1) = substitute(in[j]);
  }
  if (j < n) at(j) = substitute(in[j]);
}

}  // namespace

void ScrambleLineInto(std::string_view line, char* out) noexcept {
  const std::size_t n = line.size();
  char reversed[ShortString::kMaxLength];
  for (std::size_t j = 0; j < n; ++j) reversed[j] = line[n - 1 - j];
  ExchangeAndSubstitute<false>(reversed, n, out);
}

void UnscrambleLineInto(std::string_view line, char* out) noexcept {
  ExchangeAndSubstitute<true>(line.data(), line.size(), out);
}

ShortString ScrambleLine(const ShortString& line) {
  char out[ShortString::kMaxLength];
  ScrambleLineInto(line.View(), out);
  return ShortString(std::string_view(out, line.Size()));
}

ShortString UnscrambleLine(const ShortString& line) {
  char out[ShortString::kMaxLength];
  UnscrambleLineInto(line.View(), out);
  return ShortString(std::string_view(out, line.Size()));
}

}  // namespace selvarune
