/*
 * Reads small scripts into an Arbo and checks what the lint code derives from them: which scenes
 * can be reached or called, the DOT drawing of the jumps, and coverage counts written as text,
 * read back and merged. The graph keeps scenes in script order, so position i of its two vectors,
 * and node scene_i in the drawing, both mean the i-th scene of the script. Coverage goes from the
 * arbo through CoverageOf and WriteCoverage to text, and ReadCoverage must bring it back before
 * MergeCoverage adds a second run and CoverageShares sums it per scene.
 */
#include <gtest/gtest.h>

#include "lint/coverage.h"
#include "lint/lint_fixture.h"
#include "lint/scene_graph.h"
#include "lint/scene_graph_dot.h"

namespace selvarune {
namespace {

// D and E jump to each other but nothing reachable leads to either, so having an incoming jump is
// not enough to count as reached.
TEST(SceneGraph, ReachesThroughGotoCallAndTheGlobalListAndKnowsCalledScenes) {
  Arbo arbo;
  testing::ReadScriptText(
      arbo,
      "DefArbo(640,480,A,T,1)\nsi Clavier(27) Goto(G,)\n"
      "[A]\nSurface:\nDefSurface(0,0,9,9)\nsi ClicG Call(B,,0,0,9,9)\n"
      "[B]\nGlob:\nsi Clavier(13) Goto(C,)\n[C]\nGlob:\nsi Every(5) Return()\n"
      "[G]\nInit:\nNop()\n[D]\nGlob:\nsi Clavier(1) Goto(E,)\n[E]\nGlob:\nsi Clavier(1) Goto(D,)\n");
  const SceneGraph graph = BuildSceneGraph(arbo);
  // The order is that of the script, not of the alphabet: A, B, C, G, D, E. G is reached only
  // through the global list.
  EXPECT_EQ(graph.reachable, (std::vector<bool>{true, true, true, true, false, false}));
  // The global list runs in a called scene too: G may be current before the Return.
  EXPECT_EQ(graph.called, (std::vector<bool>{false, true, true, true, false, false}));
  // The global list comes first, then the scenes in order: global to G, A to B, B to C, D to E, E
  // to D. Jumps of unreached scenes are listed too.
  ASSERT_EQ(graph.jumps.size(), 5u);
  EXPECT_EQ(graph.jumps[0].label, "Clavier(27) (global)");
  EXPECT_EQ(graph.jumps[1].label, "ClicG zone 1");
  EXPECT_TRUE(graph.jumps[1].call);
  EXPECT_EQ(graph.jumps[2].label, "Clavier(13)");
}

TEST(SceneGraph, DotMarksTheStartGreysTheUnreachedDashesCallsAndEscapesNames) {
  Arbo arbo;
  // The jump writes a capital X and the section header a small one; the edge to scene_1 and the
  // capital in its label show that they end up as one name.
  testing::ReadScriptText(arbo,
                          "DefArbo(640,480,A,T,1)\n[A]\nInit:\nGoto(B\"\\X,)\nCall(NULLE,,0,0,1,1)\n"
                          "[B\"\\x]\nInit:\nNop()\n[Z]\nInit:\nNop()\n");
  const std::string dot = SceneGraphDot(arbo);
  EXPECT_NE(dot.find("scene_0 [id=\"scene_0\", label=\"A\", peripheries=2"), std::string::npos) << dot;
  // Without the C++ escapes the expected text is label="B\"\\X": the quote and the backslash each
  // gain a backslash, or the quote would end the DOT string early.
  EXPECT_NE(dot.find("label=\"B\\\"\\\\X\""), std::string::npos) << dot;
  EXPECT_NE(dot.find("scene_0 -> scene_1 [label=\"Init\"]"), std::string::npos) << dot;
  EXPECT_NE(dot.find("label=\"NULLE (inexistante)\""), std::string::npos) << dot;
  EXPECT_NE(dot.find("scene_0 -> missing_0 [label=\"Init\", style=dashed]"), std::string::npos) << dot;
  EXPECT_NE(dot.find("scene_2 [id=\"scene_2\", label=\"Z\", color="), std::string::npos) << dot;
}

// The edges of parallel jumps, in the order first met, each missing name one node.
TEST(SceneGraph, DotJoinsParallelJumpsPerKindAndCountsLabelsPastThree) {
  Arbo arbo;
  testing::ReadScriptText(arbo,
                          "DefArbo(640,480,A,T,1)\nsi Clavier(1) Goto(ZZ,)\nsi Clavier(2) Call(A,,0,0,1,1)\n"
                          "[A]\nGlob:\nsi Clavier(13) Goto(B,)\nsi Clavier(14) Goto(B,)\nsi Clavier(15) Goto(B,)\n"
                          "si Clavier(16) Goto(B,)\nsi Clavier(17) Goto(B,)\nsi Clavier(18) Call(B,,0,0,1,1)\n"
                          "si Clavier(19) Goto(ZZ,)\n[B]\nInit:\nGoto(NOPE,)\n");
  const std::string dot = SceneGraphDot(arbo);
  // Cutting from the first global edge to the end of the text compares the edges exactly, closing
  // brace included, so an extra or repeated edge fails too.
  const std::string edges = dot.substr(dot.find("  global ->"));
  // Scene A has five Goto to B, drawn as one edge with three labels and "+2", while its Call to B
  // keeps an edge of its own. ZZ is missing_0 from both the global list and A.
  EXPECT_EQ(edges,
            "  global -> missing_0 [label=\"Clavier(1) (global)\"];\n"
            "  global -> scene_0 [label=\"Clavier(2) (global)\", style=dashed];\n"
            "  scene_0 -> scene_1 [label=\"Clavier(13)\\nClavier(14)\\nClavier(15)\\n+2\"];\n"
            "  scene_0 -> scene_1 [label=\"Clavier(18)\", style=dashed];\n"
            "  scene_0 -> missing_0 [label=\"Clavier(19)\"];\n"
            "  scene_1 -> missing_1 [label=\"Init\"];\n"
            "}\n");
  EXPECT_NE(dot.find("  missing_1 [label=\"NOPE (inexistante)\""), std::string::npos) << dot;
  EXPECT_NE(dot.find("  global [id=\"global\""), std::string::npos) << dot;
}
TEST(Coverage, WrittenReadAndMergedByPlaceAndLine) {
  Arbo arbo;
  testing::ReadScriptText(arbo,
                          "DefArbo(640,480,A,T,1)\nsi Clavier(27) End(0)\n[A]\nInit:\nNop()\nNop()\n"
                          "Surface:\nDefSurface(0,0,9,9)\nsi ClicG Nop()\n[B]\nGlob:\nsi Clavier(1) Nop()\n");
  // Both Init entries of A are Nop(), so only the address tells them apart when the callback gives
  // the second one its count of 3.
  const ActionEntry* second = arbo.scenes[0]->init[1].get();
  const Coverage coverage = CoverageOf(arbo, [&](const ActionEntry& e) { return &e == second ? 3u : 0u; });
  const std::string text = WriteCoverage(coverage);
  EXPECT_EQ(text,
            "# selvarune coverage\nGlobal:\n0\tsi Clavier(27) End(0)\n[A]\nInit:\n0\tNop()\n3\tNop()\n"
            "Surface: 1\n0\tsi ClicG Nop()\n[B]\nGlob:\n0\tsi Clavier(1) Nop()\n");
  std::string error;
  auto read = ReadCoverage(text, error);
  ASSERT_TRUE(read) << error;
  // A copy of the first run stands for the second, so every entry left unchanged doubles in the
  // merge.
  auto other = *read;
  other.entries[1].count = 1;                                        // A Init 1
  other.entries.push_back({"C", ListKind::Init, 0, 1, "Nop()", 2});  // a scene the first run did not have
  MergeCoverage(*read, other);
  // Entry 1 goes from 0 to 0 + 1 and entry 2 from 3 to 3 + 3. The two have the same line text, so
  // their place in the list has to keep them apart.
  EXPECT_EQ(read->entries[1].count, 1u);
  EXPECT_EQ(read->entries[2].count, 6u);
  ASSERT_EQ(read->entries.size(), 6u);
  const auto shares = CoverageShares(*read);
  // One share for the global list, under an empty scene name, then A, B and the added C.
  ASSERT_EQ(shares.size(), 4u);
  EXPECT_EQ(shares[0].scene, "");
  EXPECT_EQ(shares[1].scene, "A");
  // A has two Init entries and one in its surface; after the merge both Init entries have run and
  // the surface's has not.
  EXPECT_EQ(shares[1].reached, 2u);
  EXPECT_EQ(shares[1].total, 3u);
  EXPECT_EQ(shares[3].reached, 1u);
}

TEST(Coverage, RefusesWhatIsNotACoverageFile) {
  std::string error;
  EXPECT_FALSE(ReadCoverage("[A]\nInit:\n1\tNop()\n", error));
  EXPECT_EQ(error, "ligne 1 : ce n'est pas un fichier de couverture");
  // The first line is right here, but a count comes before any list has been opened.
  EXPECT_FALSE(ReadCoverage("# selvarune coverage\n1\tNop()\n", error));
  EXPECT_FALSE(ReadCoverage("# selvarune coverage\n[A]\nInit:\nx\tNop()\n", error));
  // The literal is split after \xE9 because the e that follows is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(error,
            "ligne 4 : compte et ligne d'entr\xE9"
            "e attendus");
  EXPECT_FALSE(ReadCoverage("# selvarune coverage\n[A]\nSurface: deux\n", error));
  EXPECT_FALSE(ReadCoverage("", error));
}

}  // namespace
}  // namespace selvarune
