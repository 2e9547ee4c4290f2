/*
 * Feeds mouse, key, timer and media events to a player and checks which actions answer, and in
 * what order. A test attaches marks to a surface, to a scene's own list or to the arbo's global
 * list, calls Start(), sends events and reads Trace(), which gives the marks left since it was
 * last read. Clicks are offered to the surfaces first, then to the scene, then to the global list,
 * and stop at the first that has an entry for them. Errors and information texts end up in the
 * fake message boxes.
 */
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

class DispatchTest : public PlayerTest {
 protected:
  // INTRO is the scene the tests start in; OTHER is the target of the Goto tests.
  DispatchTest() : intro(AddScene("INTRO")), other(AddScene("OTHER")) {}
  Scene& intro;
  Scene& other;
};

TEST_F(DispatchTest, FirstSurfaceWithAMatchTakesTheClick) {
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  Surface& b = AddSurface(intro, 50, 50, 150, 150);
  AddMark(a.actions, "si ClicGDown", "a-down");  // another kind: does not take the click
  AddMark(b.actions, "si ClicG", "b1");
  AddMark(b.actions, "si ClicG", "b2");
  AddMark(intro.glob, "si ClicG", "glob");
  AddMark(arbo.globalActions, "si ClicG", "global");
  Start();
  // The point lies in both surfaces. The first has an entry for the press only, so the click
  // passes on to the second, where both entries run, and the two outer lists stay silent.
  ClickAt(60, 60);
  EXPECT_EQ(Trace(), (Strings{"a-down", "b1", "b2"}));
  ClickAt(150, 150);  // the edge pixel belongs to the surface
  EXPECT_EQ(Trace(), (Strings{"b1", "b2"}));
  // One pixel further is outside both surfaces, so the scene's list answers.
  ClickAt(151, 151);
  EXPECT_EQ(Trace(), (Strings{"glob"}));
  intro.glob.clear();
  ClickAt(300, 300);
  EXPECT_EQ(Trace(), (Strings{"global"}));
}

TEST_F(DispatchTest, AFailedTestStillTakesTheEvent) {
  arbo.AddVariable("X", "1");
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  // X is 1, so the second half of the condition fails. The entry is still of the click's kind,
  // which is enough to keep the click from the scene's list.
  AddMark(a.actions, "si ClicG et (X>3)", "surface");
  AddMark(intro.glob, "si ClicG", "glob");
  Start();
  ClickAt(10, 10);
  EXPECT_TRUE(Trace().empty());
}

TEST_F(DispatchTest, GotoInTheMiddleOfAListLetsTheRestRun) {
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  AddMark(a.actions, "si ClicG", "before");
  Add(a.actions, "si ClicG Goto(OTHER,)");
  AddMark(a.actions, "si ClicG", "after");
  AddMark(intro.term, "", "intro-term");
  AddMark(other.init, "", "other-init");
  AddMark(other.glob, "si ClicG", "other-glob");
  Start();
  player.MouseMoved(10, 10);
  player.Clicked();
  // The old scene's end and the new scene's start both run inside the Goto, before the rest of the
  // list. The new scene's own click entry gets nothing from this click.
  EXPECT_EQ(Trace(), (Strings{"before", "intro-term", "other-init", "after"}));
  EXPECT_EQ(player.State().currentScene, &other);
  // A Goto resets the mouse position to -1, which stands until the next move.
  EXPECT_EQ(player.State().mouseX, -1);
}

TEST_F(DispatchTest, ReleaseIsTestedWhereTheButtonWentDown) {
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  AddMark(a.actions, "si ClicGUp", "up");
  AddMark(a.actions, "si ClicDDown", "right-down");
  AddMark(a.actions, "si ClicCUp", "middle-up");
  Start();
  player.MouseMoved(10, 10);
  player.MousePressed(MouseButton::Left);
  player.MouseMoved(300, 300);
  player.MouseReleased(MouseButton::Left);
  // The button was released at (300, 300), outside the surface, yet its entry answers because the
  // press was at (10, 10).
  EXPECT_EQ(Trace(), (Strings{"up"}));
  // The press position was used for the test only; afterwards the state holds the real one again.
  EXPECT_EQ(player.State().mouseX, 300);
  player.MouseMoved(20, 20);
  player.MousePressed(MouseButton::Right);
  player.MousePressed(MouseButton::Middle);
  player.MouseReleased(MouseButton::Middle);
  EXPECT_EQ(Trace(), (Strings{"right-down", "middle-up"}));
  // A Goto run by the release loses its (-1, -1): the position comes back.
  Add(a.actions, "si ClicGUp Goto(OTHER,)");
  player.MousePressed(MouseButton::Left);
  player.MouseReleased(MouseButton::Left);
  EXPECT_EQ(player.State().currentScene, &other);
  // The last move went to (20, 20). The release puts that position back after its actions, and so
  // overwrites the -1 left by the Goto.
  EXPECT_EQ(player.State().mouseX, 20);
}

