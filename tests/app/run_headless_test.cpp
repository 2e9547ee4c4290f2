// selvarune-run --headless end to end: small arbos, event lines, what comes out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::ProgramOutcome;

// Writes small scripts to disk, starts the built player on them as a separate process and compares
// the printed lines and the exit code with what each script should cause. Most tests go through
// Play, which has Arbo write the script, saves the event lines beside it and calls Run; tests that
// need other options or a copied program call Arbo first and start the player themselves. A test's
// files share one folder, made by SetUp and deleted by TearDown, so a second Play in the same test
// replaces the script and events of the first.
class RunHeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("run_headless"); }
  void TearDown() override { fs::remove_all(folder); }

  static fs::path Program() { return testing::BuiltProgram("selvarune-run"); }

  // A second call with the same name replaces the earlier file, so a test that needs two scripts
  // at once must give them different names.
  fs::path Arbo(const std::vector<ShortString>& script, const char* name = "essai.arb") {
    const fs::path file = folder / name;
    WriteArboFile(file, script);
    return file;
  }
  static Outcome Run(const fs::path& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment = {}) {
    return testing::RunProgram(program, arguments, environment, 60);
  }
  // The extra arguments come after Play's own and may be options, such as --depth 16, or plain
  // words, which the script reads as FIRSTPARAM and SECONDPARAM.
  Outcome Play(const std::vector<ShortString>& script, const std::string& events,
               const std::vector<std::string>& more = {}) {
    const fs::path arbo = Arbo(script);
    const fs::path eventsFile = folder / "events.txt";
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // events are on disk before the player starts.
    std::ofstream(eventsFile) << events;
    std::vector<std::string> arguments = {"--headless", "--arbo", arbo.string(), "--events", eventsFile.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(Program(), arguments);
  }

  fs::path folder;
};

// Keys 99 and 101 are bound in INTRO, 114 and 103 in MENU, so a test must send them while the
// right scene is showing.
const std::vector<ShortString> kTwoScenes = {
    "DefArbo(640,480,INTRO,Essai,1)",
    "DefVar(X=0)",
    "DefVar(P=0)",
    "si Clavier(27) ReDefVar(X=X+100)",
    "[INTRO]",
    "Init:",
    "ReDefVar(P=FIRSTPARAM)",
    "Glob:",
    "si Every(2) ReDefVar(X=X+1)",
    "si Clavier(99) Call(MENU,,0,0,9,9)",
    "si Clavier(101) End(259)",
    "Surface:",
    "DefSurface(0,0,100,100)",
    "si MoveIn Curseur(2)",
    "si ClicG Goto(MENU,)",
    "[MENU]",
    "Glob:",
    "si Clavier(114) Return()",
    "si Clavier(103) Goto(INTRO,Reset)",
};

TEST_F(RunHeadlessTest, ScenesCursorsCaptionsVariablesAndEndsCode) {
  const Outcome outcome = Play(kTwoScenes,
                               "# a comment\n\n"
                               "tick 3\nvars\nmove 50 60\nclickat 50 60\nkey 103\nkey 99\nkey 114\nkey 101\nkey 27\n",
                               {"premier"});
  // X=2 after three ticks means that Every(2) has fired twice by then. The point 50, 60 lies
  // inside the 100 x 100 surface, so the move sets cursor 2 and the click goes to MENU. Key 103
  // goes back to INTRO, 99 calls MENU, 114 returns from it and 101 ends the run. The comment and
  // the blank line that open the events leave no trace in the output.
  EXPECT_EQ(outcome.out,
            "SCENE: INTRO\n"
            "VAR: X=2\nVAR: P=premier\n"
            "CAPTION: INTRO - X=50 Y=60\n"
            "CURSOR: 2\n"
            "SCENE: MENU\n"
            "SCENE: INTRO\n"
            "SCENE: MENU\n"
            "SCENE: INTRO\n"
            "CURSOR: 0\n"
            "END: 3\n");
  // The script asks for End(259); the END line and the exit code both give 259 - 256 = 3.
  EXPECT_EQ(outcome.code, 3);
}

TEST_F(RunHeadlessTest, EscapeCloseAndTheEndOfTheLinesEndWithZero) {
  const std::vector<ShortString> script = {"DefArbo(640,480,A,Essai,0)", "[A]"};
  EXPECT_EQ(Play(script, "key 27\n").out, "SCENE: A\nCURSOR: 0\nEND: 0\n");
  // The key after the close must not change the exit code.
  EXPECT_EQ(Play(script, "close\nkey 27\n").code, 0);
  const Outcome none = Play(script, "");
  EXPECT_EQ(none.out, "SCENE: A\nCURSOR: 0\nEND: 0\n");
  EXPECT_EQ(none.code, 0);
}

