#pragma once
// Where the first of a few given bytes is, eight bytes at a time: in a word,
// (x - 0x01..01) & ~x & 0x80..80 flags the bytes of x that are zero, and the
// lowest flag is always a true one. Line ends and argument ends are found so.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace selvarune {

// The first position at or after `at` that holds one of `Bytes`, `size` for none.
template <char... Bytes>
std::size_t FindFirstOf(const char* text, std::size_t at, std::size_t size) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const auto zeroes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    for (; at + 8 <= size; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, text + at, sizeof word);
      const std::uint64_t found = (zeroes(word ^ (kOnes * static_cast<unsigned char>(Bytes))) | ...);
      if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  while (at < size && ((text[at] != Bytes) && ...)) ++at;
  return at;
}

}  // namespace selvarune
