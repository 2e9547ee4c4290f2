/*
 * Exercises the analysis by writing small arbo scripts as text, reading them into a model and
 * looking at the findings that come back. Most rules are covered by a table pairing a script that
 * must raise a code with a close one that must not. The remaining tests look at what a finding
 * carries, how often one is repeated, and a script that must raise nothing. File names and fonts
 * come from fakes, so results do not depend on the machine's disk or installed fonts.
 */
#include "lint/lint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lint/lint_fixture.h"

namespace selvarune {
namespace {

using testing::MappedPaths;

// Gives the scripts a 640 by 480 arbo; the SL300 row leaves it out on purpose. It must stay
// defined above kCases, which concatenates it during start-up: objects in one file are initialised
// in order of definition.
const std::string kStart = "DefArbo(640,480,A,T,1)\n";

// The findings point into arbo (place.scene is a scene's address), so the caller must keep it
// alive while reading them. The font catalog differs from the one used for reading, which accepts
// any face: an unknown face thus survives reading and is reported here, as the SL601 row expects.
std::vector<Finding> Lint(const Arbo& arbo) {
  MappedPaths paths;
  // A name absent from this map does not resolve, which is how MISSING.BMP raises SL401.
  // IMAGES\FOND.BMP resolves to a path spelled in another case, which SL402 expects, while
  // IMAGES\CIEL.BMP matches its path's case.
  paths.files = {{"FOND.BMP", "/arbo/FOND.BMP"},
                 {"IMAGES\\FOND.BMP", "/arbo/images/fond.bmp"},
                 {"IMAGES\\CIEL.BMP", "/arbo/IMAGES/CIEL.BMP"},
                 {"C:\\ARBO\\FOND.BMP", "/arbo/FOND.BMP"}};
  testing::FakeFontCatalog fonts;
  return LintArbo(arbo, LintServices{paths, fonts});
}

// Keeps the codes in the order found, duplicates included, since one test counts them. They are
// copied out as strings, so nothing refers to the local arbo after the return.
std::vector<std::string> Codes(const std::string& script) {
  Arbo arbo;
  testing::ReadScriptText(arbo, script);
  std::vector<std::string> codes;
  for (const Finding& finding : Lint(arbo)) codes.push_back(finding.code);
  return codes;
}

bool Has(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Only the row's own code is looked for, so either script may raise others unnoticed. A code can
// have several rows, one for each way of triggering it.
struct Case {
  const char* code;
  std::string shows;  // a script where the finding must appear
  std::string clean;  // a close script where it must not
};

// Two surfaces: the script text of "Surface:" blocks.
std::string Surface(const char* corners, const char* entries) {
  // entries must end with its own newline, so that another block or scene can be appended
  // directly.
  return std::string("Surface:\nDefSurface(") + corners + ")\n" + entries;
}

// The clean scripts sit close to the limits. For SL202, a surface from x 0 to 15 overlaps one
// starting at 10, but one ending at 9 does not. For SL204, 600 to 700 crosses the right edge of
// the 640 wide arbo, while corner 639,479 is still inside; for SL203, a surface starting at 700 is
// wholly outside.
const Case kCases[] = {
    {"SL101", kStart + "[A]\n" + Surface("0,0,10,10", "si Clavier(13) Nop()\n"),
     kStart + "[A]\nGlob:\nsi Clavier(13) Nop()\n"},
    {"SL101", kStart + "[A]\n" + Surface("0,0,10,10", "si Every(2) Nop()\n"),
     kStart + "[A]\nGlob:\nsi Every(2) Nop()\n"},
    {"SL101", kStart + "[A]\n" + Surface("0,0,10,10", "si FinWav Nop()\n"),
     kStart + "si FinWav Nop()\n[A]\nInit:\nNop()\n"},
    {"SL102", kStart + "[A]\nGlob:\nNop()\n", kStart + "[A]\nInit:\nNop()\n"},
    {"SL103", kStart + "[A]\nInit:\nsi ClicG Nop()\n", kStart + "[A]\nGlob:\nsi ClicG Nop()\n"},
    {"SL104", kStart + "[A]\nGlob:\nsi Every(0) Nop()\n", kStart + "[A]\nGlob:\nsi Every(1) Nop()\n"},
    {"SL105", kStart + "[A]\nInit:\nGoto(B,)\nNop()\n[B]\nInit:\nNop()\n",
     kStart + "[A]\nInit:\nNop()\nGoto(B,)\n[B]\nInit:\nNop()\n"},
    {"SL105", kStart + "[A]\nGlob:\nsi Clavier(1) End(0)\nsi Clavier(1) Nop()\n",
     kStart + "[A]\nGlob:\nsi Clavier(1) End(0)\nsi Clavier(2) Nop()\n"},
    {"SL105", kStart + "[A]\nInit:\nCall(B,,0,0,9,9)\nNop()\n[B]\nInit:\nNop()\n",
     kStart + "DefVar(X=1)\n[A]\nInit:\nsi (X=2) Call(B,,0,0,9,9)\nNop()\n[B]\nInit:\nNop()\n"},
    {"SL201",
     kStart + "[A]\n" + Surface("0,0,100,100", "si ClicG Nop()\n") + Surface("10,10,20,20", "si ClicG Nop()\n"),
     kStart + "[A]\n" + Surface("0,0,100,100", "si MoveIn Nop()\n") + Surface("10,10,20,20", "si ClicG Nop()\n")},
    {"SL202", kStart + "[A]\n" + Surface("0,0,15,100", "si ClicG Nop()\n") + Surface("10,10,20,20", "si ClicG Nop()\n"),
     kStart + "[A]\n" + Surface("0,0,9,100", "si ClicG Nop()\n") + Surface("10,10,20,20", "si ClicG Nop()\n")},
    {"SL203", kStart + "[A]\n" + Surface("700,0,710,10", "si ClicG Nop()\n"),
     kStart + "[A]\n" + Surface("600,0,639,10", "si ClicG Nop()\n")},
    {"SL204", kStart + "[A]\n" + Surface("600,0,700,10", "si ClicG Nop()\n"),
     kStart + "[A]\n" + Surface("600,0,639,479", "si ClicG Nop()\n")},
    {"SL205", kStart + "[A]\n" + Surface("10,10,5,5", "si ClicG Nop()\n"),
     kStart + "[A]\n" + Surface("5,5,10,10", "si ClicG Nop()\n")},
    {"SL300", "[A]\nInit:\nNop()\n", kStart + "[A]\nInit:\nNop()\n"},
    // B and C lead to each other: the check calls neither isolated, yet nothing enters them.
    {"SL301", kStart + "[A]\nInit:\nNop()\n[B]\nGlob:\nsi Clavier(1) Goto(C,)\n[C]\nGlob:\nsi Clavier(1) Goto(B,)\n",
     kStart + "[A]\nGlob:\nsi Clavier(2) Goto(B,)\n[B]\nGlob:\nsi Clavier(1) Goto(C,)\n[C]\nGlob:\nsi Clavier(1) "
              "Goto(B,)\n"},
    {"SL301", kStart + "[A]\nInit:\nNop()\n[B]\nInit:\nNop()\n",
     kStart + "[A]\nInit:\nNop()\n[ERR_RES1]\nInit:\nNop()\n"},
    {"SL302", kStart + "[A]\nGlob:\nsi Clavier(1) Goto(B,)\n[B]\nGlob:\nsi Clavier(2) Return()\n",
     kStart + "[A]\nGlob:\nsi Clavier(1) Call(B,,0,0,9,9)\n[B]\nGlob:\nsi Clavier(2) Goto(C,)\n[C]\nGlob:\nsi "
              "Clavier(2) Return()\n"},
    {"SL303", kStart + "[A]\nGlob:\nsi Clavier(1) Goto(Z,)\n", kStart + "[A]\nGlob:\nsi Clavier(1) Goto(A,)\n"},
    {"SL401", kStart + "[A]\nInit:\nBMP(0,0,MISSING.BMP,0)\n", kStart + "[A]\nInit:\nBMP(0,0,FOND.BMP,0)\n"},
    {"SL402", kStart + "[A]\nInit:\nBMP(0,0,IMAGES\\FOND.BMP,0)\n",
     kStart + "[A]\nInit:\nBMP(0,0,IMAGES\\CIEL.BMP,0)\n"},
    {"SL403", kStart + "[A]\nInit:\nBMP(0,0,C:\\ARBO\\FOND.BMP,0)\n", kStart + "[A]\nInit:\nBMP(0,0,FOND.BMP,0)\n"},
    {"SL501", kStart + "DefVar(SCORE=0)\n[A]\nInit:\nReDefVar(SCORE=SCOR+1)\n",
     kStart + "DefVar(SCORE=0)\n[A]\nInit:\nReDefVar(SCORE=SCORE+COLORDEPTH)\n"},
    {"SL501", kStart + "DefVar(X=0)\n[A]\nInit:\nsi (Y>1) Nop()\nsi (X>1) Nop()\n",
     kStart + "DefVar(X=0)\n[A]\nInit:\nsi (X>1) Nop()\n"},
    {"SL502", kStart + "DefVar(X=0)\n[A]\nInit:\nNop()\n",
     kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,[X],Arial,-13,10,0,0)\n"},
    {"SL503", kStart + "DefVar(X=0)\n[A]\nInit:\nReDefVar(X=X/0+1)\n",
     kStart + "DefVar(X=0)\n[A]\nInit:\nReDefVar(X=X/5-5)\n"},
    {"SL503", kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,[X%2*0],Arial,-13,10,0,0)\n",
     kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,[X%2],Arial,-13,10,0,0)\n"},
    {"SL504", kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,Score [X,Arial,-13,10,0,0)\n",
     kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,Score [X],Arial,-13,10,0,0)\n"},
    {"SL504", kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,a] [X],Arial,-13,10,0,0)\n",
     kStart + "DefVar(X=0)\n[A]\nInit:\nText(0,0,[a] [X],Arial,-13,10,0,0)\n"},
    {"SL505", kStart + "[A]\nInit:\nReDefVar(Y=1)\n", kStart + "DefVar(Y=0)\n[A]\nInit:\nReDefVar(Y=1)\n"},
    {"SL506", kStart + "DefVar(X=0)\n[A]\nInit:\nsi (X) Nop()\n", kStart + "DefVar(X=0)\n[A]\nInit:\nsi (X=1) Nop()\n"},
    {"SL601", kStart + "[A]\nInit:\nText(0,0,Bonjour,Nulle Part,-13,10,0,0)\n",
     kStart + "[A]\nInit:\nText(0,0,Bonjour,Arial,-13,10,0,0)\n"},
};

