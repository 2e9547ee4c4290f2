// The demo arbo: its .arb file is the scrambled form of its script, and it
// plays through its scenes headless, with its music, video and click sound.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "model/scrambler.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// SELVARUNE_SOURCE_DIR has to be set in the environment of the tests: getenv gives null otherwise,
// from which no path can be built.
fs::path Demo(const char* name) { return fs::path(std::getenv("SELVARUNE_SOURCE_DIR")) / "examples/demo" / name; }

TEST(Demo, TheArbFileIsTheScrambledScript) {
  std::ifstream in(Demo("demo.txt"), std::ios::binary);
  std::vector<ShortString> scrambled;
  for (std::string line; std::getline(in, line);) {
    // Binary mode keeps the carriage return of a CRLF line; it is taken off so that the text is
    // scrambled without its line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    scrambled.push_back(ScrambleLine(line));
  }
  // A script that cannot be opened gives an empty list and no error from the loop. This stops the
  // test there instead of comparing next to nothing.
  ASSERT_GT(scrambled.size(), 20u);
  EXPECT_EQ(ReadArboFileLines(Demo("demo.arb")), scrambled)
      << "regenerate with: selvarune-arb scramble examples/demo/demo.txt examples/demo/demo.arb";
}

TEST(Demo, PlaysThroughGotoCallReturnZonesKeysAndTheTimer) {
  const fs::path events = fs::path(::testing::TempDir()) / ("demo_events_" + std::to_string(::getpid()) + ".txt");
  // The tick gives T=2, the click at 100 410 leads from ACCUEIL to MENU, and the two clicks at 100
  // 310 make SCORE=2. vars comes before key 13 so that the variables are told while still in MENU.
  std::ofstream(events) << "tick 2\nmove 100 410\nclickat 100 410\nclickat 100 310\nclickat 100 310\nvars\n"
                           "key 13\nkey 97\nclickat 10 10\nkey 102\n";
  const testing::ProgramOutcome outcome =
      testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                          {"--headless", "--arbo", Demo("demo.arb").string(), "--events", events.string()});
  EXPECT_EQ(outcome.code, 0);
  const std::string& out = outcome.out;
  // Removed as soon as the output is in hand, so that a failed comparison below leaves nothing in
  // the temporary folder.
  fs::remove(events);
  // Builds the line told when a file is opened. It holds the full path, which depends on where the
  // sources are, so it cannot be a fixed string; the length is in milliseconds.
  const auto open = [](const char* device, const char* file, const char* length) {
    return std::string("MEDIA: ") + device + " open " + Demo(file).string() + " length=" + length + "\n";
  };
  // The music and the video start on the home page, the click sound on each point scored; the second
  // visit replays the open files without reports.
  EXPECT_EQ(out, "SCENE: ACCUEIL\n" + open("MID", "musique/theme.mid", "9600") + "MEDIA: MID play nowait report\n" +
                     open("ANIM", "videos/soleil.avi", "3000") +
                     "MEDIA: ANIM show 532 16\n"
                     "MEDIA: ANIM play nowait report\n"
                     "CAPTION: ACCUEIL - X=100 Y=410\n"
                     "CURSOR: 2\n"
                     "SCENE: MENU\n"
                     "MEDIA: ANIM end completed at=3681\n"
                     "CAPTION: MENU - X=100 Y=310\n"
                     "CURSOR: 33\n" +
                     open("WAV", "sons/bip.wav", "151") +
                     "MEDIA: WAV play nowait report\n"
                     "MEDIA: WAV play nowait noreport\n"
                     "MEDIA: WAV end superseded at=3681\n"
                     "VAR: T=2\nVAR: VISITES=1\nVAR: SCORE=2\n"
                     "CURSOR: 0\n"
                     "SCENE: ACCUEIL\n"
                     "MEDIA: MID play nowait noreport\n"
                     "MEDIA: ANIM rewind\n"
                     "MEDIA: ANIM show 532 16\n"
                     "MEDIA: ANIM play nowait noreport\n"
                     "MEDIA: MID end superseded at=3681\n"
                     "SCENE: AIDE\n"
                     "CAPTION: AIDE - X=10 Y=10\n"
                     "SCENE: ACCUEIL\n"
                     "CURSOR: 0\n"
                     "MEDIA: MID close\nMEDIA: WAV close\nMEDIA: ANIM close\n"
                     "END: 0\n");
}

// The run recorded in a window (examples/demo/demo-run.txt, see docs/player.md)
// replays to what that run showed, and its coverage is the figure docs/player.md gives.
TEST(Demo, TheRecordedRunReplaysAndItsCoverageIsTheReadmesFigure) {
  // The player writes this file and selvarune-arb reads it further down, so it must outlive the
  // first run and is removed only after the second.
  const fs::path coverage = fs::path(::testing::TempDir()) / ("demo_coverage_" + std::to_string(::getpid()) + ".txt");
  const testing::ProgramOutcome run = testing::RunProgram(
      testing::BuiltProgram("selvarune-run"), {"--headless", "--arbo", Demo("demo.arb").string(), "--events",
                                               Demo("demo-run.txt").string(), "--coverage", coverage.string()});
  EXPECT_EQ(run.code, 0) << run.err;
  std::string told;
  // Scenes and variables alone are compared, so the media lines of the recorded run can change
  // without breaking this test.
  for (const std::string& line : testing::LinesStartingWith(run.out, {"SCENE: ", "VAR: "})) told += line + "\n";
  EXPECT_EQ(told,
            "SCENE: ACCUEIL\nSCENE: MENU\nSCENE: ACCUEIL\nSCENE: AIDE\nSCENE: ACCUEIL\n"
            "VAR: T=18\nVAR: VISITES=1\nVAR: SCORE=2\n");
  const testing::ProgramOutcome shares =
      testing::RunProgram(testing::BuiltProgram("selvarune-arb"), {"coverage", coverage.string()});
  fs::remove(coverage);
  EXPECT_EQ(shares.code, 0) << shares.err;
  // Percentages are rounded to the nearest whole: 22/26 is 84.6 and reads 85, 23/29 is 79.3 and
  // reads 79. The total adds up the counts, 1+23+22+8 = 54 of 1+29+26+9 = 65, and is not a mean of
  // the percentages. The literals are cut after \xA9 because the e that follows would be read as
  // part of the escape.
  EXPECT_EQ(shares.out,
            "(actions globales) : 1/1 entr\xC3\xA9"
            "es (100 %)\n"
            "ACCUEIL : 23/29 entr\xC3\xA9"
            "es (79 %)\n"
            "MENU : 22/26 entr\xC3\xA9"
            "es (85 %)\n"
            "AIDE : 8/9 entr\xC3\xA9"
            "es (89 %)\n"
            "Total : 54/65 entr\xC3\xA9"
            "es (83 %)\n");
}

}  // namespace
}  // namespace selvarune
