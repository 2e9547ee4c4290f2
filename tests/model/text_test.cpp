/*
 * Covers the text layer: ShortString with its limit of 255 bytes, the conversion between
 * Windows-1252 and UTF-8, and the functions that take a script line apart into words, arguments
 * and numbers. Most checks are tables of a text and its expected reading. Where two functions
 * answer the same question, such as ArgumentAt and ArgumentViews, both run on the same texts and
 * must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/short_string.h"
#include "model/text_operations.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

TEST(ShortString, CutsAt255WhereverBuilt) {
  const std::string long_text(300, 'x');
  EXPECT_EQ(ShortString(long_text).Size(), 255u);
  ShortString s("abc");
  s += long_text;
  EXPECT_EQ(s.Size(), 255u);
  EXPECT_EQ(s.View().substr(0, 4), "abcx");
  // The limit holds for a sum as well: 200 and 100 characters make 300, of which 255 remain.
  const ShortString joined = ShortString(std::string(200, 'a')) + std::string(100, 'b');
  EXPECT_EQ(joined.Size(), 255u);
}

TEST(ShortString, CopiesAndMovesKeepTheText) {
  const ShortString small("court");
  const ShortString large(std::string(40, 'L'));
  ShortString a = small;
  ShortString b = large;
  ShortString c = std::move(b);
  // Replaces a short text by a long one, and the assignment to c further down does the reverse, so
  // both changes of storage are covered.
  a = large;
  EXPECT_EQ(a, large);
  EXPECT_EQ(c, large);
  c = small;
  EXPECT_EQ(c, "court");
}

TEST(ShortString, AssignInPlaceFromAnyTextEvenAPartOfItself) {
  const std::string shortText = "court";
  const std::string longText(40, 'L');
  const std::string tooLong(300, 'x');
  for (const std::string& before : {shortText, longText}) {
    for (const std::string& after : {std::string(), shortText, longText, tooLong}) {
      ShortString s(before);
      s.Assign(after);
      EXPECT_EQ(s.View(), std::string_view(after).substr(0, 255)) << before << " -> " << after;
    }
    // The text's own bytes, inline or on the heap, shifted by one.
    ShortString self(before);
    // The argument points into the text being replaced. Assign must not free or overwrite those
    // bytes before it has copied them, and source and target overlap by all but one byte.
    self.Assign(self.View().substr(1));
    EXPECT_EQ(self.View(), std::string_view(before).substr(1));
  }
  ShortString grown(std::string(14, 'a'));
  grown.Assign(grown.View().substr(0, 3));
  EXPECT_EQ(grown, "aaa");
}

TEST(ShortString, TextsOfEveryLengthKeepTheirOwnBytes) {
  // Every heap length at once, twice over: a slot too small for its text
  // would spill into its neighbour's.
  std::vector<ShortString> texts;
  for (int round = 0; round < 2; ++round) {
    // A text of n bytes is filled with the byte n, so a stray byte tells which text it came from.
    // The lengths stop at 255, which still fits in one byte.
    for (std::size_t length = 1; length <= 255; ++length) texts.emplace_back(std::string(length, static_cast<char>(length)));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t length = i % 255 + 1;
    ASSERT_EQ(texts[i].View(), std::string(length, static_cast<char>(length))) << length;
  }
  // Freed and made again, in another order.
  for (std::size_t i = 0; i < texts.size(); i += 2) texts[i] = ShortString();
  // The lengths now run the other way, from 255 at i = 0 down to 1 at i = 254, so the storage just
  // freed is asked for in other sizes. The odd texts are left alone and must keep their lengths.
  for (std::size_t i = 0; i < texts.size(); i += 2) texts[i].Assign(std::string(255 - i % 255, 'z'));
  for (std::size_t i = 0; i < texts.size(); i += 2) EXPECT_EQ(texts[i].View(), std::string(255 - i % 255, 'z'));
  for (std::size_t i = 1; i < texts.size(); i += 2) EXPECT_EQ(texts[i].Size(), i % 255 + 1);
}

// Where char is signed, the byte E9 is negative and would sort before z; comparing unsigned bytes
// puts it after.
TEST(ShortString, OrdersByUnsignedBytesShorterFirst) {
  EXPECT_LT(ShortString("Abc"), ShortString("abc"));
  EXPECT_LT(ShortString("ab"), ShortString("abc"));
  EXPECT_LT(ShortString("z"), ShortString("\xE9"));
}

TEST(Windows1252, EveryByteMapsAndComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
  // Windows-1252 assigns no character to these five bytes. They map to the code point of the same
  // number, without which the round trip above would lose them.
  for (const unsigned char unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_EQ(Windows1252ToUnicode(unassigned), static_cast<char32_t>(unassigned));
  }
  EXPECT_EQ(Windows1252ToUtf8("\x80\xE9"), "\u20AC\u00E9");
  EXPECT_EQ(Utf8ToWindows1252("\u4E2D"), "?");
}

// Trimming takes spaces alone, so the tab stays. The leading word is put in capitals and ends at
// the first character that is not a plain letter, so a text that starts with an accented letter
// has none.
TEST(TextOperations, TrimRemoveAndLeadingWord) {
  EXPECT_EQ(TrimSpaces("  a b \t "), "a b \t");
  EXPECT_EQ(RemoveSpaces(" I n i t : "), "Init:");
  EXPECT_EQ(LeadingWord("clicGdown(3)"), "CLICGDOWN");
  EXPECT_EQ(LeadingWord("(x)"), "");
  EXPECT_EQ(LeadingWord("\xE9t\xE9"), "");
}

TEST(TextOperations, ArgumentAt) {
  struct Case {
    const char* text;
    int k;
    const char* expected;
  };
  // A k past the end gives the last argument again. Commas inside nested parentheses or quotes do
  // not separate. Reading goes on after the list is closed, which is why Goto(A) OU Nop() has "OU
  // Nop(" as its second argument. A doubled quote is no escape: the quoted text ends at the first
  // closing quote, giving l"un, l.
  const Case cases[] = {
      {"Goto(SCENE2,Reset)", 1, "SCENE2"},
      {"Goto(SCENE2,Reset)", 2, "Reset"},
      {"Goto(SCENE2,Reset)", 3, "Reset"},
      {"Goto(SCENE2,)", 2, ""},
      {"Routine(ShowMemo(C:\\CONFIG.SYS,0,0,250,30))", 1, "ShowMemo(C:\\CONFIG.SYS,0,0,250,30)"},
      {"Goto(A) OU Nop()", 2, "OU Nop("},
      {"Text(40,50,Bonjour (\xE0 tous),Arial,-16,12,255,3)", 3, "Bonjour (\xE0 tous)"},
      {"Text(40,50,Bonjour (\xE0 tous),Arial,-16,12,255,3)", 4, "Arial"},
      {"Text(1,2,\"Bonjour, monsieur\",Arial,-16)", 3, "Bonjour, monsieur"},
      {"Text(1,2,\"Bonjour, monsieur\",Arial,-16)", 4, "Arial"},
      {"Text(1,2,'l\"un, l''autre', X)", 3, "l\"un, l"},
      {"DefSurface(,,,)", 2, ""},
      {"DefSurface(5,5)", 4, "5"},
      {"no parenthesis, here", 2, "here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArgumentAt(c.text, c.k), c.expected) << c.text << " k=" << c.k;
    // Reading several at once gives each the same text.
    std::string_view several[8];
    ArgumentViews(c.text, several);
    EXPECT_EQ(several[c.k - 1], c.expected) << c.text << " k=" << c.k;
  }
  // A k below 1 counts as the first argument.
  EXPECT_EQ(ArgumentAt("Goto(A,B)", 0), "A");
  EXPECT_EQ(ArgumentAt("Goto(A,B)", 1000), "B");
}

TEST(TextOperations, ArgumentsAndRestInOneReadingMatchTheTwoReadings) {
  const char* const texts[] = {
      "Goto(SCENE2,Reset) Nop()",
      "BMP(0,0,A.BMP,1)ou WAV(B.WAV,2)",
      "Goto(A) OU Nop(1,2)",
      "Routine(ShowMemo(C:\\X,0),1) End(3)",
      "Text(1,2,\"a, (b\",Arial) x",
      "Text(1,'unclosed, (x), y",
      "Call(A,,1",
      "no parenthesis, here",
      "End()",
      "End(",
      "",
      "X(a)) b, c) d",
  };
  for (const char* text : texts) {
    // A count of 0 asks for no argument at all, yet the rest must come out the same. Counts above
    // the number of arguments check that the last one is repeated alike in both ways.
    for (std::size_t count = 0; count <= 8; ++count) {
      std::string_view separate[8];
      std::string_view together[8];
      ArgumentViews(text, std::span(separate, count));
      const std::string_view rest = ArgumentViewsAndRest(text, std::span(together, count));
      EXPECT_EQ(rest, AfterArgumentList(text)) << text << " count=" << count;
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(together[i], separate[i]) << text << " i=" << i;
    }
  }
}

TEST(TextOperations, IntegerReading) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // A dollar sign marks hexadecimal, read as 32 bits, so $FFFFFFFF is -1 while $100000000 does not
  // fit. Decimal numbers must lie within the signed 32-bit range. Spaces may come before a number
  // but not after it, and one sign at most is taken.
  const Case cases[] = {
      {"12", 12},
      {"  -7", -7},
      {"+5", 5},
      {"007", 7},
      {"$10", 16},
      {"$FFFFFFFF", -1},
      {"$ff", 255},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"1 ", std::nullopt},
      {"-0", 0},
      {"999999999", 999999999},
      {"-999999999", -999999999},
      {"1000000000", 1000000000},
      {"--5", std::nullopt},
      {"-+5", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
    EXPECT_EQ(IntegerOr(c.text, 12), c.value.value_or(12)) << c.text;
  }
  EXPECT_EQ(IntegerOr("x", 12), 12);
}

}  // namespace
}  // namespace selvarune
