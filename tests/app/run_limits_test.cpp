// selvarune-run at its limits: deep chains of scenes run on the large stack,
// a picture beyond the memory budget stops the start with exit code 2.

#include <gtest/gtest.h>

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

// Runs the player on scripts that strain its stack or its memory, and checks that it finishes or
// refuses with a clear message. Play writes the script into the test's folder, appends its path to
// the caller's options and starts the player on Qt's offscreen platform.
class RunLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("run_limits"); }
  void TearDown() override { fs::remove_all(folder); }
  testing::ProgramOutcome Play(const std::vector<ShortString>& script, std::vector<std::string> arguments) {
    const fs::path file = folder / "essai.arb";
    WriteArboFile(file, script);
    arguments.push_back("--arbo");
    arguments.push_back(file.string());
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"), arguments, {"QT_QPA_PLATFORM=offscreen"}, 60);
  }
  fs::path folder;
};

TEST_F(RunLimitsTest, AChainOfTenThousandInitListsRunsToItsEnd) {
  constexpr int kScenes = 10000;
  std::vector<ShortString> script = {"DefArbo(640,480,S0,Essai,0)", "DefVar(X=0)"};
  // Each scene's Init list goes to the next scene, and only the last one sets X, so X=1 proves
  // that the whole chain was followed.
  for (int i = 0; i < kScenes; ++i) {
    script.push_back(ShortString("[S" + std::to_string(i) + "]"));
    script.push_back("Init:");
    if (i + 1 < kScenes)
      script.push_back(ShortString("Goto(S" + std::to_string(i + 1) + ",)"));
    else
      script.push_back("ReDefVar(X=1)");
  }
  const fs::path events = folder / "events.txt";
  std::ofstream(events) << "vars\n";
  const auto outcome = Play(script, {"--headless", "--events", events.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("SCENE: S9999\nVAR: X=1\n"), std::string::npos);
  // No scene on the way may have reported an error.
  EXPECT_EQ(outcome.out.find("MESSAGE:"), std::string::npos);
}

TEST_F(RunLimitsTest, APictureBeyondTheBudgetStopsTheStartWithTwo) {
  const std::vector<ShortString> script = {"DefArbo(32767,32767,A,Essai,0)", "[A]", "Init:", "Curseur(2)"};
  // At four bytes a pixel, 32767 x 32767 takes 4,294,705,156 bytes, which rounds to 4096 Mo.
  const std::string text =
      "M\xC3\xA9moire insuffisante pour l'image de l'arbo (32767 \xC3\x97 32767 pixels, 4096 Mo ; au plus 1024 Mo) : "
      "l'arbo ne peut pas \xC3\xAAtre lanc\xC3\xA9";
  const auto headless = Play(script, {"--headless"});
  EXPECT_EQ(headless.code, 2);
  // Curseur(2) in the Init list leaves no CURSOR: 2 line, so the start stopped before it.
  EXPECT_EQ(headless.out, "SCENE: A\nMESSAGE: " + text + "\nCURSOR: 0\nEND: 2\n");
  EXPECT_EQ(headless.err, "selvarune-run: " + text + "\n");
}

}  // namespace
}  // namespace selvarune
