// What the programs print reads as text in a UTF-8 terminal, the headless
// event lines say what is wrong with them, and selvarune-arb's --utf8 turns
// script text to UTF-8 and back with the files left windows-1252.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

using Outcome = testing::ProgramOutcome;

// Scripts are written here as windows-1252 bytes and expected output as UTF-8, with escapes on
// both sides so that the encoding of this source plays no part: \xC9 in a script has to come out
// as \xC3\x89.
class ConsoleTextTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("console_text"); }
  void TearDown() override { fs::remove_all(folder); }

  // Writes the script under one fixed name, so a second call in the same test replaces the first
  // script.
  fs::path Arbo(const std::vector<ShortString>& script) {
    const fs::path file = folder / "essai.arb";
    WriteArboFile(file, script);
    return file;
  }
  Outcome Play(const std::vector<ShortString>& script, const std::string& events) {
    const fs::path eventsFile = folder / "events.txt";
    std::ofstream(eventsFile) << events;
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                               {"--headless", "--arbo", Arbo(script).string(), "--events", eventsFile.string()}, {},
                               60);
  }
  // The arguments reach the tool without a shell, so brackets, quotes and accented bytes need no
  // escaping.
  Outcome Arb(const std::vector<std::string>& arguments) {
    return testing::RunProgram(testing::BuiltProgram("selvarune-arb"), arguments, {}, 60);
  }

  fs::path folder;
};

TEST_F(ConsoleTextTest, HeadlessLinesAreUtf8) {
  // Two errors are provoked and neither ends the run: the division by zero leaves X at 0, as the
  // VAR line shows, and the Goto to a scene that does not exist is told while the run stays in its
  // scene.
  const Outcome outcome = Play({"DefArbo(640,480,SC\xC8NE,Essai,0)", "DefVar(X=0)", "DefVar(\xC9T\xC9=caf\xE9)",
                                "[SC\xC8NE]", "Init:", "ReDefVar(X=1/0)", "Glob:", "si Clavier(97) Goto(Ail\xE9,)"},
                               "move 5 6\nkey 97\nvars\n");
  EXPECT_EQ(outcome.out,
            "SCENE: SC\xC3\x88NE\n"
            "MESSAGE: Division par z\xC3\xA9ro\n"
            "CAPTION: SC\xC3\x88NE - X=5 Y=6\n"
            "MESSAGE: Sc\xC3\xA8ne inexistante:Ail\xC3\xA9\n"
            "VAR: X=0\n"
            "VAR: \xC3\x89T\xC3\x89=caf\xC3\xA9\n"
            "CURSOR: 0\nEND: 0\n");
}

TEST_F(ConsoleTextTest, TheAboutKeyWaitsForTheMouseButtons) {
  const std::vector<ShortString> script = {"DefArbo(640,480,A,Essai,0)", "[A]"};
  // The key goes down while the left button is held. The whole output is searched, so a message
  // put off until the release would fail the test as well.
  const Outcome held = Play(script, "down left\nkeydown 145 alt\nup left\n");
  EXPECT_EQ(held.out.find("MESSAGE:"), std::string::npos) << held.out;
  const Outcome free = Play(script, "down right\nup right\nkeydown 145 alt\n");
  EXPECT_NE(free.out.find("MESSAGE:"), std::string::npos) << free.out;
}

