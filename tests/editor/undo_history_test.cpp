// The undo history on random edits of an arbo of a few hundred scenes (several
// blocks of shared scenes): every step comes back whole, back and forth.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/undo_history.h"
#include "support/random_arbo.h"

namespace selvarune::testing {
namespace {

// Describe leaves the settings out without a start scene: the history keeps them all the same.
std::string State(const Arbo& arbo) {
  // startScene is a raw pointer, so it is matched by address and written as an index: equal arbos
  // built of different Scene objects then give the same text. A pointer that matches no scene in
  // the list reads "none", just as null does.
  std::string start = "none";
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    if (arbo.scenes[i].get() == arbo.startScene) start = std::to_string(i);
  }
  return std::to_string(arbo.width) + "x" + std::to_string(arbo.height) + "/" + std::to_string(arbo.flags) + "/" +
         arbo.title.Str() + " start " + start + "\n" + Describe(arbo);
}

class Editing {
 public:
  explicit Editing(std::uint32_t seed) : random_(seed) {}

  Scene& AnyScene(Arbo& arbo) { return *arbo.scenes[Place(arbo)]; }
  // Needs at least one scene, since an empty arbo would make the upper bound -1. The 300 scenes
  // added before the first edit and the size check in Change's removal keep this true.
  std::size_t Place(const Arbo& arbo) {
    return static_cast<std::size_t>(random_.Number(0, static_cast<int>(arbo.scenes.size()) - 1));
  }
  ActionList& AnyList(Scene& scene) {
    switch (random_.Number(0, 3)) {
      case 0: return scene.init;
      case 1: return scene.term;
      case 2: return scene.glob;
      default: break;
    }
    // A draw of 3 asks for a surface's actions; a scene without surfaces falls back on init, so
    // the caller gets a list to edit whatever was drawn.
    if (scene.surfaces.empty()) return scene.init;
    return scene.surfaces[static_cast<std::size_t>(random_.Number(0, static_cast<int>(scene.surfaces.size()) - 1))]
        ->actions;
  }

  // One change of the kinds the editor's commands make.
  void Change(Arbo& arbo, int number) {
    switch (random_.Number(0, 9)) {
      case 0: AnyList(AnyScene(arbo)).push_back(random_.Entry()); break;
      case 1: {
        ActionList& list = AnyList(AnyScene(arbo));
        if (!list.empty()) list[0] = random_.Entry();
        break;
      }
      // The two places may be the same, and the case above may meet an empty list. Nothing changes
      // then, which is why the test has to cope with edits that make no step.
      case 2: std::swap(arbo.scenes[Place(arbo)], arbo.scenes[Place(arbo)]); break;
      case 3:
        if (arbo.scenes.size() > 1) arbo.RemoveScene(arbo.scenes[Place(arbo)].get());
        break;
      case 4: {
        // The number keeps names apart: the edits before Restart pass 0 down to -599 and the
        // recorded ones count from 1, so "NOUVELLE-5" and "NOUVELLE5" come from different phases.
        Scene& scene = arbo.AppendScene(std::make_unique<Scene>("NOUVELLE" + std::to_string(number)));
        scene.init.push_back(random_.Entry());
        break;
      }
      case 5: {
        Scene& scene = AnyScene(arbo);
        if (scene.surfaces.empty()) arbo.AppendSurface(scene, arbo.NewSurface());
        scene.surfaces[0]->x2 = static_cast<std::int16_t>(number);
        break;
      }
      case 6: AnyScene(arbo).name = "RENOMMEE" + std::to_string(number); break;
      case 7: arbo.startScene = &AnyScene(arbo); break;
      case 8: arbo.globalActions.push_back(random_.Entry()); break;
      default:
        arbo.width = static_cast<std::int16_t>(number);
        arbo.AddVariable("V" + std::to_string(number), "1");
        break;
    }
  }