TEST_F(DispatchTest, DoubleClickAndMove) {
  AddMark(intro.glob, "si DblClic", "double");
  AddMark(intro.glob, "si Move", "move");
  Start();
  player.DoubleClicked();
  player.MouseMoved(5, 5);
  EXPECT_EQ(Trace(), (Strings{"double", "move"}));
}

TEST_F(DispatchTest, LeaveAndEnterPasses) {
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  Surface& b = AddSurface(intro, 50, 50, 150, 150);
  // With no entries here, entering or leaving this surface falls to the scene's list, as the last
  // two moves show.
  AddSurface(intro, 200, 200, 300, 300);  // no entries of its own
  AddMark(a.actions, "si MoveIn", "in-a");
  AddMark(a.actions, "si MoveOut", "out-a");
  AddMark(b.actions, "si MoveIn", "in-b");
  AddMark(b.actions, "si MoveOut", "out-b");
  AddMark(intro.glob, "si MoveIn", "in-glob");
  AddMark(intro.glob, "si MoveOut", "out-glob");
  Start();
  player.MouseMoved(10, 10);
  EXPECT_EQ(Trace(), (Strings{"in-a"}));
  player.MouseMoved(60, 60);  // into B, still inside A
  // Entering is judged surface by surface: A still holds the point, so neither its entry nor its
  // exit runs again.
  EXPECT_EQ(Trace(), (Strings{"in-b"}));
  player.MouseMoved(61, 61);  // no edge crossed
  EXPECT_TRUE(Trace().empty());
  player.MouseMoved(120, 120);  // out of A, still in B
  EXPECT_EQ(Trace(), (Strings{"out-a"}));
  player.MouseMoved(250, 250);  // out of B into the surface without entries
  // Exits run before entries within one move.
  EXPECT_EQ(Trace(), (Strings{"out-b", "in-glob"}));
  player.MouseMoved(400, 400);
  EXPECT_EQ(Trace(), (Strings{"out-glob"}));
}

TEST_F(DispatchTest, AfterAGotoTheFirstMoveEntersOnly) {
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  Add(a.actions, "si MoveOut Goto(OTHER,)");
  Surface& b = AddSurface(other, 0, 0, 500, 500);
  AddMark(b.actions, "si MoveIn", "in-other");
  AddMark(b.actions, "si MoveOut", "out-other");
  AddMark(other.glob, "si Move", "move-other");
  Start();
  player.MouseMoved(10, 10);
  player.MouseMoved(200, 200);  // leaves A: the Goto resets the position, so nothing is entered
  // The move that caused the Goto goes on in the new scene, where its plain move entry runs, but
  // the reset position keeps the enter pass from matching.
  EXPECT_EQ(Trace(), (Strings{"move-other"}));
  player.MouseMoved(210, 210);
  // The previous position is valid again only from this move on, so the entry into B comes now,
  // ahead of the plain move.
  EXPECT_EQ(Trace(), (Strings{"in-other", "move-other"}));
}

TEST_F(DispatchTest, CaptionInWindowedModeOnly) {
  Start();
  player.MouseMoved(120, 45);
  EXPECT_EQ(window.caption, "INTRO - X=120 Y=45");
}

TEST_F(DispatchTest, KeysMatchTheirCodeAndEscapeEnds) {
  Surface& a = AddSurface(intro, 0, 0, 640, 480);
  AddMark(a.actions, "si Clavier(97)", "surface");  // surfaces never get keys
  AddMark(intro.glob, "si Clavier(97)", "a");
  AddMark(arbo.globalActions, "si Clavier(98)", "b");
  Start();
  player.MouseMoved(10, 10);
  // Drops any marks left so far, so the next check sees the keys alone.
  Trace();
  // Codes are compared exactly: 'A' is 65 and does not match the entry for 97.
  player.CharacterTyped('A');
  player.CharacterTyped('a');
  player.CharacterTyped('b');
  EXPECT_EQ(Trace(), (Strings{"a", "b"}));
  EXPECT_EQ(player.ModalResult(), kModalNone);
  // An entry for 27 takes Escape for itself, and the run does not end.
  AddMark(intro.glob, "si Clavier(27)", "escape");
  player.CharacterTyped(27);
  EXPECT_EQ(Trace(), (Strings{"escape"}));
  EXPECT_EQ(player.ModalResult(), kModalNone);
  intro.glob.clear();
  player.CharacterTyped(27);
  // With no entry left for it, Escape ends the run, and no return code is set.
  EXPECT_EQ(player.ModalResult(), kModalOk);
  EXPECT_FALSE(player.EndReturnCode().has_value());
}

