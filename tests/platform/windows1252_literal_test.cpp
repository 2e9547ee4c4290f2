#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// The literal's bytes are those the run-time conversion gives, for the
// accented letters, the ligatures and the signs of 0x80-0x9F alike.
TEST(Windows1252Literal, GivesTheBytesOfTheRunTimeConversion) {
  static_assert(std::string_view("é"_cp1252) == "\xE9");
  static_assert(std::string_view("€ Œ œ … “ ” ’ — ™"_cp1252) == "\x80 \x8C \x9C \x85 \x93 \x94 \x92 \x97 \x99");
  const std::string_view texts[] = {
      "Scène de départ"_cp1252, "Création d'icône"_cp1252,
      "N°2, entrée 3\n"_cp1252, "ÀÉÈÊËÎÏÔÙÛÜŸÇàâçéèêëîïôùûüÿ"_cp1252,
      "Trèfle"_cp1252,
  };
  const std::string_view utf8[] = {
      "Scène de départ", "Création d'icône", "N°2, entrée 3\n", "ÀÉÈÊËÎÏÔÙÛÜŸÇàâçéèêëîïôùûüÿ", "Trèfle",
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(texts[i], Utf8ToWindows1252(utf8[i])) << utf8[i];
}

}  // namespace
}  // namespace selvarune
