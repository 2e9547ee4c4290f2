/*
 * Builds a quoted JSON string byte by byte, leaving multi-byte UTF-8 sequences untouched.
 */
#include "platform/json_text.h"

namespace selvarune {

std::string JsonString(std::string_view utf8) {
  std::string text = "\"";
  for (const char c : utf8) {
    // Unsigned, since a signed char from 0x80 up would be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      text += "\\u00";
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    } else {
      text += c;
    }
  }
  return text + "\"";
}

}  // namespace selvarune
