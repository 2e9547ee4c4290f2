// selvarune-arb texts and translate end to end: the demo through a PO template,
// a machine-made translation and back into a translated copy that plays.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Outcome = testing::ProgramOutcome;

// Takes scripts through the whole translation path with the built programs: texts extracts a PO
// template, a filled PO file goes into translate, and the copy it writes is read again by texts,
// lint or the player. Arb runs selvarune-arb and hands back its exit code and output, and
// TranslateTest gives each test a fresh folder for its pieces and PO files. The steps depend on
// one another, so each one a later step needs is checked with ASSERT before going on.
Outcome Arb(const std::vector<std::string>& arguments) {
  return testing::RunProgram(testing::BuiltProgram("selvarune-arb"), arguments);
}

// SELVARUNE_SOURCE_DIR must be set, since the path is built straight from what getenv returns.
fs::path DemoFolder() { return fs::path(std::getenv("SELVARUNE_SOURCE_DIR")) / "examples" / "demo"; }

// What a translator's tool would make of the template: every msgstr filled.
std::string MachineTranslation(const std::string& pot) {
  // Works line by line, keeping the last msgid with its quotes. For msgid "Jouer", id is "Jouer"
  // in quotes; dropping the opening one gives msgstr "EN Jouer", closed by the quote that id still
  // carries.
  std::istringstream in(pot);
  std::string po, line, id;
  while (std::getline(in, line)) {
    if (line.rfind("\"Language: ", 0) == 0) line = "\"Language: en\\n\"";
    if (line.rfind("msgid \"", 0) == 0) id = line.substr(6);
    // The entry with an empty msgid is the PO header, whose msgstr holds fields such as Language,
    // so it is not filled.
    if (line == "msgstr \"\"" && id != "\"\"") line = "msgstr \"EN " + id.substr(1);
    po += line + "\n";
  }
  return po;
}

class TranslateTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testing::FreshTestFolder("selvarune-translate"); }
  void TearDown() override { fs::remove_all(folder_); }
  std::string In(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  fs::path folder_;
};

TEST_F(TranslateTest, TheDemoRoundTripsThroughATemplateAndATranslationAndPlaysInEnglish) {
  // The test writes a translated arbo and a picture folder beside the demo, so it works on a copy
  // and leaves the source tree as it was.
  fs::copy(DemoFolder(), folder_ / "demo", fs::copy_options::recursive);
  const std::string arbo = In("demo/demo.arb");
  const Outcome pot = Arb({"texts", arbo, "--pot"});
  ASSERT_EQ(pot.code, 0) << pot.err;
  EXPECT_NE(pot.out.find("msgid \"Selvarune - démonstration\""), std::string::npos) << pot.out;
  Write("en.po", MachineTranslation(pot.out));
  // msgfmt judges the PO syntax independently where it is installed; elsewhere the check is passed
  // over.
  if (const char* check = "msgfmt"; testing::RunProgram(check, {"--version"}).code == 0) {
    const Outcome checked = testing::RunProgram(check, {"--check", "-o", "/dev/null", In("en.po")});
    EXPECT_EQ(checked.code, 0) << checked.err;
  }
  // An English variant of one picture, beside the French one.
  fs::create_directories(folder_ / "demo/images/en");
  fs::copy_file(folder_ / "demo/images/ciel.bmp", folder_ / "demo/images/en/ciel.bmp");

  const Outcome translated = Arb({"translate", arbo, In("en.po"), In("demo/demo-en.arb")});
  ASSERT_EQ(translated.code, 0) << translated.err;
  // The script writes the name in capitals while the file on disk is in small letters, so the
  // variant must be found whatever the case.
  EXPECT_NE(translated.out.find("variant: IMAGES\\CIEL.BMP -> IMAGES\\en\\CIEL.BMP"), std::string::npos)
      << translated.out;
  const Outcome texts = Arb({"texts", In("demo/demo-en.arb")});
  ASSERT_EQ(texts.code, 0) << texts.err;
  std::istringstream lines(texts.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) EXPECT_EQ(line.substr(0, 3), "EN ") << line;
  // Without a minimum count, an empty listing would pass the loop above.
  EXPECT_GT(count, 5);

  // The translated copy plays the French piece's run: the same scenes and variables.
  const auto play = [&](const std::string& file) {
    const Outcome run =
        testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                            {"--headless", "--arbo", file, "--events", (DemoFolder() / "demo-run.txt").string()});
    EXPECT_EQ(run.code, 0) << run.err;
    std::string told;
    // Only these lines are compared. MESSAGE is among them so that a complaint appearing in one
    // run alone breaks the equality.
    for (const std::string& line : testing::LinesStartingWith(run.out, {"SCENE: ", "VAR: ", "MESSAGE: "}))
      told += line + "\n";
    return told;
  };
  const std::string french = play(arbo), english = play(In("demo/demo-en.arb"));
  // Proves that the run really reached a scene; two empty results would also be equal.
  EXPECT_NE(french.find("SCENE: MENU"), std::string::npos);
  EXPECT_EQ(english, french);
}