 private:
  RandomArbo random_;
};

TEST(UndoHistoryTest, EveryStepComesBackWholeBackAndForth) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Arbo arbo;
    RandomArbo(seed).Fill(arbo);
    for (int i = 0; i < 300; ++i) arbo.AppendScene(std::make_unique<Scene>("S" + std::to_string(i)));
    Editing editing(seed);
    for (int i = 0; i < 600; ++i) editing.Change(arbo, -i);  // scenes with lists, surfaces, in any order
    UndoHistory history;
    history.Restart(arbo);
    // states[i] and numbers[i] describe the arbo after the i-th recorded step, with index 0 for
    // the arbo given to Restart. Both vectors must grow together, and only when Record returns
    // true.
    std::vector<std::string> states = {State(arbo)};
    std::vector<std::uint64_t> numbers = {history.CurrentStep()};
    EXPECT_FALSE(history.Record(arbo));  // nothing changed: no step
    for (int step = 1; step <= 60; ++step) {
      editing.Change(arbo, step);
      if (!history.Record(arbo)) continue;
      EXPECT_NE(history.CurrentStep(), numbers.back());
      states.push_back(State(arbo));
      numbers.push_back(history.CurrentStep());
    }
    // Of the 60 edits some may change nothing. More than 40 states must remain, or the walk back
    // and forth would prove little.
    ASSERT_GT(states.size(), 40u);

    // The decrement in the condition skips the current state: with 61 states the first Undo is
    // compared with states[59] and the last, the 60th, with states[0].
    for (std::size_t back = states.size() - 1; back-- > 0;) {
      ASSERT_TRUE(history.Undo(arbo));
      ASSERT_EQ(State(arbo), states[back]) << "undone to step " << back;
      EXPECT_EQ(history.CurrentStep(), numbers[back]);
      EXPECT_TRUE(history.StillHolds(arbo));
    }
    EXPECT_FALSE(history.Undo(arbo));
    for (std::size_t forth = 1; forth < states.size(); ++forth) {
      ASSERT_TRUE(history.Redo(arbo));
      ASSERT_EQ(State(arbo), states[forth]) << "redone to step " << forth;
    }
    EXPECT_FALSE(history.Redo(arbo));

    // A change not recorded yet is not kept by an undo, whichever scene it touched.
    arbo.scenes.front()->name = "NON_ENREGISTREE";
    // The last scene may have no surface to clear; the renaming of the first one makes sure that
    // the arbo differs from the recorded step.
    arbo.scenes.back()->surfaces.clear();
    EXPECT_FALSE(history.StillHolds(arbo));
    ASSERT_TRUE(history.Undo(arbo));
    // Undo goes to the step before the last recorded one, not merely back to the last recorded one
    // with the loose edits dropped.
    EXPECT_EQ(State(arbo), states[states.size() - 2]);
    // A new step drops the steps undone.
    editing.Change(arbo, 1000);
    // Change may leave the arbo as it was, so the title is set as well to give Record something to
    // keep.
    arbo.title = "AUTRE";
    ASSERT_TRUE(history.Record(arbo));
    EXPECT_FALSE(history.CanRedo());
    ASSERT_TRUE(history.Undo(arbo));
    EXPECT_EQ(State(arbo), states[states.size() - 2]);
  }
}

TEST(UndoHistoryTest, AHundredStepsOfAWholeArboAreKept) {
  Arbo arbo;
  for (int i = 0; i < 200; ++i) {
    Scene& scene = arbo.AppendScene(std::make_unique<Scene>("S" + std::to_string(i)));
    scene.init.push_back(std::make_unique<ActionEntry>());
  }
  UndoHistory history;
  history.Restart(arbo);
  for (std::size_t step = 0; step < UndoHistory::kDepth + 10; ++step) {
    // Each step touches all 200 scenes, so no scene can be shared between neighbouring steps and
    // the depth is tested at its most costly.
    for (const auto& scene : arbo.scenes) scene->init[0]->number1 = static_cast<std::int16_t>(step + 1);
    ASSERT_TRUE(history.Record(arbo));
  }
  std::size_t undone = 0;
  while (history.Undo(arbo)) ++undone;
  EXPECT_EQ(undone, UndoHistory::kDepth);
  // The steps wrote 1 to kDepth + 10. Going back kDepth times from kDepth + 10 ends at 10, so the
  // starting arbo and the steps that wrote 1 to 9 have been dropped.
  EXPECT_EQ(arbo.scenes[0]->init[0]->number1, 10);
}

}  // namespace
}  // namespace selvarune::testing