TEST_F(RunHeadlessTest, ColourWarningTakesTheAnswersGivenFirst) {
  const std::vector<ShortString> script = {
      "DefArbo(640,480,A,Essai,3)",  "DefVar(X=0)", "[A]", "Init:", "ReDefVar(X=1)", "Glob:",
      "si Clavier(97) ReDefVar(X=2)"};
  // The script's last DefArbo value is 3 and the depth is forced to 16 bits, which brings up the
  // warning about 16777216 (2 to the 24th) colours. The answer has to stand before the key, since
  // the warning comes up during the start.
  const Outcome ignored = Play(script, "answer ignore\nkey 97\nvars\n", {"--depth", "16"});
  // Searching backwards from position 0 can only match at the very beginning, so this checks that
  // the warning is the first thing printed.
  EXPECT_EQ(ignored.out.rfind("MESSAGE: Il est conseill\xC3\xA9 de pouvoir afficher 16777216 couleurs", 0), 0u);
  // The player prints a line break inside a message as a backslash and an n, which keeps each
  // message on one line. The literal is split because the d of "dier" is a hex digit and would
  // otherwise be read as part of \xA9.
  EXPECT_NE(ignored.out.find("\\nPour y rem\xC3\xA9"
                             "dier"),
            std::string::npos);
  EXPECT_NE(ignored.out.find("VAR: X=2\n"), std::string::npos);
  // Without an answer the default button, Abort, closes the run once the start is done.
  const Outcome aborted = Play(script, "key 97\nvars\n", {"--depth", "16"});
  // X=1 shows that the Init list ran but key 97 did not reach the script; the vars line is still
  // answered after END.
  EXPECT_NE(aborted.out.find("SCENE: A\nCURSOR: 0\nEND: 0\nVAR: X=1\n"), std::string::npos) << aborted.out;
  // A scene named ERR_RES3 takes the place of both the message and the start scene: neither
  // MESSAGE nor SCENE: A is printed.
  const std::vector<ShortString> withScene = {"DefArbo(640,480,A,Essai,3)", "[A]", "[ERR_RES3]"};
  EXPECT_EQ(Play(withScene, "", {"--depth", "16"}).out, "SCENE: ERR_RES3\nCURSOR: 0\nEND: 0\n");
}

// As in the window: moves and button presses reach the run only over the
// picture; a click anywhere in the window does, at the last position moved to.
TEST_F(RunHeadlessTest, MouseOutsideThePictureGivesOnlyClicks) {
  // With 4 as its last value the 640 x 480 area is centred on the screen, at (1024 - 640) / 2 =
  // 192 and (768 - 480) / 2 = 144. The picture reaches from the screen's corner to the area's far
  // corner: 192 + 640 = 832 and 144 + 480 = 624.
  const std::vector<ShortString> script = {"DefArbo(640,480,A,Essai,4)",
                                           "DefVar(M=0)",
                                           "DefVar(D=0)",
                                           "DefVar(U=0)",
                                           "DefVar(C=0)",
                                           "[A]",
                                           "Glob:",
                                           "si Move ReDefVar(M=M+1)",
                                           "si ClicGDown ReDefVar(D=D+1)",
                                           "si ClicGUp ReDefVar(U=U+1)",
                                           "si ClicG ReDefVar(C=C+1)"};
  // Full screen on 1024 x 768: the picture is 832 x 624.
  const Outcome outcome = Play(script,
                               "move 100 100\nmove 900 700\ndown left\nclick\nup left\nvars\nclickat 831 623\nvars\n"
                               "clickat 832 10\nvars\n");
  // In the first group the move to 900, 700 and the button's down and up fall outside the picture,
  // so only the first move and the click count. The pixel 831, 623 is the last one inside and
  // raises all four counters; 832, 10 is one column too far and raises C alone.
  EXPECT_EQ(outcome.out,
            "SCENE: A\nVAR: M=1\nVAR: D=0\nVAR: U=0\nVAR: C=1\n"
            "VAR: M=2\nVAR: D=1\nVAR: U=1\nVAR: C=2\n"
            "VAR: M=2\nVAR: D=1\nVAR: U=1\nVAR: C=3\n"
            "CURSOR: 0\nEND: 0\n");
}

