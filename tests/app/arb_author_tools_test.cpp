// selvarune-arb lint, graph and coverage, and selvarune-run --coverage, end to
// end on files the tests write.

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

// Runs the built programs on small arbos and checks their exit codes, both output streams and the
// files they leave. Each test works in a fresh folder made by SetUp and removed by TearDown. Write
// puts an input there and returns the path to pass on the command line, while In only forms a
// path, for outputs or for files meant to be absent. The lint and graph tests share kFlawed, so a
// change to that script moves the places and labels both expect.
class AuthorToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::FreshTestFolder("selvarune-author");
    fs::create_directories(folder_ / "images");
  }
  void TearDown() override { fs::remove_all(folder_); }

  static Outcome Arb(const std::vector<std::string>& arguments) {
    return testing::RunProgram(testing::BuiltProgram("selvarune-arb"), arguments);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete before its path is handed to a program.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return (folder_ / name).string();
  }
  std::string In(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

// Scene C is the target of no Goto, SCOR is not the declared SCORE, and the picture's path is in
// capitals where the lint test writes images/fond.bmp. The graph test relies on the order A, B, C
// for scene_0 to scene_2.
const std::string kFlawed =
    "DefArbo(640,480,A,Essai,1)\nDefVar(SCORE=0)\n"
    "[A]\nInit:\nBMP(0,0,IMAGES\\FOND.BMP,0)\nGlob:\nsi Clavier(13) Goto(B,)\n"
    "[B]\nSurface:\nDefSurface(0,0,9,9)\nsi Clavier(32) Nop()\nsi ClicG ReDefVar(SCORE=SCOR+1)\n"
    "[C]\nInit:\nText(0,0,x,Arial,-13,10,0,0)\n";

TEST_F(AuthorToolsTest, LintTellsEachFindingWithItsPlaceAndExitsOne) {
  // Two bytes are enough for the file to exist, though they make no whole picture.
  Write("images/fond.bmp", "BM");
  const Outcome text = Arb({"lint", Write("flawed.txt", kFlawed)});
  EXPECT_EQ(text.code, 1) << text.err;
  // The literal is cut after \xA9 because a hex escape takes every hex digit that follows, and the
  // letter e is one. The cut before the 1 of the surface number has the same reason.
  EXPECT_NE(text.out.find("SL402 A - Init, entr\xC3\xA9"
                          "e 1 : "),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("SL101 B - Surface N\xC2\xB0"
                          "1, entr\xC3\xA9"
                          "e 1 : "),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("SL501 "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("SL301 C"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n    si ClicG ReDefVar(SCORE=SCOR+1)\n"), std::string::npos) << text.out;

  const Outcome json = Arb({"lint", In("flawed.txt"), "--json"});
  EXPECT_EQ(json.code, 1);
  // rfind with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(json.out.rfind("[\n {\"code\": \"SL", 0), 0u) << json.out;
  // Entries count from 1 and the DefSurface line is not one of them: the Clavier(32) line is entry
  // 1 and the ClicG line entry 2.
  EXPECT_NE(json.out.find("\"scene\": \"B\", \"list\": \"Surface\", \"surface\": 1, \"entry\": 2, "
                          "\"line\": \"si ClicG ReDefVar(SCORE=SCOR+1)\""),
            std::string::npos)
      << json.out;
  // UTF-8 in JSON.
  EXPECT_NE(json.out.find("entr\xC3\xA9"
                          "e"),
            std::string::npos);
  // The last object must be followed by the closing bracket with no comma between them.
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
}

TEST_F(AuthorToolsTest, LintOfACleanArboSaysNothingAndBadCallsExitTwo) {
  const std::string clean = Write("clean.txt", "DefArbo(640,480,A,Essai,1)\n[A]\nGlob:\nsi Clavier(13) End(0)\n");
  const Outcome quiet = Arb({"lint", clean});
  EXPECT_EQ(quiet.code, 0) << quiet.out << quiet.err;
  EXPECT_EQ(quiet.out, "");
  // With nothing found, the JSON is still a valid document, an empty array, where the text form
  // prints nothing at all.
  EXPECT_EQ(Arb({"lint", clean, "--json"}).out, "[]\n");
  EXPECT_EQ(Arb({"lint", In("absent.arb")}).code, 2);
  EXPECT_EQ(Arb({"lint", clean, "--bavard"}).code, 2);
  EXPECT_EQ(Arb({"lint"}).code, 2);
}

TEST_F(AuthorToolsTest, GraphWritesDotSvgAndPngAndRefusesOtherFormats) {
  const std::string arbo = Write("graph.txt", kFlawed);
  const Outcome dot = Arb({"graph", arbo});
  EXPECT_EQ(dot.code, 0) << dot.err;
  EXPECT_EQ(dot.out.rfind("digraph arbo {", 0), 0u);
  // The Goto of A leads to B, and the edge carries the condition of its entry as label.
  EXPECT_NE(dot.out.find("scene_0 -> scene_1 [label=\"Clavier(13)\"]"), std::string::npos) << dot.out;

  EXPECT_EQ(Arb({"graph", arbo, "--format", "svg", "-o", In("graph.svg")}).code, 0);
  const std::string svg = FileBytes(In("graph.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("id=\"scene_2\""), std::string::npos);

  EXPECT_EQ(Arb({"graph", arbo, "--format", "png", "-o", In("graph.png")}).code, 0);
  // Only the eight-byte PNG signature is compared, so the drawing may change without breaking the
  // test.
  EXPECT_EQ(FileBytes(In("graph.png")).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  // The reader's messages keep out of the drawing and the JSON.
  const std::string unknown = Write("unknown.txt", "DefArbo(640,480,A,Essai,1)\n[A]\nGlob:\nsi Bidule Nop()\n");
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"graph", unknown}, std::vector<std::string>{"lint", unknown, "--json"}}) {
    const Outcome read = Arb(command);
    EXPECT_EQ(read.out.find("MESSAGE:"), std::string::npos) << read.out;
    EXPECT_NE(read.err.find("MESSAGE: Condition inconnue:"), std::string::npos) << read.err;
  }

  const Outcome bad = Arb({"graph", arbo, "--format", "gif"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--format wants dot, svg or png"), std::string::npos) << bad.err;
  // A place that cannot be written loses nothing and says so.
  EXPECT_EQ(Arb({"graph", arbo, "--format", "svg", "-o", In("no/such/folder/g.svg")}).code, 2);
}

TEST_F(AuthorToolsTest, RunCoverageCountsEntriesAndCoverageMergesRuns) {
  const std::string arbo = In("cover.arb");
  WriteArboFile(arbo, {"DefArbo(640,480,A,Essai,1)", "DefVar(N=0)", "[A]", "Glob:", "si Clavier(97) ReDefVar(N=N+1)",
                       "si Clavier(98) ReDefVar(N=N+2)", "si Clavier(99) End(0)"});
  // The events file takes its name from the coverage file, so two runs in one test keep separate
  // inputs and outputs.
  const auto run = [&](const std::string& events, const std::string& coverage) {
    return testing::RunProgram(
        testing::BuiltProgram("selvarune-run"),
        {"--headless", "--arbo", arbo, "--events", Write(coverage + ".events", events), "--coverage", In(coverage)});
  };
  ASSERT_EQ(run("key 97\nkey 97\nkey 99\n", "first.cov").code, 0);
  // Key 97 comes twice, 98 never and 99 once. An entry that never ran keeps its line with a 0,
  // which is how the total of 3 is known later.
  EXPECT_EQ(FileBytes(In("first.cov")),
            "# selvarune coverage\n[A]\nGlob:\n2\tsi Clavier(97) ReDefVar(N=N+1)\n0\tsi Clavier(98) ReDefVar(N=N+2)\n"
            "1\tsi Clavier(99) End(0)\n");
  const Outcome one = Arb({"coverage", In("first.cov")});
  EXPECT_EQ(one.code, 0) << one.err;
  // Two of three entries is 66.7 %, shown rounded to 67.
  EXPECT_EQ(one.out,
            "A : 2/3 entr\xC3\xA9"
            "es (67 %)\nTotal : 2/3 entr\xC3\xA9"
            "es (67 %)\n");

  // Without key 99 no End runs: the events just run out, and the coverage is written all the same.
  ASSERT_EQ(run("key 98\n", "second.cov").code, 0);
  const Outcome both = Arb({"coverage", In("first.cov"), In("second.cov"), "--write", In("merged.cov")});
  EXPECT_EQ(both.out,
            "A : 3/3 entr\xC3\xA9"
            "es (100 %)\nTotal : 3/3 entr\xC3\xA9"
            "es (100 %)\n");
  // Merging adds the counts line by line: 2 + 0 for key 97 and 0 + 1 for key 98, so the entry
  // missed by the first run is now covered.
  EXPECT_NE(FileBytes(In("merged.cov")).find("2\tsi Clavier(97) ReDefVar(N=N+1)\n1\tsi Clavier(98)"),
            std::string::npos);

  Write("bad.cov", "pas une couverture\n");
  const Outcome bad = Arb({"coverage", In("bad.cov")});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("ce n'est pas un fichier de couverture"), std::string::npos) << bad.err;
  // --coverage belongs to the headless mode.
  EXPECT_EQ(
      testing::RunProgram(testing::BuiltProgram("selvarune-run"), {"--arbo", arbo, "--coverage", In("x.cov")}).code, 2);
}

}  // namespace
}  // namespace selvarune
