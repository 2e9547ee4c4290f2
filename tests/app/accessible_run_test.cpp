// Keyboard access to the hot zones (selvarune-run --accessible), end to end
// through the headless mode: focus order, names, the click Enter gives, and
// the keys that still reach the arbo.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo_file.h"
#include "support/bmp_writer.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

fs::path Demo(const char* name) { return fs::path(std::getenv("SELVARUNE_SOURCE_DIR")) / "examples/demo" / name; }

std::string Told(const std::string& out, std::initializer_list<std::string_view> starts) {
  std::string told;
  for (const std::string& line : testing::LinesStartingWith(out, starts)) told += line + "\n";
  return told;
}

TEST(AccessibleRun, TheDemoIsPlayableFromTheKeyboardAloneAndReachesEveryScene) {
  const testing::ProgramOutcome run = testing::RunProgram(
      testing::BuiltProgram("selvarune-run"), {"--headless", "--accessible", "--arbo", Demo("demo.arb").string(),
                                               "--events", Demo("demo-keyboard.txt").string()});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Told(run.out, {"SCENE: "}), "SCENE: ACCUEIL\nSCENE: MENU\nSCENE: ACCUEIL\nSCENE: AIDE\nSCENE: ACCUEIL\n");
  EXPECT_NE(run.out.find("FOCUS: 1 > Un point de plus <"), std::string::npos) << run.out;
}

class KeyboardAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::FreshTestFolder("selvarune-access");
    fs::create_directories(folder_ / "images");
    testing::BmpLayout layout;
    layout.width = layout.height = 8;
    std::ofstream(folder_ / "images" / "aide.bmp", std::ios::binary)
        << testing::WriteBmp(layout, [](int, int) { return 0xFF0000u; });
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Zone 1 lower right, zone 2 top left, zone 3 top right, zone 4 answers no
  // click; the texts and pictures over them name 1 and 3.
  fs::path Piece() const {
    const fs::path arbo = folder_ / "piece.arb";
    WriteArboFile(arbo, {"DefArbo(640,480,A,T,1)",
                         "DefVar(N=0)",
                         "[A]",
                         "Init:",
                         "Text(410,310,Suite,Arial,-16,12,0,0)",
                         "BMP(400,10,IMAGES\\AIDE.BMP,0)",
                         "Glob:",
                         "si Clavier(13) ReDefVar(N=N+100)",
                         "si Clavier(9) ReDefVar(N=N+1000)",
                         "si Clavier(77) Routine(ShowMemo(0,0,10,10,absent.txt))",
                         "Surface:",
                         "DefSurface(400,300,500,340)",
                         "si MoveIn ReDefVar(N=N+1)",
                         "si ClicGDown ReDefVar(N=N+10)",
                         "si ClicG Goto(B,)",
                         "Surface:",
                         "DefSurface(10,10,100,50)",
                         "si ClicG ReDefVar(N=N+5)",
                         "Surface:",
                         "DefSurface(400,10,500,52)",
                         "si ClicG ReDefVar(N=N+7)",
                         "Surface:",
                         "DefSurface(200,200,300,250)",
                         "si MoveIn Nop()",
                         "[B]"});
    return arbo;
  }
  testing::ProgramOutcome Play(const std::string& events, bool accessible = true) const {
    return PlayWith(events, accessible ? std::vector<std::string>{"--accessible"} : std::vector<std::string>{});
  }
  testing::ProgramOutcome PlayWith(const std::string& events, const std::vector<std::string>& options) const {
    std::ofstream(folder_ / "events.txt") << events << "vars\n";
    std::vector<std::string> arguments{"--headless", "--arbo", Piece().string(), "--events",
                                       (folder_ / "events.txt").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"), arguments);
  }
  fs::path folder_;
};

TEST_F(KeyboardAccessTest, FocusMovesInReadingOrderAndEachZoneIsNamedByWhatShowsOnIt) {
  struct Case {
    const char* keys;
    const char* focus;  // the FOCUS lines
  } cases[] = {
      // Rows from the top, each from the left; zone 4 answers no click and is passed over.
      {"keydown 9\nkeydown 9\nkeydown 9\nkeydown 9\n", "2 Zone 2|3 AIDE|1 Suite|2 Zone 2|"},
      {"keydown 9 shift\nkeydown 9 shift\n", "1 Suite|3 AIDE|"},
      // The arrows go to the nearest zone that way, and nowhere when there is none.
      {"keydown 9\nkeydown 39\nkeydown 40\nkeydown 39\nkeydown 37\n", "2 Zone 2|3 AIDE|1 Suite|2 Zone 2|"},
      // Escape clears the focus; the next Tab starts again from the first zone.
      {"keydown 9\nkeydown 9\nkeydown 27\nkeydown 9\n", "2 Zone 2|3 AIDE|0|2 Zone 2|"},
  };
  for (const Case& c : cases) {
    const testing::ProgramOutcome run = Play(c.keys);
    EXPECT_EQ(run.code, 0) << run.err;
    std::string focus;
    for (const std::string& line : testing::LinesStartingWith(run.out, {"FOCUS: "})) focus += line.substr(7) + "|";
    EXPECT_EQ(focus, c.focus) << c.keys << run.out;
  }
}

