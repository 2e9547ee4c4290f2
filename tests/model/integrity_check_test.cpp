/*
 * Builds small arbos in memory, runs CheckIntegrity on them and compares the message boxes it
 * shows, by text and by order. The tests go through Check, which supplies the fake boxes and
 * application and hands back the texts. Small helpers fill the arbos, and others rebuild the
 * expected French texts byte for byte. The tests go from an empty arbo, through jumps to scenes
 * that do not exist and scenes nothing leads to, to texts that a script cannot hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/integrity_check.h"
#include "support/fake_platform.h"

namespace selvarune {
namespace {

using Texts = std::vector<std::string>;

// The target is set whatever the kind, so a test can give a scene name to an entry that does not
// jump, such as BMP or Exec, and show that the name is then ignored.
std::unique_ptr<ActionEntry> Jump(ActionKind kind, std::string_view target) {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = kind;
  entry->sceneName = target;
  return entry;
}

void Add(ActionList& list, ActionKind kind, std::string_view target) { list.push_back(Jump(kind, target)); }

// The arbo owns the scene. Tests keep the returned reference while they append more scenes, so a
// scene must not move when the list grows.
Scene& AddScene(Arbo& arbo, std::string_view name) { return arbo.AppendScene(std::make_unique<Scene>(name)); }

// Each call uses new fakes, so a test can check the same arbo again after adding to it and see the
// texts of that run alone.
Texts Check(const Arbo& arbo) {
  testing::FakeMessageBoxes boxes;
  testing::FakeApplication application;
  application.title = "Selvarune";
  CheckIntegrity(arbo, boxes, application);
  for (const auto& box : boxes.shown) {
    EXPECT_EQ(box.caption, "Selvarune");
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_EQ(box.icon, BoxIcon::None);
    EXPECT_FALSE(box.isErrorBox);
  }
  return boxes.Texts();
}

const std::string kNoStart = "Sc\xE8ne de d\xE9part pointe sur inexistante";
std::string Missing(const std::string& prefix, const std::string& target) {
  // The literal is split after \xE9 because a hex escape takes in every hex digit that follows:
  // joined, the next "e" would become part of the escape. The same goes for the digit after \xB0
  // in the surface numbers below.
  return prefix + "Sc\xE8ne " + target +
         " solicit\xE9"
         "e mais inexistante";
}
std::string Isolated(const std::string& name) {
  return name +
         "\nSc\xE8ne isol\xE9"
         "e (jamais solicit\xE9"
         "e)";
}

// With no scenes at all, the unset start scene is not reported, yet the global entries are still
// checked.
TEST(CheckIntegrity, EmptyArboAndGlobalEntriesWithoutScenes) {
  Arbo arbo;
  EXPECT_EQ(Check(arbo), Texts{});
  Add(arbo.globalActions, ActionKind::BMP, "NOWHERE");  // only Goto and Call are looked at
  EXPECT_EQ(Check(arbo), Texts{});
  // The BMP entry is still in the list, so the single text expected below comes from the Call
  // alone.
  Add(arbo.globalActions, ActionKind::Call, "NOWHERE");
  EXPECT_EQ(Check(arbo), Texts{Missing("Actions globales \xE0 l'arbo\n", "NOWHERE")});
}

// The lone scene is neither the start scene nor the target of a jump, so both texts come, the one
// about the start scene first.
TEST(CheckIntegrity, OneSceneWithoutStartScene) {
  Arbo arbo;
  AddScene(arbo, "A");
  EXPECT_EQ(Check(arbo), (Texts{kNoStart, Isolated("A")}));
}

// The entries are added as Glob, Term, Init and surface 3 before surface 1, but expected as Init,
// Term, Glob and then surfaces by position: the order belongs to the check, not to the filling. B
// is reached by the global Goto and INTRO exists, so neither gives a text.
TEST(CheckIntegrity, EveryListPrefixInOrder) {
  Arbo arbo;
  Scene& start = AddScene(arbo, "INTRO");
  arbo.startScene = &start;
  Scene& b = AddScene(arbo, "B");
  Add(arbo.globalActions, ActionKind::Goto, "B");
  Add(b.glob, ActionKind::Goto, "G");
  Add(b.term, ActionKind::Call, "T");
  Add(b.init, ActionKind::Goto, "C");
  for (int i = 0; i < 3; ++i) arbo.AppendSurface(b, arbo.NewSurface());
  // Index 2 is reported as surface 3. Surface 2 has no entries but still counts in the numbering.
  Add(b.surfaces[2]->actions, ActionKind::Call, "S3");
  Add(b.surfaces[0]->actions, ActionKind::Goto, "S1");
  Add(b.surfaces[0]->actions, ActionKind::Goto, "INTRO");
  EXPECT_EQ(Check(arbo), (Texts{Missing("B - Init\n", "C"), Missing("B - Term\n", "T"), Missing("B - Glob\n", "G"),
                                Missing("B - Surface N\xB0"
                                        "1\n",
                                        "S1"),
                                Missing("B - Surface N\xB0"
                                        "3\n",
                                        "S3")}));
}

TEST(CheckIntegrity, Reachability) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each case fills a
    // new arbo passed to it.
    void (*build)(Arbo&);
    Texts expected;
  };
  const Case cases[] = {
      {"start leads to menu",
       [](Arbo& a) {
         Scene& intro = AddScene(a, "INTRO");
         a.startScene = &intro;
         AddScene(a, "MENU");
         Add(intro.init, ActionKind::Goto, "MENU");
       },
       {}},
      {"names compare byte for byte",
       [](Arbo& a) {
         Scene& start = AddScene(a, "S");
         a.startScene = &start;
         AddScene(a, "INTRO");
         // The difference in case costs two texts: "intro" is missing, and INTRO is left with
         // nothing leading to it.
         Add(start.init, ActionKind::Goto, "intro");
       },
       {Missing("S - Init\n", "intro"), Isolated("INTRO")}},
      {"two scenes leading to each other",
       [](Arbo& a) {
         Scene& start = AddScene(a, "S");
         a.startScene = &start;
         // Neither scene can be reached from S, yet none is reported: one jump from another scene
         // is enough, and no path from the start scene is required.
         Add(AddScene(a, "A").glob, ActionKind::Goto, "B");
         Add(AddScene(a, "B").term, ActionKind::Call, "A");
       },
       {}},
      {"a scene leading only to itself",
       [](Arbo& a) {
         Scene& start = AddScene(a, "S");
         a.startScene = &start;
         Scene& loop = AddScene(a, "LOOP");
         // Jumps from a scene to itself do not count, whether they stand in its Init list or on
         // one of its surfaces.
         Add(loop.init, ActionKind::Goto, "LOOP");
         a.AppendSurface(loop, a.NewSurface());
         Add(loop.surfaces[0]->actions, ActionKind::Call, "LOOP");
       },
       {Isolated("LOOP")}},
      {"a global jump reaches",
       [](Arbo& a) {
         Scene& start = AddScene(a, "S");
         a.startScene = &start;
         AddScene(a, "G");
         Add(a.globalActions, ActionKind::Call, "G");
       },
       {}},
      {"of two same-named scenes, the first reaches only the second",
       [](Arbo& a) {
         Scene& start = AddScene(a, "S");
         a.startScene = &start;
         // The jump counts for the second A, which does not hold it, but not for the first.
         // Telling self-jumps by name instead of by scene would give the text twice.
         Add(AddScene(a, "A").init, ActionKind::Goto, "A");
         AddScene(a, "A");
       },
       {Isolated("A")}},
      {"other kinds do not reach",
       [](Arbo& a) {
         Scene& start = AddScene(a, "S");
         a.startScene = &start;
         AddScene(a, "X");
         Add(start.init, ActionKind::Exec, "X");
       },
       {Isolated("X")}},
  };
  for (const auto& c : cases) {
    Arbo arbo;
    c.build(arbo);
    EXPECT_EQ(Check(arbo), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace selvarune

namespace selvarune {
namespace {

// Seven texts are tried and four are reported: first the title, then the variable V$, then the
// entries of the scene in list order. The other three must stay silent.
TEST(CheckIntegrity, NamesTextsThatTheScriptCannotCarry) {
  Arbo arbo;
  Scene& scene = AddScene(arbo, "A");
  arbo.startScene = &scene;
  auto both = std::make_unique<ActionEntry>();
  both->kind = ActionKind::Exec;
  both->text = "say \"l'un, l'autre\"";  // a comma outside parentheses and both quotes
  scene.init.push_back(std::move(both));
  auto test = std::make_unique<ActionEntry>();
  test->kind = ActionKind::Nop;
  test->condition = std::make_unique<Condition>();
  // The parenthesis is never closed. The condition is reported although the entry is a Nop, whose
  // own text would be ignored.
  test->condition->variableCondition = "X>(3";
  scene.init.push_back(std::move(test));
  auto fine = std::make_unique<ActionEntry>();
  fine->kind = ActionKind::Exec;
  fine->text = "say \"l'un\"";  // needs no quotes
  scene.init.push_back(std::move(fine));
  auto unused = std::make_unique<ActionEntry>();
  unused->kind = ActionKind::Nop;
  unused->text = "x'\",";  // a Nop writes no text
  scene.init.push_back(std::move(unused));
  arbo.title = "L'\"ARBO\", ENFIN";
  arbo.AddVariable("V$", "l'un, \"l'autre\"");
  arbo.AddVariable("W$", "l'un, l'autre");  // quoted with "
  const Texts texts = Check(arbo);
  // A fatal check, since the lines below index four texts.
  ASSERT_EQ(texts.size(), 4u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix;
  // whatever follows the line break is left open.
  EXPECT_EQ(texts[0].rfind("Titre impossible \xE0 enregistrer : L'\"ARBO\", ENFIN\n", 0), 0u) << texts[0];
  EXPECT_EQ(texts[1].rfind("Variable impossible \xE0 enregistrer : V$=l'un, \"l'autre\"\n", 0), 0u) << texts[1];
  EXPECT_EQ(texts[2].rfind("A - Init\nTexte impossible \xE0 enregistrer : say \"l'un, l'autre\"\n", 0), 0u) << texts[2];
  EXPECT_EQ(texts[3].rfind("A - Init\nTest impossible \xE0 enregistrer : X>(3\n", 0), 0u) << texts[3];
}

}  // namespace
}  // namespace selvarune