TEST_F(RunHeadlessTest, ErrorsAreShownAndTheRunGoesOn) {
  const std::vector<ShortString> script = {"DefArbo(640,480,A,Essai,0)",
                                           "DefVar(X=0)",
                                           "[A]",
                                           "Init:",
                                           "ReDefVar(X=1/0)",
                                           "Glob:",
                                           "si Every(1) ReDefVar(X=5)",
                                           "si Clavier(97) Goto(NOWHERE,)"};
  const Outcome outcome = Play(script, "tick 4\nkey 97\nvars\n");
  // X=0 at the end shows that the failed division left X unchanged and also that Every(1) did not
  // set it to 5 during the four ticks. Both errors leave the exit to the end of the event lines.
  EXPECT_EQ(outcome.out,
            "SCENE: A\nMESSAGE: Division par z\xC3\xA9ro\nMESSAGE: Sc\xC3\xA8ne inexistante:NOWHERE\nVAR: X=0\n"
            "CURSOR: 0\nEND: 0\n");
}

TEST_F(RunHeadlessTest, PicturesAreWrittenAsPng) {
  const std::vector<ShortString> script = {"DefArbo(200,100,A,Essai,4)", "[A]",
                                           "Init:", "Text(0,0,Bonjour,Arial,-16,12,255,0)"};
  const Outcome outcome = Play(
      script, "screenshot " + (folder / "shot.png").string() + "\npicture " + (folder / "picture.png").string() + "\n");
  EXPECT_EQ(outcome.code, 0);
  // The first 24 bytes of a PNG hold the 8-byte signature, the length and name of the IHDR chunk,
  // then width and height as 4-byte big-endian numbers from offset 16. If the file is missing the
  // bytes stay zero and the comparisons fail.
  const auto header = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(24, '\0');
    in.read(bytes.data(), 24);
    return bytes;
  };
  const std::string shot = header(folder / "shot.png");
  EXPECT_EQ(shot.substr(0, 8), "\x89PNG\r\n\x1A\n");
  // The length 8 is given because the text contains zero bytes, at which a plain literal would
  // end. 0x0400 is 1024 and 0x0300 is 768.
  EXPECT_EQ(shot.substr(16, 8), std::string("\0\0\x04\0\0\0\x03\0", 8));  // the 1024 x 768 screen
  const std::string picture = header(folder / "picture.png");
  // The origin is (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334, so the size is 612 x 434, or
  // 0x0264 x 0x01B2.
  EXPECT_EQ(picture.substr(16, 8), std::string("\0\0\x02\x64\0\0\x01\xB2", 8));  // origin 412, 334 plus 200 x 100
}

TEST_F(RunHeadlessTest, ParametersReachTheArboAsWindows1252) {
  const Outcome outcome =
      Play({"DefArbo(640,480,A,Essai,0)", "DefVar(P=0)", "[A]", "Init:", "ReDefVar(P=FIRSTPARAM+SECONDPARAM)"},
           "vars\n", {"caf\xC3\xA9", "/NOINST"});
  // The accented letter goes in as two UTF-8 bytes and must come out as the same two. /NOINST
  // arrives as an ordinary parameter instead of being refused like an unknown option.
  EXPECT_NE(outcome.out.find("VAR: P=caf\xC3\xA9/NOINST\n"), std::string::npos) << outcome.out;
}

TEST_F(RunHeadlessTest, RefusedInputsExitWithTwo) {
  const std::vector<ShortString> noStart = {"DefArbo(640,480,,Essai,0)", "[A]"};
  const Outcome outcome = Play(noStart, "");
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.out.find("MESSAGE: Erreur scene de d\xC3\xA9part:Aucune ou mauvais nom"), std::string::npos);
  // A file without any scene gets no message from the reader: the player says why it stops.
  const Outcome empty = Play({"Ceci n'est pas un arbo"}, "");
  EXPECT_EQ(empty.code, 2);
  // Standard output stays empty, without even a SCENE or END line; the reason goes to standard
  // error.
  EXPECT_EQ(empty.out, "");
  EXPECT_NE(empty.err.find("no start scene"), std::string::npos) << empty.err;
  // The script is valid in these five runs, so the exit code comes from the event line: an unknown
  // word, a key number out of range, then a wait with no number, a negative one and one with a
  // unit.
  EXPECT_EQ(Play(kTwoScenes, "jump 3\n").code, 2);
  EXPECT_EQ(Play(kTwoScenes, "key 300\n").code, 2);
  EXPECT_EQ(Play(kTwoScenes, "wait\n").code, 2);
  EXPECT_EQ(Play(kTwoScenes, "wait -5\n").code, 2);
  EXPECT_EQ(Play(kTwoScenes, "wait 1s\n").code, 2);
  EXPECT_EQ(Run(Program(), {"--headless", "--arbo", (folder / "absent.arb").string()}).code, 2);
  EXPECT_EQ(Run(Program(), {"--frobnicate"}).code, 2);
  EXPECT_EQ(Run(Program(), {"--help"}).code, 0);
}

