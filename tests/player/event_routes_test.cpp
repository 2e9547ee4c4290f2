// The routes the analysis of arbos reads (model/event_routes.h) against what a
// run does: an entry of every kind in one list level, every event fired, and
// each entry must have run exactly when its route offers that level.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/event_routes.h"
#include "player_fixture.h"

namespace selvarune::testing {
namespace {

// Checks the route table in both directions for one list level at a time. The chosen level says
// which action list receives the marks and which field of each route is compared. One shared index
// ties a condition string, its mark and its kind together from setup to comparison.
enum class Level { Surface, SceneGlob, ArboGlobal };

// The order is a contract: position k is cast to ConditionKind, so entries must follow that
// enumeration's values. For example, "si Clavier(65)" is at 1, leaves the mark "1" and is compared
// with the route of kind 1.
const char* const kConditions[] = {"si Every(1)",
                                   "si Clavier(65)",
                                   "si ClicGDown",
                                   "si ClicG",
                                   "si ClicGUp",
                                   "si ClicCDown",
                                   "si ClicCUp",
                                   "si ClicDDown",
                                   "si ClicDUp",
                                   "si DblClic",
                                   "si MoveIn",
                                   "si Move",
                                   "si MoveOut",
                                   "si FinWav",
                                   "si FinMid",
                                   "si FinAnim",
                                   ""};

class EventRoutesTest : public PlayerTest {
 protected:
  // Call it once per test: gtest builds a new fixture for each TEST_F, so marks from another level
  // cannot mix in.
  void Check(Level level) {
    Scene& scene = AddScene("A");
    Surface& surface = AddSurface(scene, 0, 0, 100, 100);
    ActionList& list = level == Level::Surface     ? surface.actions
                       : level == Level::SceneGlob ? scene.glob
                                                   : arbo.globalActions;
    for (std::size_t k = 0; k < std::size(kConditions); ++k) AddMark(list, kConditions[k], std::to_string(k));
    // The Always kind, written as a condition of its own.
    list.back()->condition = std::make_unique<Condition>();
    Start();
    // Enters the surface before the buttons and clicks; the later move to (200, 200) lies outside
    // it and provides the exit.
    player.MouseMoved(10, 10);
    for (MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) {
      player.MousePressed(button);
      player.MouseReleased(button);
    }
    player.Clicked();
    player.DoubleClicked();
    player.MouseMoved(200, 200);
    player.TimerTicked();
    // Must equal the code in "si Clavier(65)".
    player.CharacterTyped(65);
    for (MediaDeviceId device : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi})
      player.MediaReported(device, MediaOutcome::Completed);
    const std::vector<std::string> ran = Trace();
    for (std::size_t k = 0; k < std::size(kConditions); ++k) {
      const EventRoute route = RouteOf(static_cast<ConditionKind>(k));
      const bool offered = level == Level::Surface     ? route.surfaces
                           : level == Level::SceneGlob ? route.sceneGlob
                                                       : route.arboGlobal;
      // Tests presence, not the number of runs, since one entry may answer several events. Whole
      // strings are compared, so "1" does not match "11".
      EXPECT_EQ(std::count(ran.begin(), ran.end(), std::to_string(k)) > 0, offered) << kConditions[k];
    }
  }
};

TEST_F(EventRoutesTest, SurfaceListsGetWhatTheRoutesSay) { Check(Level::Surface); }
TEST_F(EventRoutesTest, GlobListsGetWhatTheRoutesSay) { Check(Level::SceneGlob); }
TEST_F(EventRoutesTest, TheGlobalListGetsWhatTheRoutesSay) { Check(Level::ArboGlobal); }

}  // namespace
}  // namespace selvarune::testing