TEST_F(TranslateTest, ATranslationThatWindows1252CannotHoldIsNamedAndNothingIsWritten) {
  Write("piece.txt", "DefArbo(640,480,A,Jeu,1)\n[A]\nInit:\nText(0,0,Oui,Arial,-13,10,0,0)\n");
  // PO text is UTF-8 and can hold the check mark, but the script is written in windows-1252, which
  // has no such character.
  Write("en.po", "msgid \"Oui\"\nmsgstr \"Yes ✓\"\n");
  const Outcome refused = Arb({"translate", In("piece.txt"), In("en.po"), In("out.txt")});
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("« Yes ✓ » : windows-1252 n'a pas ✓"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(folder_ / "out.txt"));
  Write("broken.po", "msgid \"Oui\"\nmsgstr \"Yes\"\nOops\n");
  const Outcome broken = Arb({"translate", In("piece.txt"), In("broken.po"), In("out.txt")});
  EXPECT_EQ(broken.code, 2);
  // "Oops" is the third line of the PO file, and the message must say so.
  EXPECT_NE(broken.err.find("ligne 3"), std::string::npos) << broken.err;
  const Outcome itself = Arb({"translate", In("piece.txt"), In("en.po"), In("piece.txt")});
  EXPECT_EQ(itself.code, 2);
}

TEST_F(TranslateTest, LintOnTheTranslatedCopyTellsTheTextThatGrewOutOfItsZoneMeasuredWithThePlayersFonts) {
  // Jouer starts at x=10 in a zone ending at 79, which leaves about 70 pixels, too few for "Start
  // a brand new game". Quitter starts at x=10 in a zone ending at 199, so "Leave the game" has
  // about 190.
  Write("piece.txt",
        "DefArbo(320,200,A,Jeu,1)\n[A]\nInit:\nText(10,10,Jouer,Arial,-13,10,0,0)\n"
        "Text(10,60,Quitter,Arial,-13,10,0,0)\nSurface:\nDefSurface(0,0,79,29)\nsi ClicG Nop()\n"
        "Surface:\nDefSurface(0,50,199,79)\nsi ClicG End()\n");
  Write("en.po",
        "msgid \"Jouer\"\nmsgstr \"Start a brand new game\"\n"
        "msgid \"Quitter\"\nmsgstr \"Leave the game\"\n");
  ASSERT_EQ(Arb({"translate", In("piece.txt"), In("en.po"), In("en.txt")}).code, 0);

  // The source piece tells lint which zone held each text before translation; findings make it
  // exit with 1.
  const Outcome told = Arb({"lint", In("en.txt"), "--source", In("piece.txt")});
  EXPECT_EQ(told.code, 1) << told.err;
  EXPECT_NE(told.out.find("SL801 A - Init, entrée 1 : Le texte traduit ne tient plus : "), std::string::npos)
      << told.out;
  EXPECT_NE(told.out.find("« Jouer », et il sort de la surface N°1, qui contenait le texte source"), std::string::npos)
      << told.out;
  EXPECT_EQ(told.out.find("entrée 2"), std::string::npos) << told.out;
  // "Leave the game" grew too, but its zone still holds it. The piece against
  // itself, and the copy without its source piece: nothing to tell.
  EXPECT_EQ(Arb({"lint", In("piece.txt"), "--source", In("piece.txt")}).code, 0);
  EXPECT_EQ(Arb({"lint", In("en.txt")}).code, 0);

  // A source piece that cannot be read gives 2, not the 1 of a finding, and so does --source
  // without its value.
  const Outcome missing = Arb({"lint", In("en.txt"), "--source", In("absent.txt")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("La pièce source de la traduction ne se lit pas : Impossible de lire le fichier"),
            std::string::npos)
      << missing.err;
  EXPECT_EQ(Arb({"lint", In("en.txt"), "--source"}).code, 2);
}

}  // namespace
}  // namespace selvarune
