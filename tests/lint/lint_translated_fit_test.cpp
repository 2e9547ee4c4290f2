// A translated copy's texts against the piece's: which growths are told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lint/lint.h"
#include "lint/lint_fixture.h"
#include "platform/fonts.h"

namespace selvarune {
namespace {

// Eight pixels a letter, the height the font asks for: enough to grow a box
// without the fonts of the machine.
class LetterCountMeasure : public TextMeasure {
 public:
  // The height is negative in the font, so subtracting it moves the bottom edge down: -13 at y =
  // 10 gives 23. Three letters at x = 10 end at 34.
  Rect Box(int x, int y, std::string_view text, const TextFont& font) const override {
    return {x, y, x + 8 * static_cast<int>(text.size()), y - font.height};
  }
};

// The findings' places point into the arbos: they live as long as the findings.
struct Fit {
  // The piece comes first here but second in LintTranslatedFit. Both arbos must be read before the
  // comparison.
  Fit(const std::string& piece, const std::string& copy) {
    testing::ReadScriptText(source, piece);
    testing::ReadScriptText(translated, copy);
    LintTranslatedFit(translated, source, LetterCountMeasure(), findings);
  }
  Arbo source, translated;
  std::vector<Finding> findings;
};

// A 200 x 100 window; scene A's zone holds (0,0)-(99,29).
std::string Piece(const std::string& init, const std::string& global = "") {
  // The global list stands before the first scene's heading, and its title is left out when there
  // is nothing to put under it.
  return "DefArbo(200,100,A,T,1)\n" + (global.empty() ? "" : "Global:\n" + global + "\n") + "[A]\nInit:\n" + init +
         "\nSurface:\nDefSurface(0,0,99,29)\nsi ClicG Nop()\n";
}

// The cases follow from eight pixels a letter. "Oui oui oui oui" is 120 wide and ends at 130, past
// the zone's 99, while "Oui, oui" ends at 74 and stays in. At height 25 the bottom is 35, past 29.
// "Fin" at 120 ends at 144, but "Fin de la partie" ends at 248 in a window of 200. At 190 the
// source already ends at 214, so the copy is not blamed. An entry added by the copy has no source
// text to be measured against.
TEST(TranslatedFitTest, ATextIsToldOnlyWhenItGrewOutOfTheWindowOrOfAZoneThatHeldIt) {
  struct Case {
    const char* what;
    std::string piece, copy;
    const char* told;  // part of the finding's text, or none
  };
  const std::string in = "Text(10,10,Oui,Arial,-13,10,0,0)";  // 24 x 13 inside the zone
  const Case cases[] = {
      {"past its zone", Piece(in), Piece("Text(10,10,Oui oui oui oui,Arial,-13,10,0,0)"),
       "il sort de la surface N\xB0"
       "1, qui contenait le texte source"},
      {"grown within the margin", Piece(in), Piece("Text(10,10,Yes,Arial,-13,10,0,0)"), nullptr},
      {"grown but still in its zone", Piece(in), Piece("Text(10,10,Oui, oui,Arial,-13,10,0,0)"), nullptr},
      {"taller out of its zone", Piece(in), Piece("Text(10,10,Yes,Arial,-25,19,0,0)"), "surface N\xB0"},
      {"out of the window", Piece("Text(120,50,Fin,Arial,-13,10,0,0)"),
       Piece("Text(120,50,Fin de la partie,Arial,-13,10,0,0)"), "il sort de la fen\xEAtre (200 x 100)"},
      {"the source text already outside", Piece("Text(190,50,Fin,Arial,-13,10,0,0)"),
       Piece("Text(190,50,Fin de la partie,Arial,-13,10,0,0)"), nullptr},
      {"the arbo's global list, out of the window", Piece(in, "si Clavier(13) Text(150,0,Aide,Arial,-13,10,0,0)"),
       Piece(in, "si Clavier(13) Text(150,0,Au secours,Arial,-13,10,0,0)"), "fen\xEAtre"},
      {"a place the piece does not have", Piece(in), Piece(in + "\nText(150,0,Aide en ligne,Arial,-13,10,0,0)"),
       nullptr},
  };
  for (const Case& c : cases) {
    const Fit fit(c.piece, c.copy);
    const std::vector<Finding>& findings = fit.findings;
    if (c.told == nullptr) {
      // The message is built only when the check fails, which means there is a finding for front()
      // to return.
      EXPECT_TRUE(findings.empty()) << c.what << ": " << findings.front().text;
      continue;
    }
    // ASSERT rather than EXPECT, because the lines below read findings[0].
    ASSERT_EQ(findings.size(), 1u) << c.what;
    EXPECT_EQ(findings[0].code, "SL801") << c.what;
    EXPECT_NE(findings[0].text.find(c.told), std::string::npos) << c.what << ": " << findings[0].text;
  }
}

TEST(TranslatedFitTest, TheFindingNamesTheEntryBothBoxesAndTheSourceText) {
  // Nop() counts as an entry, so the text is the second one and the place must say 2, counted from
  // one.
  const Fit fit(Piece("Nop()\nText(10,10,Oui,Arial,-13,10,0,0)"),
                Piece("Nop()\nText(10,10,Oui oui oui oui,Arial,-13,10,0,0)"));
  const std::vector<Finding>& findings = fit.findings;
  ASSERT_EQ(findings.size(), 1u);
  // The text is cut after \xE9 because the next letter, e, is a hexadecimal digit and would be
  // read as part of the escape. The same goes for the 1 after \xB0 above.
  EXPECT_EQ(PlaceText(findings[0].place),
            "A - Init, entr\xE9"
            "e 2");
  EXPECT_EQ(findings[0].line, "Text(10,10,Oui oui oui oui,Arial,-13,10,0,0)");
  // Fifteen letters of eight pixels make 120 and three make 24; the height of 13 is the font's in
  // both.
  EXPECT_NE(findings[0].text.find("120 x 13 pixels au lieu de 24 x 13 pour le texte source \xAB Oui \xBB"),
            std::string::npos)
      << findings[0].text;
}

}  // namespace
}  // namespace selvarune