TEST_F(ConsoleTextTest, BadEventFilesSayWhy) {
  const std::vector<ShortString> script = {"DefArbo(640,480,A,Essai,0)", "[A]"};
  // The value is quoted as written even when it is too large for 32 bits, as 999999999999 is.
  // Coordinates are held to the range of a signed 16-bit number, so 70000 and -40000 are refused
  // rather than wrapped round.
  struct Case {
    const char* events;
    const char* error;
  } cases[] = {
      {"move 70000 10\n", "line 1: move: 70000 is out of range (-32768 to 32767)"},
      {"clickat 5 -40000\n", "line 1: clickat: -40000 is out of range (-32768 to 32767)"},
      {"key 300\n", "line 1: key: 300 is out of range (0 to 255)"},
      {"tick 999999999999\n", "line 1: tick: 999999999999 is out of range (0 to 100000000)"},
      {"wait -5\n", "line 1: wait: -5 is out of range (0 to 1000000000)"},
      {"move a 10\n", "line 1: move wants two whole numbers"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Play(script, c.events);
    EXPECT_EQ(outcome.code, 2) << c.events;
    EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
  }
  // On Linux a folder can be opened for reading and fails only when it is read, so a check of the
  // opening alone would take it for an empty file. The empty standard output shows that the
  // refusal comes before the first scene.
  fs::create_directories(folder / "events.d");
  const Outcome fromFolder = testing::RunProgram(
      testing::BuiltProgram("selvarune-run"),
      {"--headless", "--arbo", Arbo(script).string(), "--events", (folder / "events.d").string()}, {}, 60);
  EXPECT_EQ(fromFolder.code, 2);
  EXPECT_EQ(fromFolder.out, "");
  EXPECT_NE(fromFolder.err.find("cannot read the events file"), std::string::npos) << fromFolder.err;
}

TEST_F(ConsoleTextTest, ArbToolPrintsUtf8AndReadsUtf8ScriptsWhenAsked) {
  // No action leads to the scene ISOLÉ, which gives the check further down something to report.
  const std::vector<ShortString> lines = {
      "DefArbo(640,480,D\xC9PART,ESSAI,0)", "[D\xC9PART]", "Init:", "Curseur(1)", "[ISOL\xC9]", "Init:", "Curseur(2)"};
  const fs::path arb = folder / "a.arb";
  WriteArboFile(arb, lines);
  // The script text as it is, or in UTF-8 for git's textconv.
  const std::string script =
      "DefArbo(640,480,D\xC9PART,ESSAI,0)\n[D\xC9PART]\nInit:\nCurseur(1)\n[ISOL\xC9]\nInit:\nCurseur(2)\n";
  // Without --utf8 the text comes out in the file's own windows-1252 bytes, \xC9 and not \xC3\x89.
  EXPECT_EQ(Arb({"unscramble", arb.string()}).out, script);
  const std::string utf8 =
      "DefArbo(640,480,D\xC3\x89PART,ESSAI,0)\n[D\xC3\x89PART]\nInit:\nCurseur(1)\n[ISOL\xC3\x89]\nInit:\nCurseur(2)\n";
  EXPECT_EQ(Arb({"unscramble", "--utf8", arb.string()}).out, utf8);
  // The check's findings are messages: UTF-8.
  const Outcome check = Arb({"check", arb.string()});
  // The literal is cut after \xA9 because a hexadecimal escape takes in every hex digit that
  // follows, and the next letter, e, is one.
  EXPECT_NE(check.out.find("ISOL\xC3\x89\\nSc\xC3\xA8ne isol\xC3\xA9"
                           "e"),
            std::string::npos)
      << check.out;
  // Back from UTF-8: the same .arb file, byte for byte; rewrite to a UTF-8 plain script and back.
  std::ofstream(folder / "a.txt", std::ios::binary) << utf8;
  // ASSERT rather than EXPECT: the next line reads the file this command writes, and would
  // otherwise fail for a reason that hides the real one.
  ASSERT_EQ(Arb({"scramble", "--utf8", (folder / "a.txt").string(), (folder / "b.arb").string()}).code, 0);
  EXPECT_EQ(FileBytes(folder / "b.arb"), FileBytes(arb));
  ASSERT_EQ(Arb({"rewrite", "--utf8", arb.string(), (folder / "c.txt").string()}).code, 0);
  EXPECT_EQ(FileBytes(folder / "c.txt"), utf8);
  // The same command goes the other way here, from plain text to .arb. Unscrambling d.arb without
  // --utf8 then gives the windows-1252 script again, so the option changed the encoding of the
  // plain text and not that of the .arb file.
  ASSERT_EQ(Arb({"rewrite", "--utf8", (folder / "c.txt").string(), (folder / "d.arb").string()}).code, 0);
  EXPECT_EQ(Arb({"unscramble", (folder / "d.arb").string()}).out, script);
  // A character that windows-1252 lacks is refused, naming the line; errors are UTF-8.
  std::ofstream(folder / "bad.txt", std::ios::binary) << "[A]\n[\xE2\x88\x9E]\n";
  // The second line of bad.txt holds the infinity sign, U+221E, valid UTF-8 with no windows-1252
  // code. Besides the message, no e.arb may be left behind, not even with the first line in it.
  const Outcome bad = Arb({"scramble", "--utf8", (folder / "bad.txt").string(), (folder / "e.arb").string()});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("ligne 2 : caract\xC3\xA8re hors de windows-1252"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(folder / "e.arb"));
  // Results of formulas, and their arguments, are UTF-8 too.
  EXPECT_EQ(Arb({"subst", "[X] d'\xC3\xA9t\xC3\xA9", "--var", "X=caf\xC3\xA9"}).out,
            "caf\xC3\xA9 d'\xC3\xA9t\xC3\xA9\n");
  // The error of a formula is the command's result, so it is looked for on standard output.
  EXPECT_EQ(Arb({"eval", "1/0"}).out, "ERROR: Division par z\xC3\xA9ro\n");
}

}  // namespace
}  // namespace selvarune