// EXPECT lets the remaining rows run after a failure. Both traces stay active until the end of the
// iteration, so a failure on the clean script prints the two scripts.
TEST(Lint, EachFindingShowsOnItsFixtureAndNotOnItsCloseNeighbour) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + "\n" + c.shows);
    EXPECT_TRUE(Has(Codes(c.shows), c.code));
    SCOPED_TRACE(c.clean);
    EXPECT_FALSE(Has(Codes(c.clean), c.code));
  }
}

// The two surfaces have the same corners and both react to ClicG, so the first covers the second
// and SL201 appears beside the misspelt SCOR.
TEST(Lint, FindingsNameTheirPlaceTheLineAndAHint) {
  Arbo arbo;
  testing::ReadScriptText(arbo, kStart + "DefVar(SCORE=0)\n[A]\n" + Surface("0,0,9,9", "si ClicG Nop()\n") +
                                    Surface("0,0,9,9", "si ClicG ReDefVar(SCORE=SCOR+1)\n"));
  const std::vector<Finding> findings = Lint(arbo);
  const auto unknown =
      std::find_if(findings.begin(), findings.end(), [](const Finding& f) { return f.code == "SL501"; });
  // Must stop the test when nothing was found, as end() cannot be dereferenced below.
  ASSERT_NE(unknown, findings.end());
  EXPECT_EQ(unknown->place.scene, arbo.scenes[0].get());
  EXPECT_EQ(unknown->place.list, ListKind::Surface);
  // Surfaces and entries count from 1: the misspelling is in the first entry of the second
  // surface.
  EXPECT_EQ(unknown->place.surface, 2);
  EXPECT_EQ(unknown->place.entry, 1);
  EXPECT_EQ(unknown->line, "si ClicG ReDefVar(SCORE=SCOR+1)");
  EXPECT_NE(unknown->text.find("(voulu SCORE ?)"), std::string::npos);
  // The literal is split because a hex escape takes in every hex digit that follows it: the 2
  // after \xB0 and the e after \xE9 would otherwise become part of the escape.
  EXPECT_EQ(PlaceText(unknown->place),
            "A - Surface N\xB0"
            "2, entr\xE9"
            "e 1");
  const auto covered =
      std::find_if(findings.begin(), findings.end(), [](const Finding& f) { return f.code == "SL201"; });
  ASSERT_NE(covered, findings.end());
  // The text must name the covering surface, number 1, and not just the covered one.
  EXPECT_NE(covered->text.find("N\xB0"
                               "1"),
            std::string::npos);
}

TEST(Lint, EntriesAfterAJumpAreToldOnceEach) {
  // The second Goto and the Nop both follow a jump, giving two findings. The Nop comes after two
  // jumps yet counts once, so a total of 3 would mean it was told twice.
  const std::vector<std::string> codes = Codes(kStart + "[A]\nInit:\nGoto(B,)\nGoto(B,)\nNop()\n[B]\nInit:\nNop()\n");
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "SL105"), 2);
}

TEST(Lint, ACleanArboHasNoFinding) {
  // Unlike the table, this accepts no code at all, so each part has to satisfy every rule: X is
  // used by the Text, the bitmap resolves, and B is entered by a Call, which gives its Return
  // somewhere to go.
  EXPECT_TRUE(Codes(kStart + "DefVar(X=0)\n[A]\nInit:\nBMP(0,0,FOND.BMP,0)\nText(0,0,[X],Arial,-13,10,0,0)\n" +
                    Surface("0,0,9,9", "si ClicG Call(B,,0,0,9,9)\n") + "[B]\nGlob:\nsi Clavier(13) Return()\n")
                  .empty());
}

}  // namespace
}  // namespace selvarune
