/*
 * Converts text between windows-1252 and UTF-8, one character at a time by way of its code point.
 * Both directions use the same table for the bytes 0x80 to 0x9F; the other bytes equal their code
 * points.
 */
#include "platform/windows1252.h"

#include <array>

namespace selvarune {

// The first byte tells the length and each later one carries six bits: 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t Windows1252ToUnicode(unsigned char byte) noexcept {
  if (byte >= 0x80 && byte <= 0x9F) return kWindows1252HighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint) noexcept {
  // 0x80 to 0x9F are left to the table: 0x81 is found there as itself, while 0x80 is not there and
  // gives none.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  for (std::size_t i = 0; i < kWindows1252HighControls.size(); ++i) {
    if (kWindows1252HighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char b : bytes) AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      c = lead & 0x07;
    } else {
      // A continuation byte without its lead, or a byte that starts no sequence.
      out += replacement;
      ++i;
      continue;
    }
    // Checked before the loop reads on, so a sequence cut off by the end of the text is never read
    // past it.
    bool valid = i + extra < utf8.size();
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        c = (c << 6) | (next & 0x3F);
      }
    }
    // Only the lead is skipped, so that a good character after it survives: C3 41 gives "?A" with
    // the default replacement.
    if (!valid) {
      out += replacement;
      ++i;
      continue;
    }
    i += extra + 1;
    const auto byte = UnicodeToWindows1252(c);
    out += byte ? static_cast<char>(*byte) : replacement;
  }
  return out;
}

}  // namespace selvarune
