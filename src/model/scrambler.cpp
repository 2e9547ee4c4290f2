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
// length. Each is its own
// inverse, so position j of the scrambled line holds the byte at
// First(Second(j)) of the plain line and the reverse path reads
// Second(First(j)).
constexpr std::size_t First(std::size_t j, std::size_t n) noexcept { return n - 1 - j; }
constexpr std::size_t Second(std::size_t j, std::size_t n) noexcept {
  if (j == 0) return 0;
  const std::size_t partner = ((j - 1) ^ 1U) + 1;
  return partner < n ? partner : j;
}

}  // namespace

void ScrambleLineInto(std::string_view line, char* out) noexcept {
  const std::size_t n = line.size();
  const char* in = line.data();
  for (std::size_t j = 0; j < n; ++j) {
    out[j] = static_cast<char>(kSubstitution[static_cast<unsigned char>(in[First(Second(j, n), n)])]);
  }
}

void UnscrambleLineInto(std::string_view line, char* out) noexcept {
  const std::size_t n = line.size();
  const char* in = line.data();
  for (std::size_t j = 0; j < n; ++j) {
    out[j] = static_cast<char>(kSubstitution[static_cast<unsigned char>(in[Second(First(j, n), n)])]);
  }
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
