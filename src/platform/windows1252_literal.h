#pragma once
// Our French texts are written in UTF-8 in the sources, where they can be read
// and searched; the system's texts are windows-1252 bytes. `"Scène"_cp1252` is
// the bytes, made at compile time: a null-terminated text in static storage,
// usable wherever a string literal is. A character the code page cannot hold
// stops the build.

#include <cstddef>

#include "platform/windows1252.h"

namespace selvarune {

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&utf8)[N]) {  // NOLINT(google-explicit-constructor): a literal's form
    for (std::size_t i = 0; i < N; ++i) text[i] = utf8[i];
  }
};

namespace literal_detail {

template <std::size_t N>
struct Bytes {
  char text[N]{};  // never longer than its UTF-8 form; null-terminated
};

consteval unsigned char ByteOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
  for (std::size_t i = 0; i < kWindows1252HighControls.size(); ++i) {
    if (kWindows1252HighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  throw "a character that windows-1252 cannot hold";
}

template <Utf8Literal S>
consteval auto ToWindows1252() {
  constexpr std::size_t n = sizeof(S.text);
  Bytes<n> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i < n;) {
    const auto lead = static_cast<unsigned char>(S.text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    if (i + length > n) throw "malformed UTF-8";
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(S.text[i + k]);
      if ((next & 0xC0) != 0x80) throw "malformed UTF-8";
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    out.text[o++] = static_cast<char>(ByteOf(codePoint));
    i += length;
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kWindows1252Of = ToWindows1252<S>();

}  // namespace literal_detail

template <Utf8Literal S>
consteval const char* operator""_cp1252() {
  return literal_detail::kWindows1252Of<S>.text;
}

}  // namespace selvarune
