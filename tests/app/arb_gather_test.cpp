// selvarune-arb gather end to end: an arbo whose files lie in several folders
// with mixed letter cases, gathered into one folder that works on its own.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/arbo_file.h"

#include "support/bmp_writer.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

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
    std::ofstream(root / "work" / "Arbo" / "Images" / "Fond.BMP", std::ios::binary) << testing::WriteBmp(
        picture, [](int x, int y) { return std::uint32_t(x * 2) << 16 | std::uint32_t(y * 4) << 8; });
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
  const std::vector<std::string> expected = {"DefArbo(127,64,INTRO,DEMO,3)",
                                             "[INTRO]",
                                             "Init:",
                                             "BMP(0,0,IMAGES\\Fond.BMP,0)",
                                             "si FinWav MID(MUSIQUES\\Theme.mid,0)",
                                             "si ClicG WAV(SONS\\clic.wav,0)",
                                             "End(0)"};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Str(), expected[i]);
}

TEST_F(ArbGatherTest, WarningsStopUnlessForcedAndBadCommandLinesAreRefused) {
  // PERDU.WAV exists nowhere, which is a warning and not an error: exit code 1, and --force passes
  // over it.
  WriteArboFile(arbo, {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:", "WAV(PERDU.WAV,0)"});
  Outcome outcome = Gather({});
  EXPECT_EQ(outcome.code, 1);
  EXPECT_NE(outcome.err.find("warning: Fichier introuvable : PERDU.WAV"), std::string::npos) << outcome.err;
  // The warning comes before anything is written, so not even the destination folder exists.
  EXPECT_FALSE(fs::exists(root / "cd"));
  outcome = Gather({"--force"});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  // Go is the name used when --name is not given.
  EXPECT_TRUE(fs::exists(root / "cd" / "Go.arb"));

  // The destination folder is left out. The error names --videos, an option this call never used,
  // so it must list what the command accepts.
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

  const Outcome gathered = Run(
      root / "elsewhere" / "Jeu",
      {"--headless", "--arbo", (root / "elsewhere" / "Jeu.arb").string(), "--events", (root / "events.txt").string()});
  EXPECT_EQ(gathered.code, 0) << gathered.out << gathered.err;
  EXPECT_TRUE(fs::exists(root / "picture.png"));
  EXPECT_EQ((gathered.out + gathered.err).find("fond"), std::string::npos) << gathered.out << gathered.err;
  EXPECT_EQ((gathered.out + gathered.err).find("Fond"), std::string::npos) << gathered.out << gathered.err;

  // The author's arbo, its files gone, cannot show its picture: the test above is not empty.
  fs::rename(root / "gone", root / "work");
  fs::rename(root / "work" / "Arbo" / "Images", root / "work" / "Arbo" / "Hidden");
  const Outcome authors =
      Run(tools / "selvarune-run", {"--headless", "--arbo", arbo.string(), "--events", (root / "events.txt").string()});
  EXPECT_NE((authors.out + authors.err).find("fond"), std::string::npos) << authors.out << authors.err;
}

TEST_F(ArbGatherTest, StartedWithoutArgumentsThePlayerPlaysTheArboBesideIt) {
  if (!fs::exists(tools / "selvarune-run")) GTEST_SKIP() << "no selvarune-run in this build";
  WriteArboFile(arbo, {"DefArbo(127,64,INTRO,DEMO,3)", "[INTRO]", "Init:", "BMP(0,0,IMAGES\\fond.bmp,0)", "End(7)"});
  ASSERT_EQ(Gather({}).code, 0);
  fs::remove_all(root / "work");
  const Outcome outcome =
      Run(root / "cd" / "Go", {});  // End(7) is its exit code; a missing picture would wait on its box
  EXPECT_EQ(outcome.code, 7) << outcome.out << outcome.err;
}

// Gathering changes where the files are, never what the arbo does: the source
// and the gathered copy, played headless with the same events, print the same
// lines and leave the same pictures. Texts, file names and settings that hold
// commas and parentheses keep their meaning through the rewritten script.
TEST_F(ArbGatherTest, TheGatheredCopyPlaysExactlyLikeItsSource) {
  if (!fs::exists(tools / "selvarune-run")) GTEST_SKIP() << "no selvarune-run in this build";
  testing::BmpLayout layout;
  layout.width = 127;
  layout.height = 64;
  std::ofstream(root / "work" / "Arbo" / "Images" / "Fond, bleu.bmp", std::ios::binary)
      << testing::WriteBmp(layout, [](int x, int y) { return std::uint32_t(y * 3) << 16 | std::uint32_t(x * 2); });
  WriteArboFile(arbo, {"DefArbo(127,64,INTRO,\"DEMO, LE JEU (1)\",3)", "DefVar(\"MSG$=Bonjour, monsieur\")",
                       "DefVar(N=1)", "[INTRO]", "Init:", "BMP(0,0,\"images\\fond, bleu.bmp\",0)",
                       "Text(2,2,\"Salut, toi (oui)\",Arial,-16,12,255,0)", "Surface:", "DefSurface(0,0,60,60)",
                       "si ClicG ReDefVar(\"MSG$=Au revoir, monsieur\")", "si ClicG Goto(SUITE,)", "[SUITE]",
                       "Init:", "BMP(0,0,IMAGES\\FOND.BMP,0)", "ReDefVar(N=N+1)",
                       "Text(2,30,\"[MSG$], ([N])\",System,-13,10,0,0)"});
  ASSERT_EQ(Gather({"--name", "Jeu.exe", "--force"}).code, 0);
  const std::vector<ShortString> gathered = ReadArboFile(root / "cd" / "Jeu.arb");
  ASSERT_FALSE(gathered.empty());
  EXPECT_EQ(gathered[0].Str(), "DefArbo(127,64,INTRO,\"DEMO, LE JEU (1)\",3)");

  const auto play = [&](const fs::path& player, const fs::path& script, const std::string& tag) {
    std::ofstream(root / ("events-" + tag + ".txt"))
        << "picture " << (root / (tag + "-1.png")).string() << "\nclickat 10 10\npicture "
        << (root / (tag + "-2.png")).string() << "\nvars\nclose\n";
    return Run(player,
               {"--headless", "--arbo", script.string(), "--events", (root / ("events-" + tag + ".txt")).string()});
  };
  const Outcome source = play(tools / "selvarune-run", arbo, "source");
  fs::rename(root / "work", root / "gone");  // the copy needs nothing of the source
  const Outcome copy = play(root / "cd" / "Jeu", root / "cd" / "Jeu.arb", "copy");
  EXPECT_EQ(source.code, 0) << source.err;
  EXPECT_EQ(copy.code, 0) << copy.err;
  EXPECT_EQ(copy.out, source.out);
  EXPECT_EQ(source.out.find("MESSAGE"), std::string::npos) << source.out;  // every file found
  EXPECT_NE(source.out.find("SCENE: SUITE"), std::string::npos) << source.out;
  EXPECT_NE(source.out.find("VAR: MSG$=Au revoir, monsieur"), std::string::npos) << source.out;
  for (const char* n : {"-1.png", "-2.png"}) {
    const std::string shown = FileBytes(root / (std::string("source") + n));
    EXPECT_FALSE(shown.empty()) << n;
    EXPECT_EQ(FileBytes(root / (std::string("copy") + n)), shown) << n;
  }
  EXPECT_NE(FileBytes(root / "source-1.png"), FileBytes(root / "source-2.png"));
}

// A gathering killed in the middle of a copy: the progress lines it printed
// through a pipe are there, its temporary file is left, and the next run
// removes it and finishes.
TEST_F(ArbGatherTest, AKilledGatheringIsReportedLineByLineAndItsRerunCleansUp) {
  std::ofstream(root / "work" / "SONS" / "clic.wav", std::ios::binary) << std::string(4 << 20, 'w');
  // 512-byte blocks: the picture and the music fit, the sound does not.
  std::vector<std::string> arguments = {"-c",
                                        "ulimit -c 0; ulimit -f 400; exec \"$0\" \"$@\"",
                                        (tools / "selvarune-arb").string(),
                                        "gather",
                                        arbo.string(),
                                        (root / "cd").string(),
                                        "--runtime",
                                        runtime.string()};
  const Outcome killed = Run("/bin/sh", arguments);
  EXPECT_NE(killed.code, 0);
  // The player's media module, when built beside it, is one more file to write.
  const std::string total = fs::exists(runtime.parent_path() / "selvarune-run-media.so") ? "7" : "6";
  EXPECT_NE(killed.out.find("[1/" + total + "] Fond.BMP\n[2/" + total + "] Theme.mid\n[3/" + total + "] clic.wav\n"),
            std::string::npos)
      << killed.out;
  std::vector<std::string> left;
  for (const auto& item : fs::directory_iterator(root / "cd" / "SONS")) left.push_back(item.path().filename().string());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind(".clic.wav.", 0), 0u) << left[0];

  const Outcome rerun = Gather({});
  EXPECT_EQ(rerun.code, 0) << rerun.err;
  EXPECT_NE(rerun.out.find("gathered 3 files"), std::string::npos) << rerun.out;
  left.clear();
  for (const auto& item : fs::directory_iterator(root / "cd" / "SONS")) left.push_back(item.path().filename().string());
  EXPECT_EQ(left, (std::vector<std::string>{"clic.wav"}));
}

// Clearing a folder that holds the author's own files deletes nothing on the
// command line unless --yes is given; the files that would go are named.
TEST_F(ArbGatherTest, ClearingTheAuthorsOwnFolderNeedsYes) {
  const fs::path images = root / "work" / "Arbo" / "Images";
  // No line of the script names this picture, so clearing the folder would delete it.
  std::ofstream(images / "ancien.bmp") << "BM";
  // The picture folder is the author's own, making it source and destination at once.
  const Outcome refused = Gather({"--images", images.string(), "--clear"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("--yes"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find((images / "ancien.bmp").string()), std::string::npos) << refused.err;
  EXPECT_TRUE(fs::exists(images / "ancien.bmp"));
  // The refusal comes before any copying: there is no half-made result to remove.
  EXPECT_FALSE(fs::exists(root / "cd"));

  const Outcome confirmed = Gather({"--images", images.string(), "--clear", "--yes"});
  EXPECT_EQ(confirmed.code, 0) << confirmed.err;
  EXPECT_FALSE(fs::exists(images / "ancien.bmp"));
  // The arbo uses this picture, so it survives the clearing of the very folder it is read from.
  EXPECT_TRUE(fs::exists(images / "Fond.BMP"));

  // A folder of the gathering's own, cleared without a question.
  std::ofstream(root / "cd" / "SONS" / "vieux.wav") << "RIFF";
  // No --yes is needed now: SONS was made by the previous gathering, and ancien.bmp has already
  // gone from the author's folder.
  EXPECT_EQ(Gather({"--images", images.string(), "--clear"}).code, 0);
  EXPECT_FALSE(fs::exists(root / "cd" / "SONS" / "vieux.wav"));
}

}  // namespace
}  // namespace selvarune
