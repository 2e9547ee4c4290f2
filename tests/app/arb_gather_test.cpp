// selvarune-arb gather end to end: an arbo whose files lie in several folders
// with mixed letter cases, gathered into one folder that works on its own.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"

#include "support/bmp_writer.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::ProgramOutcome;

class ArbGatherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binaryDir = std::getenv("SELVARUNE_BINARY_DIR");
    ASSERT_NE(binaryDir, nullptr);
    tools = fs::path(binaryDir) / "src" / "app";
    char pattern[] = "/tmp/arb_gather_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root / "work" / "Arbo" / "Images");
    fs::create_directories(root / "work" / "SONS");
    testing::BmpLayout picture;
    picture.width = 127;
    picture.height = 64;
    std::ofstream(root / "work" / "Arbo" / "Images" / "Fond.BMP", std::ios::binary)
        << testing::WriteBmp(picture, [](int x, int y) { return std::uint32_t(x * 2) << 16 | std::uint32_t(y * 4) << 8; });
    std::ofstream(root / "work" / "SONS" / "clic.wav") << "RIFF";
    std::ofstream(root / "work" / "Arbo" / "Theme.mid") << "MThd";
    arbo = root / "work" / "Arbo" / "demo.arb";
    WriteArboFile(arbo, {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:", "BMP(0,0,IMAGES\\fond.bmp,0)",
                         "si FinWav MID(theme.MID,0)", "si ClicG WAV(..\\sons\\CLIC.WAV,0)", "End(0)"});
    runtime = fs::exists(tools / "selvarune-run") ? tools / "selvarune-run" : root / "fake-run";
    std::ofstream(root / "fake-run") << "#!/bin/sh\n";
  }
  void TearDown() override { fs::remove_all(root); }

  // A player stuck on a message box must not hang the test.
  static Outcome Run(const fs::path& program, const std::vector<std::string>& arguments) {
    return testing::RunProgram(program, arguments, {}, 30);
  }
  Outcome Gather(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"gather", arbo.string(), (root / "cd").string(), "--runtime",
                                          runtime.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(tools / "selvarune-arb", arguments);
  }

  fs::path tools;
  fs::path root;
  fs::path arbo;
  fs::path runtime;
};

TEST_F(ArbGatherTest, GathersIntoOneFolderThatNeedsNothingElse) {
  const Outcome outcome = Gather({"--name", "Jeu.exe", "--autorun"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("gathered 3 files"), std::string::npos) << outcome.out;
  const fs::path cd = root / "cd";
  EXPECT_TRUE(fs::exists(cd / "IMAGES" / "Fond.BMP"));
  EXPECT_TRUE(fs::exists(cd / "SONS" / "clic.wav"));
  EXPECT_TRUE(fs::exists(cd / "MUSIQUES" / "Theme.mid"));
  EXPECT_TRUE(fs::exists(cd / "Jeu"));
  EXPECT_TRUE(fs::exists(cd / "AUTORUN.INF"));
  EXPECT_TRUE(fs::exists(cd / "README.txt"));
  EXPECT_FALSE(fs::exists(cd / "VIDEOS"));  // nothing to put there
  const std::vector<ShortString> lines = ReadArboFile(cd / "Jeu.arb");
  const std::vector<std::string> expected = {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:",
                                             "BMP(0,0,IMAGES\\Fond.BMP,0)", "si FinWav MID(MUSIQUES\\Theme.mid,0)",
                                             "si ClicG WAV(SONS\\clic.wav,0)", "End(0)"};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Str(), expected[i]);
}

TEST_F(ArbGatherTest, WarningsStopUnlessForcedAndBadCommandLinesAreRefused) {
  WriteArboFile(arbo, {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:", "WAV(PERDU.WAV,0)"});
  Outcome outcome = Gather({});
  EXPECT_EQ(outcome.code, 1);
  EXPECT_NE(outcome.err.find("warning: Fichier introuvable : PERDU.WAV"), std::string::npos) << outcome.err;
  EXPECT_FALSE(fs::exists(root / "cd"));
  outcome = Gather({"--force"});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_TRUE(fs::exists(root / "cd" / "Go.arb"));

  outcome = Run(tools / "selvarune-arb", {"gather", arbo.string(), "--images", "x"});
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.err.find("--videos"), std::string::npos) << outcome.err;
  outcome = Gather({"--bogus"});
  EXPECT_EQ(outcome.code, 2);
}

TEST_F(ArbGatherTest, TheGatheredCopyPlaysWithoutTheOriginals) {
  if (!fs::exists(tools / "selvarune-run")) GTEST_SKIP() << "no selvarune-run in this build";
  WriteArboFile(arbo, {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:", "BMP(0,0,IMAGES\\fond.bmp,0)"});
  ASSERT_EQ(Gather({"--name", "Jeu.exe"}).code, 0);
  fs::rename(root / "cd", root / "elsewhere");  // the folder plays wherever it is copied
  fs::rename(root / "work", root / "gone");
  std::ofstream(root / "events.txt") << "picture " << (root / "picture.png").string() << "\nclose\n";

  const Outcome gathered = Run(root / "elsewhere" / "Jeu", {"--headless", "--arbo", (root / "elsewhere" / "Jeu.arb").string(),
                                                            "--events", (root / "events.txt").string()});
  EXPECT_EQ(gathered.code, 0) << gathered.out << gathered.err;
  EXPECT_TRUE(fs::exists(root / "picture.png"));
  EXPECT_EQ((gathered.out + gathered.err).find("fond"), std::string::npos) << gathered.out << gathered.err;
  EXPECT_EQ((gathered.out + gathered.err).find("Fond"), std::string::npos) << gathered.out << gathered.err;

  // The author's arbo, its files gone, cannot show its picture: the test above is not empty.
  fs::rename(root / "gone", root / "work");
  fs::rename(root / "work" / "Arbo" / "Images", root / "work" / "Arbo" / "Hidden");
  const Outcome authors = Run(tools / "selvarune-run", {"--headless", "--arbo", arbo.string(), "--events",
                                                        (root / "events.txt").string()});
  EXPECT_NE((authors.out + authors.err).find("fond"), std::string::npos) << authors.out << authors.err;
}

TEST_F(ArbGatherTest, StartedWithoutArgumentsThePlayerPlaysTheArboBesideIt) {
  if (!fs::exists(tools / "selvarune-run")) GTEST_SKIP() << "no selvarune-run in this build";
  WriteArboFile(arbo, {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:", "BMP(0,0,IMAGES\\fond.bmp,0)", "End(7)"});
  ASSERT_EQ(Gather({}).code, 0);
  fs::remove_all(root / "work");
  const Outcome outcome = Run(root / "cd" / "Go", {});  // End(7) is its exit code; a missing picture would wait on its box
  EXPECT_EQ(outcome.code, 7) << outcome.out << outcome.err;
}

}  // namespace
}  // namespace selvarune