TEST_F(RunHeadlessTest, TheWindowedModeEndsWithEndsCode) {
  // The real window on the offscreen platform that the tests run under.
  const fs::path arbo =
      Arbo({"DefArbo(320,200,A,Essai,1)", "[A]", "Init:", "Text(0,0,Salut,Arial,-16,12,255,0)", "End(261)"});
  // No event lines drive this run, so the script ends itself from its Init list; 261 - 256 = 5.
  EXPECT_EQ(Run(Program(), {"--arbo", arbo.string()}, {"QT_QPA_PLATFORM=offscreen"}).code, 5);
}

TEST_F(RunHeadlessTest, AnEmptyDrawingAreaIsRefusedBeforeAnyWindow) {
  // Such a window shows nothing and takes no Escape: the run must not begin.
  const fs::path noWidth = Arbo({"DefArbo(0,480,A,Essai,0)", "[A]", "Init:", "End(7)"}, "large.arb");
  // The file names differ because both scripts are written before either is played.
  const fs::path negative = Arbo({"DefArbo(640,-5,A,Essai,5)", "[A]", "Init:", "End(7)"}, "haut.arb");
  const Outcome windowed =
      testing::RunProgram(Program(), {"--arbo", noWidth.string()}, {"QT_QPA_PLATFORM=offscreen"}, 20);
  // Had the run begun, End(7) would have given exit code 7; 2 therefore also shows that the Init
  // list never ran.
  EXPECT_EQ(windowed.code, 2);
  EXPECT_NE(windowed.err.find("Zone d'affichage vide (largeur 0, hauteur 480)"), std::string::npos) << windowed.err;
  const Outcome headless = Run(Program(), {"--headless", "--arbo", negative.string()});
  EXPECT_EQ(headless.code, 2);
  EXPECT_NE(headless.err.find("hauteur -5"), std::string::npos) << headless.err;
}

TEST_F(RunHeadlessTest, APlayerCopiedWithoutItsMediaModulePlaysOnAndSaysWhy) {
  // Only the executable is copied, so the media module is not beside it. The copy's name also
  // decides which script it plays, GO.ARB.
  const fs::path program = folder / "go";
  fs::copy_file(Program(), program);
  Arbo({"DefArbo(64,48,A,Essai,0)", "[A]", "Init:", "WAV(ABSENT.WAV,0)", "End(5)"}, "GO.ARB");
  const Outcome outcome = Run(program, {"--headless"});
  // Error 301 is the report of a missing media file, which takes a working module, so on such a
  // machine this case cannot be tested.
  if (outcome.out.find("error=301") != std::string::npos) GTEST_SKIP() << "an installed media module was found";
  // Exit code 5 comes from the End(5) that follows the failed WAV, so the failure did not cut the
  // Init list short.
  EXPECT_EQ(outcome.code, 5) << outcome.err;
  EXPECT_EQ(outcome.out,
            "SCENE: A\nMESSAGE: Code erreur: 275\\r\\nP\xC3\xA9riph\xC3\xA9rique multim\xC3\xA9"
            "dia indisponible\n"
            "CURSOR: 0\nEND: 5\n");
  EXPECT_NE(outcome.err.find("selvarune-run-media.so"), std::string::npos) << outcome.err;
}

TEST_F(RunHeadlessTest, WithoutArboPlaysTheFileNamedAfterTheProgram) {
  const fs::path program = folder / "go";
  fs::copy_file(Program(), program);
  // The script's name is in capitals and the program's is not, so the player has to find it
  // without relying on the exact spelling.
  Arbo({"DefArbo(640,480,DEPART,Essai,0)", "[DEPART]"}, "GO.ARB");
  const Outcome outcome = Run(program, {"--headless"});
  EXPECT_EQ(outcome.out, "SCENE: DEPART\nCURSOR: 0\nEND: 0\n");
}

}  // namespace
}  // namespace selvarune