TEST_F(KeyboardAccessTest, EnterGivesTheClickAndKeysReachTheArboWhileNoZoneHasFocus) {
  struct Case {
    const char* keys;
    bool accessible;
    const char* told;
  } cases[] = {
      // Focus on zone 1 (Suite), Enter: the move in, the press and the click, then the Goto.
      {"keydown 9 shift\nkeydown 13\nkey 13\n", true, "SCENE: A\nSCENE: B\nVAR: N=11\n"},
      // Space is Enter's twin; the character after the taken key is not typed to the arbo.
      {"keydown 9\nkeydown 32\nkey 32\n", true, "SCENE: A\nVAR: N=5\n"},
      // Without focus Enter is the arbo's; Alt+Tab and Ctrl+Tab are always the arbo's.
      {"keydown 13\nkey 13\nkeydown 9 alt\nkeydown 9 ctrl\n", true, "SCENE: A\nVAR: N=100\n"},
      // Without --accessible nothing changes: Tab is typed to the arbo.
      {"keydown 9\nkey 9\nkeydown 13\nkey 13\n", false, "SCENE: A\nVAR: N=1100\n"},
  };
  for (const Case& c : cases) {
    const testing::ProgramOutcome run = Play(c.keys, c.accessible);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Told(run.out, {"SCENE: ", "VAR: "}), c.told) << c.keys;
    if (!c.accessible) {
      EXPECT_EQ(run.out.find("FOCUS:"), std::string::npos);
    }
  }
}

TEST_F(KeyboardAccessTest, TheAuthorsNamesComeFromTheFileBesideTheArboWhichCannotHoldTheRun) {
  std::ofstream(folder_ / "piece.access.ini") << "[a]\ndescription=Le départ\nzone2=Aide générale\nzone9=rien\n";
  testing::ProgramOutcome run = Play("keydown 9\nkeydown 9\n");
  EXPECT_EQ(Told(run.out, {"FOCUS: "}), "FOCUS: 2 Aide générale\nFOCUS: 3 AIDE\n");
  // A pipe in its place is left out with a word on standard error; the run goes on.
  fs::remove(folder_ / "piece.access.ini");
  ASSERT_EQ(mkfifo((folder_ / "piece.access.ini").c_str(), 0600), 0);
  run = Play("keydown 9\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.err.find("cannot be read"), std::string::npos) << run.err;
  EXPECT_EQ(Told(run.out, {"FOCUS: "}), "FOCUS: 2 Zone 2\n");
}

TEST_F(KeyboardAccessTest, SelfVoicingSaysTheDescriptionTheTextsTheFocusAndTheBoxes) {
  std::ofstream(folder_ / "piece.access.ini") << "[A]\ndescription=Le départ\n[B]\ndescription=La fin\n";
  struct Case {
    std::vector<std::string> options;
    const char* told;
  } cases[] = {
      // The description as the scene shows, its text as drawn, the box's text before the box,
      // the zone in focus, then the next scene's description.
      {{"--speak", "--accessible"},
       "SPEECH: Le départ\nSPEECH: Suite\nSPEECH: Impossible de lire le fichier ABSENT.TXT\n"
       "MESSAGE: Impossible de lire le fichier ABSENT.TXT\nSPEECH: Suite\nSCENE: B\nSPEECH: La fin\nVAR: N=11\n"},
      // Speech alone takes no key: Tab and Enter are the arbo's, and no zone gets the focus.
      {{"--speak"},
       "SPEECH: Le départ\nSPEECH: Suite\nSPEECH: Impossible de lire le fichier ABSENT.TXT\n"
       "MESSAGE: Impossible de lire le fichier ABSENT.TXT\nVAR: N=1100\n"},
  };
  for (const Case& c : cases) {
    const testing::ProgramOutcome run = PlayWith("key 77\nkeydown 9 shift\nkey 9\nkeydown 13\nkey 13\n", c.options);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Told(run.out, {"SPEECH: ", "MESSAGE: ", "SCENE: B", "VAR: "}), c.told) << c.options.size() << run.out;
    EXPECT_EQ(run.out.find("FOCUS:"), c.options.size() == 2 ? run.out.find("FOCUS: 1") : std::string::npos);
  }
}

}  // namespace
}  // namespace selvarune
