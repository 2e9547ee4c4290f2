/*
 * Pins the scrambled form of script lines, byte for byte, and checks that unscrambling undoes it.
 * One-byte lines test the substitution alone, and golden lines add the reordering that depends on
 * length. Generated lines of every allowed length then go both ways, and control bytes show where
 * the way back fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/scrambler.h"

namespace selvarune {
namespace {

// The substitution of every byte 0..255, two hex digits each: the file format's
// own table, fixed forever.
constexpr const char* kSubstitutionHex =
    "4DCC6BEA8928A746C564E38221A03FBE5DDC7BFA9938B756D574F39231B04FCE"
    "6DEC8B2AA948C766E58423A241C05FDE7DFC9B3AB958D776F59433B251D06FEE"
    "8D2CAB4AC968E78625A443C261E07FFE9D3CBB5AD978F79635B453D271F08F2E"
    "AD4CCB6AE98827A645C463E281209F3EBD5CDB7AF99837B655D473F29130AF4E"
    "CD6CEB8A29A847C665E48322A140BF5EDD7CFB9A39B857D675F49332B150CF6E"
    "ED8C2BAA49C867E68524A342C160DF7EFD9C3BBA59D877F69534B352D170EF8E"
    "2DAC4BCA69E88726A544C362E180FF9E3DBC5BDA79F89736B554D372F1902FAE"
    "4DCC6BEA8928A746C564E38221A03FBE5DDC7BFA9938B756D574F39231B04FCE";

TEST(Scrambler, OneByteLinesAreTheSubstitutionTable) {
  const std::string hex = kSubstitutionHex;
  for (int b = 0; b < 256; ++b) {
    const ShortString scrambled = ScrambleLine(std::string(1, static_cast<char>(b)));
    ASSERT_EQ(scrambled.Size(), 1u);
    // Each byte has two digits, so byte 65 is read at offset 130. The cast to unsigned char
    // matters where char is signed: bytes from 128 up would otherwise compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), std::stoi(hex.substr(2 * b, 2), nullptr, 16)) << b;
  }
}

TEST(Scrambler, GoldenLines) {
  struct Case {
    std::string plain;
    std::string scrambled;
  };
  // A byte's place depends on the length of the line: \xAB comes first for "AB" but last for
  // "ABC".
  const Case cases[] = {
      {"", ""},
      {"AB", "\xAB\x2C"},
      {"ABC", "\x4A\x2C\xAB"},
      {"ABCDE", "\x68\x4A\xC9\x2C\xAB"},
      {"si ClicG Goto(MENU,)", "\x84\x78\x41\x68\x7F\xE5\xE0\xF9\x3E\x86\x3E\x86\x6D\xC4\x6A\x4A\x81\xC4\x6D\x7A"},
      {"DefArbo(640,480,INTRO,Selvarune,5)",
       "\x84\x41\x58\x9F\x88\xDB\x98\x37\x4C\x88\x81\x41\x5A\xBB\xFE\x7F\xD9\x41\xA4\xF5\x7D\x41\xB9\xB9\x7D\xE5"
       "\xD7\xCB\x3E\x2C\xDB\x88\x27\xC9"},
      {"Sc\xE8ne \xE9", "\x64\x88\x6D\xC5\x9F\x5A\x6A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrambleLine(c.plain).Str(), c.scrambled) << c.plain;
    EXPECT_EQ(UnscrambleLine(c.scrambled).Str(), c.plain) << c.plain;
  }
}

TEST(Scrambler, RoundTripsEveryLengthAndStaysAbove31) {
  for (std::size_t n = 0; n <= ShortString::kMaxLength; ++n) {
    std::string plain;
    // Gives bytes from 32 to 255 only, because lower ones would not come back. For n = 2 and i = 1
    // it is 32 + 59 = 91.
    for (std::size_t i = 0; i < n; ++i) plain += static_cast<char>(32 + (i * 37 + n * 11) % 224);
    const ShortString scrambled = ScrambleLine(plain);
    ASSERT_EQ(scrambled.Size(), n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_GE(static_cast<unsigned char>(scrambled[i]), 32);
    EXPECT_EQ(UnscrambleLine(scrambled).Str(), plain) << n;
    // The other order must hold too: any line of such bytes can be taken as a scrambled one.
    EXPECT_EQ(ScrambleLine(UnscrambleLine(plain)).Str(), plain) << n;
  }
}

TEST(Scrambler, ControlBytesBecomePrintableAndDoNotComeBack) {
  // The length is given because the first byte is zero and would otherwise end the string at once.
  const ShortString scrambled = ScrambleLine(std::string("\x00\x1F\t", 3));
  EXPECT_EQ(scrambled, "\x64\x4D\xCE");
  EXPECT_EQ(UnscrambleLine(scrambled), "\xE0\xFF\xE9");  // the bytes 224 above them
}

}  // namespace
}  // namespace selvarune
