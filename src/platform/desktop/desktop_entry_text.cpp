/*
 * Builds text for desktop entry files: identifiers made from names, escaped string values and
 * command lines. The other two functions end in DesktopEntryStringOfUtf8, so its escapes are
 * applied once, after conversion or quoting.
 */
#include "platform/desktop/desktop_entry_text.h"

#include <cstdint>

#include "platform/windows1252.h"

namespace selvarune {
namespace {

constexpr std::size_t kLongestId = 64;
constexpr char kHex[] = "0123456789ABCDEF";

bool IsAsciiAlnum(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    // Through unsigned char, or bytes from 0x80 up could be sign-extended and change the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The byte is a control character of windows-1252 or one it leaves unassigned.
bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

std::string FileIdOf(std::string_view name) {
  std::string id;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsAsciiAlnum(byte)) {
      id += c;
    } else {
      // The underscore is escaped too, as "_5F", so two names cannot share an identifier unless it
      // is shortened.
      id += '_';
      id += kHex[byte >> 4];
      id += kHex[byte & 15];
    }
  }
  if (id.size() > kLongestId) {
    const std::uint32_t hash = Fnv1a(name);
    // 55 characters, a dash and 8 hex digits make 64. The hash covers the whole name, to tell
    // apart long names that begin alike.
    id.resize(kLongestId - 9);
    id += '-';
    for (int shift = 28; shift >= 0; shift -= 4) id += kHex[(hash >> shift) & 15];
  }
  return id;
}

std::string DesktopEntryStringOfUtf8(std::string_view utf8) {
  std::string value;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\r': value += "\\r"; break;
      case '\t': value += "\\t"; break;
      // Only a leading space needs the escape, since readers skip blanks after the equals sign.
      case ' ': value += i == 0 ? "\\s" : " "; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) break;
        value += c;
    }
  }
  return value;
}

std::string DesktopEntryString(std::string_view windows1252) {
  std::string kept;
  for (const char c : windows1252) {
    const auto byte = static_cast<unsigned char>(c);
    // These three stay because the next step writes them as escapes.
    if (!IsControl(byte) || c == '\n' || c == '\r' || c == '\t') kept += c;
  }
  return DesktopEntryStringOfUtf8(Windows1252ToUtf8(kept));
}

std::string DesktopExecValue(const std::vector<std::string>& words) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    // Without quotes an empty word would vanish from the line.
    const bool quote = word.empty() || word.find_first_of(kReserved) != std::string::npos;
    if (quote) line += '"';
    for (const char c : word) {
      // One backslash becomes two here and four after the string escapes.
      if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) line += '\\';
      // A single percent sign would begin a field code.
      if (c == '%') line += '%';
      line += c;
    }
    if (quote) line += '"';
  }
  // The string escapes apply on top of the quoting: a backslash is written twice.
  return DesktopEntryStringOfUtf8(line);
}

}  // namespace selvarune
