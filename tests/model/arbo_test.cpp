/*
 * Checks the Arbo as a container: its defaults, the lookup of scenes by name, and the adding and
 * removing of scenes, surfaces, entries and variables. The Arbo owns its scenes through unique
 * pointers, so a Scene pointer or reference stays good while the list grows or is reordered, and
 * dies when its scene is removed. Lookups must agree with the list after direct changes to its
 * length, while ScenesChanged is called after a rename or a reordering. The remove functions take
 * null, and those that take an index accept one out of range, as nothing to do.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/arbo.h"

namespace selvarune {
namespace {

// Here number1 serves as a label: Numbers reads it back to show which entries are left and in what
// order.
std::unique_ptr<ActionEntry> Entry(ActionKind kind, std::int16_t number1 = 0) {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = kind;
  entry->number1 = number1;
  return entry;
}

std::vector<std::int16_t> Numbers(const ActionList& list) {
  std::vector<std::int16_t> numbers;
  for (const auto& entry : list) numbers.push_back(entry->number1);
  return numbers;
}

TEST(ArboTest, StartsWithTheDefaults) {
  const Arbo arbo;
  EXPECT_EQ(arbo.fileName, "Untitled.Arb");
  EXPECT_EQ(arbo.width, 640);
  EXPECT_EQ(arbo.height, 480);
  EXPECT_EQ(arbo.flags, 5);
  EXPECT_EQ(arbo.title, "Selvarune");
  EXPECT_EQ(arbo.startScene, nullptr);
  EXPECT_TRUE(arbo.scenes.empty() && arbo.globalActions.empty() && arbo.variables.empty());
}

// Case and trailing spaces count: neither "Intro" nor "INTRO " finds INTRO. Two scenes may share a
// name, and then the earlier one wins.
TEST(ArboTest, FindSceneComparesExactlyAndTakesTheFirst) {
  Arbo arbo;
  EXPECT_EQ(arbo.FindScene("INTRO"), nullptr);
  Scene& first = arbo.AppendScene(std::make_unique<Scene>("INTRO"));
  arbo.AppendScene(std::make_unique<Scene>("INTRO"));
  EXPECT_EQ(arbo.FindScene("INTRO"), &first);
  EXPECT_EQ(arbo.FindScene("Intro"), nullptr);
  EXPECT_EQ(arbo.FindScene("INTRO "), nullptr);
}

// Every change of the scenes between two lookups, each followed by what
// FindScene must then say.
TEST(ArboTest, FindSceneFollowsEveryChangeOfTheScenes) {
  Arbo arbo;
  Scene& a = arbo.AppendScene(std::make_unique<Scene>("A"));
  Scene& b = arbo.AppendScene(std::make_unique<Scene>("B"));
  ASSERT_EQ(arbo.FindScene("B"), &b);

  arbo.RemoveScene(&a);
  EXPECT_EQ(arbo.FindScene("A"), nullptr);
  EXPECT_EQ(arbo.FindScene("B"), &b);

  // No ScenesChanged follows this direct addition, yet the lookup has to find the new scene. It is
  // at index 1 because A has gone.
  arbo.scenes.push_back(std::make_unique<Scene>("C"));  // straight into the list
  EXPECT_EQ(arbo.FindScene("C"), arbo.scenes[1].get());

  // The rename touches the scene and not the list, so ScenesChanged is called before the next
  // lookup.
  b.name = "D";
  arbo.ScenesChanged();
  EXPECT_EQ(arbo.FindScene("B"), nullptr);
  EXPECT_EQ(arbo.FindScene("D"), &b);

  // Two of one name: the first in the list order after a move.
  arbo.scenes[1]->name = "D";
  arbo.ScenesChanged();
  EXPECT_EQ(arbo.FindScene("D"), &b);
  // The swap exchanges the owning pointers only. The scenes stay where they are in memory, and b
  // still refers to the scene that is now second.
  std::swap(arbo.scenes[0], arbo.scenes[1]);
  arbo.ScenesChanged();
  EXPECT_EQ(arbo.FindScene("D"), arbo.scenes[0].get());

  // Both scenes are destroyed here without a call to ScenesChanged, so the lookup must give null
  // and not the address of a scene that is gone.
  arbo.scenes.pop_back();
  arbo.scenes.pop_back();
  EXPECT_EQ(arbo.FindScene("D"), nullptr);

  std::vector<std::unique_ptr<Scene>> fresh;
  // The plain pointer is taken before the list is moved into NewArbo. Ownership moves but the
  // scene does not, so e remains valid until ClearArbo.
  Scene* e = fresh.emplace_back(std::make_unique<Scene>("E")).get();
  arbo.NewArbo("N.Arb", 640, 480, e, std::move(fresh), {}, "T", 5);
  EXPECT_EQ(arbo.FindScene("E"), e);
  arbo.ClearArbo();
  EXPECT_EQ(arbo.FindScene("E"), nullptr);
}

TEST(ArboTest, RemovingTheStartSceneLeavesNone) {
  Arbo arbo;
  Scene& a = arbo.AppendScene(std::make_unique<Scene>("A"));
  Scene& b = arbo.AppendScene(std::make_unique<Scene>("B"));
  // The scene to be removed is given an action and a surface, so it goes with content of both
  // kinds.
  a.init.push_back(Entry(ActionKind::Nop));
  arbo.AppendSurface(a, arbo.NewSurface());
  arbo.startScene = &a;
  // Null removes nothing, not even the start scene.
  arbo.RemoveScene(nullptr);
  EXPECT_EQ(arbo.scenes.size(), 2u);
  arbo.RemoveScene(&a);
  // B does not take over as start scene. The reference a must not be used after the removal, which
  // destroyed its scene.
  EXPECT_EQ(arbo.startScene, nullptr);
  ASSERT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.scenes[0].get(), &b);
}

TEST(ArboTest, ClearArboKeepsTheSettingsAndTheFileName) {
  Arbo arbo;
  arbo.width = 800;
  arbo.height = 600;
  arbo.title = "Demo";
  arbo.flags = 6;
  arbo.startScene = &arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.globalActions.push_back(Entry(ActionKind::End));
  arbo.AddVariable("X", "1");
  // Scenes, global actions, variables and the start scene go; size, title, flags and file name
  // stay.
  arbo.ClearArbo();
  EXPECT_EQ(arbo.fileName, "Untitled.Arb");
  EXPECT_EQ(arbo.width, 800);
  EXPECT_EQ(arbo.height, 600);
  EXPECT_EQ(arbo.title, "Demo");
  EXPECT_EQ(arbo.flags, 6);
  EXPECT_EQ(arbo.startScene, nullptr);
  EXPECT_TRUE(arbo.scenes.empty() && arbo.globalActions.empty() && arbo.variables.empty());
}

TEST(ArboTest, NewArboLeavesTheVariables) {
  Arbo arbo;
  arbo.AddVariable("X", "1");
  std::vector<std::unique_ptr<Scene>> scenes;
  scenes.push_back(std::make_unique<Scene>("S"));
  Scene* start = scenes[0].get();
  arbo.NewArbo("a.arb", 320, 200, start, std::move(scenes), {}, "T", 1);
  EXPECT_EQ(arbo.fileName, "a.arb");
  EXPECT_EQ(arbo.width, 320);
  EXPECT_EQ(arbo.height, 200);
  EXPECT_EQ(arbo.startScene, start);
  EXPECT_EQ(arbo.title, "T");
  EXPECT_EQ(arbo.flags, 1);
  // NewArbo replaces the scenes and settings but not the variables, whereas ClearArbo empties
  // those as well.
  EXPECT_EQ(arbo.variables.size(), 1u);
}

TEST(ArboTest, EntryListOperations) {
  ActionList list;
  // Appending an empty chain is allowed and changes nothing.
  AppendEntries(list, {});
  EXPECT_TRUE(list.empty());
  EntryChain chain;
  for (std::int16_t n = 1; n <= 3; ++n) chain.push_back(Entry(ActionKind::End, n));
  AppendEntries(list, std::move(chain));
  EXPECT_EQ(Numbers(list), (std::vector<std::int16_t>{1, 2, 3}));

  EXPECT_EQ(EntryAt(list, 0), list[0].get());
  EXPECT_EQ(EntryAt(list, 2), list[2].get());
  EXPECT_EQ(EntryAt(list, 3), nullptr);
  EXPECT_EQ(EntryAt(list, -1), nullptr);
  // Index 3 is just past the last of the three entries and -1 lies before the first; both are
  // ignored.
  RemoveEntryAt(list, 3);
  RemoveEntryAt(list, -1);
  EXPECT_EQ(Numbers(list), (std::vector<std::int16_t>{1, 2, 3}));
  RemoveEntryAt(list, 1);
  EXPECT_EQ(Numbers(list), (std::vector<std::int16_t>{1, 3}));
  // By pointer this time: 1 goes from the list 1, 3 and leaves 3.
  RemoveEntry(list, list[0].get());
  EXPECT_EQ(Numbers(list), (std::vector<std::int16_t>{3}));
  RemoveEntry(list, nullptr);
  EXPECT_EQ(list.size(), 1u);
}

TEST(ArboTest, VariablesKeepTenCharactersAndTheFirstOfANameGoes) {
  Arbo arbo;
  // The name is cut to its first ten characters and the value from 300 to 255; the current value
  // starts equal to the initial one.
  const Variable& v = arbo.AddVariable("COMPTEUR_TOTAL", std::string(300, 'v'));
  EXPECT_EQ(v.name, "COMPTEUR_T");
  EXPECT_EQ(v.initialValue.Size(), 255u);
  EXPECT_EQ(v.currentValue, v.initialValue);
  arbo.AddVariable("x", "1");  // nothing is upper-cased
  arbo.AddVariable("A", "1");
  arbo.AddVariable("A", "2");
  // The variable is called "x", so "X" matches nothing and all four remain.
  arbo.RemoveVariable("X");
  EXPECT_EQ(arbo.variables.size(), 4u);
  arbo.RemoveVariable("A");
  ASSERT_EQ(arbo.variables.size(), 3u);
  // The first A, with value "1", is the one removed. What is left is COMPTEUR_T, x and the A with
  // value "2".
  EXPECT_EQ(arbo.variables[2]->initialValue, "2");
  EXPECT_EQ(arbo.variables[1]->name, "x");
  arbo.ClearVariables();
  EXPECT_TRUE(arbo.variables.empty());
}

TEST(ArboTest, NewSurfaceTakesTheMiddleThirdOfTheArea) {
  struct Case {
    std::int16_t width, height;
    std::array<std::int16_t, 4> edges;
  };
  // The far edge is twice the rounded third, not two thirds rounded: 800 / 3 gives 266 and twice
  // that is 532, where 1600 / 3 would give 533. Division cuts towards zero, so -7 gives -2 and -4,
  // and the far edge then lies left of the near one. The last case shows that the extreme sizes
  // still fit in 16 bits.
  for (const Case& c : {Case{640, 480, {213, 160, 426, 320}}, Case{800, 600, {266, 200, 532, 400}},
                        Case{-7, 2, {-2, 0, -4, 0}}, Case{32767, -32768, {10922, -10922, 21844, -21844}}}) {
    Arbo arbo;
    arbo.width = c.width;
    arbo.height = c.height;
    const auto surface = arbo.NewSurface();
    EXPECT_EQ((std::array<std::int16_t, 4>{surface->x1, surface->y1, surface->x2, surface->y2}), c.edges)
        << c.width << "x" << c.height;
    EXPECT_TRUE(surface->actions.empty());
  }
}

TEST(ArboTest, SurfacesHoldTheirFourEdges) {
  Surface surface;
  surface.x1 = 10;
  surface.y1 = 20;
  surface.x2 = 30;
  surface.y2 = 40;
  // The edges belong to the surface: both corners are inside, and one step past the left or the
  // bottom edge is outside.
  EXPECT_TRUE(surface.Contains(10, 20));
  EXPECT_TRUE(surface.Contains(30, 40));
  EXPECT_FALSE(surface.Contains(9, 20));
  EXPECT_FALSE(surface.Contains(30, 41));

  Arbo arbo;
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("A"));
  Surface& first = arbo.AppendSurface(scene, arbo.NewSurface());
  Surface& second = arbo.AppendSurface(scene, arbo.NewSurface());
  first.actions.push_back(Entry(ActionKind::Nop));
  // Both surfaces have the same edges, so it is the address that decides which one goes.
  arbo.RemoveSurface(scene, &first);
  ASSERT_EQ(scene.surfaces.size(), 1u);
  EXPECT_EQ(scene.surfaces[0].get(), &second);
}

}  // namespace
}  // namespace selvarune