TEST_F(DispatchTest, AltScrollLockShowsTheInformation) {
  Start();
  player.KeyPressed(kVirtualKeyScrollLock, {true, false, false, false});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Information);
  EXPECT_EQ(boxes.shown[0].text,
            "Selvarune, le lecteur d'arbos multim\xE9"
            "dia : des sc\xE8nes, leurs zones actives, des images, des sons "
            "et des formules. Appuyez sur \xC9"
            "chap pour quitter.");
  // Alt together with another shift, or no Alt at all, must not open the box; neither must Alt
  // with another key, tried after the loop.
  const KeyShifts others[] = {
      {true, true, false, false}, {true, false, true, false}, {false, false, false, false}, {true, false, false, true}};
  for (const auto& shifts : others) player.KeyPressed(kVirtualKeyScrollLock, shifts);
  player.KeyPressed(65, {true, false, false, false});
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DispatchTest, TimerOrderAndPeriods) {
  AddMark(arbo.globalActions, "si Every(3)", "g3");
  AddMark(intro.glob, "si Every(2)", "s2");
  AddMark(intro.glob, "si Every(0)", "never");
  Start();
  Strings ticks;
  for (int tick = 0; tick <= 6; ++tick) {
    player.TimerTicked();
    for (const auto& mark : Trace()) ticks.push_back(std::to_string(tick) + mark);
  }
  // An entry runs on the ticks its period divides, tick 0 included, so both run at 0 and 6. The
  // global list comes before the scene's here, the reverse of the click order, and a period of 0
  // never runs.
  EXPECT_EQ(ticks, (Strings{"0g3", "0s2", "2s2", "3g3", "4s2", "6g3", "6s2"}));
}

TEST_F(DispatchTest, TickCountWrapsAndAnErrorKeepsIt) {
  arbo.AddVariable("X", "0");
  // While X is 0 the condition fails and the division is not reached, so the entry stays harmless
  // for the whole first loop.
  Add(intro.glob, "si Every(1) et (X>0) ReDefVar(X=1/0)");
  Start();
  for (int i = 0; i < 65535; ++i) player.TimerTicked();
  EXPECT_EQ(player.State().tickCount, 65535);
  player.TimerTicked();
  // The count runs from 0 to 65535 and then starts again at 0.
  EXPECT_EQ(player.State().tickCount, 0);
  arbo.variables[0]->currentValue = "1";
  player.TimerTicked();
  // The error leaves the tick before the count is advanced, so it stays at 0 where a clean tick
  // would have made it 1.
  EXPECT_EQ(player.State().tickCount, 0);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DispatchTest, ErrorAbandonsTheRestOfTheEvent) {
  arbo.AddVariable("X", "0");
  Surface& a = AddSurface(intro, 0, 0, 100, 100);
  AddMark(a.actions, "si ClicG", "first");
  Add(a.actions, "si ClicG ReDefVar(X=1/0)");
  AddMark(a.actions, "si ClicG", "never");
  Start();
  ClickAt(10, 10);
  EXPECT_EQ(Trace(), (Strings{"first"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
  ClickAt(10, 10);
  // The error ended only its own event: the next click starts again from the top of the list and
  // fails at the same entry.
  EXPECT_EQ(Trace(), (Strings{"first"}));
}

TEST_F(DispatchTest, MediaEndsGoToTheirKind) {
  AddMark(intro.glob, "si FinWav", "wav");
  AddMark(arbo.globalActions, "si FinWav", "global-wav");
  AddMark(arbo.globalActions, "si FinMid", "mid");
  AddMark(intro.glob, "si FinAnim", "anim");
  Start();
  player.MediaReported(MediaDeviceId::Wav, MediaOutcome::Aborted);
  player.MediaReported(MediaDeviceId::Mid, MediaOutcome::Completed);
  player.MediaReported(MediaDeviceId::Avi, MediaOutcome::Superseded);
  player.MediaReported(MediaDeviceId::Cd, MediaOutcome::Failed);
  // The outcome makes no difference, only the device: the ends of Avi and Cd both run the
  // animation entry. The scene's sound entry keeps the global one from running.
  EXPECT_EQ(Trace(), (Strings{"wav", "mid", "anim", "anim"}));
}

TEST_F(DispatchTest, ModalResultIsSetButTheEventGoesOn) {
  AddMark(intro.glob, "si ClicG", "one");
  Add(intro.glob, "si ClicG End(300)");
  AddMark(intro.glob, "si ClicG", "two");
  Start();
  player.Clicked();
  // End() only records the result, so the entries after it in the list still run.
  EXPECT_EQ(Trace(), (Strings{"one", "two"}));
  EXPECT_EQ(player.ModalResult(), kModalOk);
  EXPECT_EQ(player.EndReturnCode(), 300);
}

}  // namespace
}  // namespace selvarune::testing
