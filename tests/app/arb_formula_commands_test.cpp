// selvarune-arb eval, test and subst end to end.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace selvarune {
namespace {

using Outcome = testing::ProgramOutcome;

// Runs the built tool as a separate program and checks its output and exit code. Each test has a
// fresh folder, in which it may write only vars.txt: TearDown deletes that one file, and rmdir
// removes nothing but an empty folder.
class ArbFormulaCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binaryDir = std::getenv("SELVARUNE_BINARY_DIR");
    ASSERT_NE(binaryDir, nullptr);
    tool_ = testing::BuiltProgram("selvarune-arb").string();
    // An array and not a pointer to a literal, because mkdtemp writes the folder's real name over
    // the X's.
    char pattern[] = "/tmp/arb_formula_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::remove((folder_ + "/vars.txt").c_str());
    ::rmdir(folder_.c_str());
  }

  // The version setting of the test's own environment never reaches the tool.
  Outcome Run(const std::vector<std::string>& arguments, std::vector<std::string> environment = {}) const {
    // The bare name goes in first, so that a SELVARUNE_WINVER=... given by a test comes after it
    // and still takes effect.
    environment.insert(environment.begin(), "SELVARUNE_WINVER");
    return testing::RunProgram(tool_, arguments, environment);
  }

  std::string tool_;
  std::string folder_;
};

// Names match in either case, the last --var for a name wins, and its value starts after the first
// "=": B=x=y gives "x=y", while the unknown a stands for its own name. Comparisons are numeric
// when both sides are numbers, so 9 < 10, but 9a >= 10 holds as text, and 03 does not equal 3. In
// subst the inner brackets go first, so [[NOM]] becomes [X] and then 3, but brackets that come
// from the value of X itself are not computed again.
TEST_F(ArbFormulaCommandsTest, PrintsValuesConditionsAndTexts) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"eval", "2*3+4"}, "10\n"},
      {{"eval", "-5"}, "\n"},
      {{"eval", "x*2", "--var", "x=-3"}, "-6\n"},
      {{"eval", "k", "--var", "K=1", "--var", "K=2"}, "2\n"},
      {{"eval", "a+b", "--var", "B=x=y"}, "ax=y\n"},
      {{"eval", "winver+winverminor"}, "4\n"},
      {{"eval", "WINVER*100+WINVERMINOR", "--winver", "3.10"}, "310\n"},
      {{"eval", "colordepth", "--depth", "8"}, "8\n"},
      {{"eval", "COLORDEPTH", "--depth", "32"}, "-1\n"},
      {{"eval", "firstparam+secondparam", "--param", "/NOINST", "--param", "deux"}, "/NOINSTdeux\n"},
      {{"eval", "secondparam+x", "--param", "un"}, "x\n"},
      {{"subst", "--", "--var"}, "--var\n"},
      {{"test", "x<10", "--var", "X=9"}, "true\n"},
      {{"test", "x>=10", "--var", "X=9a"}, "true\n"},
      {{"test", "x=3", "--var", "X=03"}, "false\n"},
      {{"test", ""}, "true\n"},
      {{"subst", "prix [10*X] francs", "--var", "X=3"}, "prix 30 francs\n"},
      {{"subst", "[[NOM]]", "--var", "X=3", "--var", "NOM=X"}, "3\n"},
      {{"subst", "[X]", "--var", "X=[X]"}, "[X]\n"},
  };
  // The failure messages print arguments[1], so each case needs at least two arguments.
  for (const auto& c : cases) {
    const Outcome outcome = Run(c.arguments);
    EXPECT_EQ(outcome.code, 0) << c.arguments[1] << outcome.err;
    EXPECT_EQ(outcome.out, c.out) << c.arguments[1];
  }
}

TEST_F(ArbFormulaCommandsTest, VersionSettingAndMediaBuiltIns) {
  EXPECT_EQ(Run({"eval", "winver*100+winverminor"}, {"SELVARUNE_WINVER=3.10"}).out, "310\n");
  // A setting that is no version falls back to the default 4.0: 4 * 100 + 0 = 400.
  EXPECT_EQ(Run({"eval", "winver*100+winverminor"}, {"SELVARUNE_WINVER=trois"}).out, "400\n");
  // FFmpeg plays the three others; the project's set-up installs a General MIDI soundfont.
  const Outcome media = Run({"eval", "WAVDRV+AVIDRV+MOVDRV+MIDDRV"});
  EXPECT_EQ(media.code, 0);
  // The four values are added up, so a failure here does not tell which of them is missing.
  EXPECT_EQ(media.out, "4\n");
}

TEST_F(ArbFormulaCommandsTest, ReadsTheVariablesOfAnArboAtTheirInitialValues) {
  // The two DefVar lines alone are enough for --arbo; the file needs no DefArbo line or scene.
  std::ofstream(folder_ + "/vars.txt") << "DefVar(X=7)\nDefVar(NOM$=Paul)\n";
  EXPECT_EQ(Run({"subst", "[NOM$] a [x*2]", "--arbo", folder_ + "/vars.txt"}).out, "Paul a 14\n");
  // A --var overrides the initial value from the arbo: 1, not 7.
  EXPECT_EQ(Run({"eval", "x", "--arbo", folder_ + "/vars.txt", "--var", "X=1"}).out, "1\n");
}

// The error goes to standard output in place of the result, so subst does not print even the "a "
// before its formula. The é is written as its two UTF-8 bytes.
TEST_F(ArbFormulaCommandsTest, ZeroDivisorPrintsTheErrorAndExitsWithOne) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"eval", "7%0"}, {"test", "1/z=0", "--var", "Z=0"}, {"subst", "a [1/0] b"}}) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.code, 1) << arguments[1];
    EXPECT_EQ(outcome.out, "ERROR: Division par z\xC3\xA9ro\n") << arguments[1];
  }
}

// Code 2 stands for a command line that cannot be used, including an arbo that cannot be opened,
// and code 1 for a formula that fails. Only the presence of a message on standard error is
// checked, so its wording may change.
TEST_F(ArbFormulaCommandsTest, BadCommandLinesExitWithTwo) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"eval"},
                                                    {"eval", "1", "2"},
                                                    {"eval", "x", "--var", "X"},
                                                    {"eval", "x", "--var"},
                                                    {"eval", "x", "--depth", "0"},
                                                    {"eval", "x", "--winver", "3.x"},
                                                    {"eval", "x", "--arbo", "/nonexistent/a.arb"}}) {
    const Outcome outcome = Run(arguments);
    // Names the last argument, because the first case has only one and arguments[1] would be out
    // of range.
    EXPECT_EQ(outcome.code, 2) << arguments.back();
    EXPECT_FALSE(outcome.err.empty());
  }
}

}  // namespace
}  // namespace selvarune
