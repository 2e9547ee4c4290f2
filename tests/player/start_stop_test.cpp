/*
 * Checks the start and the end of a run, first through the free functions that judge the display's
 * colours and work out the window geometry, then through a player on the fixture's fakes.
 * Activated() is the start: it resets the variables, enters the first scene, runs its init list
 * and then sets the timer going. Closed() leaves pending calls, closes the media and stops the
 * timer, after which the player can be activated again. Many tests call Activated() directly
 * because the fixture's Start() empties the trace, and with it the texts drawn by init.
 */
#include <gtest/gtest.h>

#include "player/run_start.h"
#include "player_fixture.h"

namespace selvarune::testing {
namespace {

// Flag values 0 to 3 ask for at least 1, 8, 16 and 24 bits. The last row adds 4, the full-screen
// flag, which must not change the depth asked for.
TEST(ColourCheck, RequiredDepthAgainstTheDisplay) {
  struct Case {
    std::uint16_t flags;
    int bits;
    bool richEnough;
  } cases[] = {
      {0, 1, true},  {0, 4, true},   {1, 4, false}, {1, 8, true},      {2, 8, false},
      {2, 16, true}, {3, 16, false}, {3, 24, true}, {3 | 4, 32, true},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayIsRichEnough(c.flags, c.bits), c.richEnough) << c.flags << " " << c.bits;
}

TEST(ColourCheck, SceneNamesByPlanesAndBits) {
  EXPECT_EQ(PoorDisplaySceneName(4, 1), "ERR_RES1");
  EXPECT_EQ(PoorDisplaySceneName(1, 8), "ERR_RES2");
  EXPECT_EQ(PoorDisplaySceneName(1, 16), "ERR_RES3");
  // A pair that fits no other case, such as 0 and 0, falls to the same scene as 16 bits.
  EXPECT_EQ(PoorDisplaySceneName(0, 0), "ERR_RES3");
}

TEST(ColourCheck, WarningText) {
  // The literals are broken after \xE9 where a "c" or "d" follows, as these letters would be taken
  // into the hex escape.
  EXPECT_EQ(ColourWarningText(1),
            "Il est conseill\xE9 de pouvoir afficher 256 couleurs \xE0 l'\xE9"
            "cran.\n"
            "Si vous ne changez pas de r\xE9solution,\n"
            "vous risquez de ne pas tirer enti\xE8rement parti\n"
            "de la beaut\xE9 de cette application.\n"
            "Pour y rem\xE9"
            "dier, changez les param\xE8tres d'installation de windows.");
  // The numbers are 2 to the power 16 and 24. The space in front keeps a longer number with the
  // same ending from matching.
  EXPECT_NE(ColourWarningText(2).find(" 65536 couleurs"), std::string::npos);
  EXPECT_NE(ColourWarningText(3).find(" 16777216 couleurs"), std::string::npos);
}

TEST(RunGeometryTest, WindowedAndFullScreen) {
  const RunGeometry windowed = ComputeRunGeometry(1, 640, 480, 1024, 768, 20);
  EXPECT_FALSE(windowed.fullScreen);
  // The outer size is 640+2 by 480+20+1, with 20 the last argument. Centred, that gives
  // (1024-642)/2=191 and (768-501)/2=133, the half being dropped.
  EXPECT_EQ(windowed.outer, (Rect{191, 133, 191 + 642, 133 + 501}));
  EXPECT_EQ(windowed.originX, 0);
  EXPECT_EQ(windowed.clientWidth, 640);
  const RunGeometry full = ComputeRunGeometry(5, 640, 480, 1024, 768, 20);
  EXPECT_TRUE(full.fullScreen);
  EXPECT_EQ(full.outer, (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(full.originX, 192);
  EXPECT_EQ(full.originY, 144);
  const RunGeometry larger = ComputeRunGeometry(5, 1101, 800, 1024, 768, 20);
  // A picture larger than the screen has a negative origin. (1024-1101)/2 is -38.5 and is cut
  // towards zero, to -38; rounding down would give -39.
  EXPECT_EQ(larger.originX, -38);
  EXPECT_EQ(larger.originY, -16);
}

using StartTest = PlayerTest;

// A picture beyond the run's memory budget stops the start with a box; the
// window surface is never larger than the screen.
TEST_F(StartTest, APictureBeyondTheBudgetStopsTheStart) {
  Scene& intro = AddScene("INTRO");
  AddMark(intro.init, "", "intro-init");
  arbo.width = 32767;
  arbo.height = 32767;
  player.Activated();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
  // At four bytes a pixel the picture would take 4095.75 MB, told as 4096. The 8000 x 6000 picture
  // tried below needs about 183 MB and passes.
  EXPECT_EQ(boxes.shown[0].text,
            "M\xE9moire insuffisante pour l'image de l'arbo (32767 \xD7 32767 pixels, 4096 Mo ; au plus 1024 Mo) : "
            "l'arbo ne peut pas \xEAtre lanc\xE9");
  EXPECT_TRUE(player.StartRefused());
  EXPECT_EQ(window.closeRequests, 1);
  EXPECT_TRUE(Trace().empty());
  EXPECT_LE(window.Surface().Width(), display.ScreenWidth());
  EXPECT_LE(window.Surface().Height(), display.ScreenHeight());
  player.Closed();
  // Within the budget it starts.
  arbo.width = 8000;
  arbo.height = 6000;
  boxes.shown.clear();
  player.Activated();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(player.StartRefused());
  EXPECT_EQ(player.Picture().Width(), 8000);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"intro-init"}));
  EXPECT_LE(window.Surface().Width(), display.ScreenWidth());
}

TEST_F(StartTest, StartsInOrderAndTheTimerOnlyAfterInit) {
  arbo.title = "Mon arbo";
  // The current value 9 stands for a leftover from before the run; the start must put the initial
  // value 1 back.
  arbo.AddVariable("X", "1").currentValue = "9";
  Scene& intro = AddScene("INTRO");
  AddMark(intro.init, "", "init");
  int timerDuringInit = -1;
  // Catches the timer interval at the first present after init has drawn its text. The -1 marks
  // "not seen yet", so the later check for 0 also proves that such a present took place.
  window.onPresent = [&](const Bitmap&) {
    if (!painter.drawn.empty() && timerDuringInit < 0) timerDuringInit = window.timerInterval;
  };
  player.Activated();
  EXPECT_EQ(application.title, "Mon arbo");
  EXPECT_EQ(Value("X"), "1");
  EXPECT_EQ(Trace(), std::vector<std::string>{"init"});
  EXPECT_EQ(timerDuringInit, 0);
  EXPECT_EQ(window.timerInterval, 1000);
  EXPECT_EQ(player.State().currentScene, &intro);
  EXPECT_EQ(player.State().mouseX, -1);
  EXPECT_EQ(window.frame, (Rect{191, 133, 191 + 642, 133 + 501}));
  EXPECT_EQ(player.Picture().Width(), 640);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartTest, FullScreenPictureCoversTheOriginAndArea) {
  arbo.flags = 5;
  Scene& intro = AddScene("INTRO");
  Surface& surface = AddSurface(intro, 0, 0, 10, 10);
  AddMark(surface.actions, "si ClicG", "hit");
  Start();
  EXPECT_TRUE(window.fullScreen);
  // The picture takes in the margin left of and above the area: 192+640=832 and 144+480=624. The
  // window surface has the size of the screen.
  EXPECT_EQ(player.Picture().Width(), 832);
  EXPECT_EQ(player.Picture().Height(), 624);
  EXPECT_EQ(window.surface.Width(), 1024);
  // The surface starts at 192,144 in window coordinates, so 191 is one pixel too far left. The
  // click at 202,154 is its corner 10,10, which still counts as inside.
  ClickAt(191, 144);
  EXPECT_TRUE(Trace().empty());
  ClickAt(202, 154);
  EXPECT_EQ(Trace(), std::vector<std::string>{"hit"});
  EXPECT_TRUE(window.captions.empty());
}

TEST_F(StartTest, PoorDisplayEntersItsSceneOrWarns) {
  struct Case {
    std::uint16_t flags;
    int planes;
    int bits;
    const char* scene;  // the ERR_RES scene the arbo has, or ""
    const char* expectedScene;
    // Planes times bits gives the depth: 4 x 1 is enough for flags 0 but not for flags 1. In the
    // last row the arbo has an error scene, but not the one that 16 bits call for, so the user is
    // warned instead.
    const char* warningNumber;  // "" for no warning
  } cases[] = {
      {0, 4, 1, "ERR_RES1", "INTRO", ""},
      {1, 4, 1, "ERR_RES1", "ERR_RES1", ""},
      {1, 4, 1, "", "INTRO", " 256 "},
      {3, 1, 16, "ERR_RES3", "ERR_RES3", ""},
      {3, 1, 16, "ERR_RES2", "INTRO", " 16777216 "},
  };
  for (const auto& c : cases) {
    // Each case has its own arbo, window and player, while the platform fakes are shared; that is
    // why the boxes are cleared in each round. The player is declared last because it refers to
    // the other two and must be destroyed before them.
    Arbo local;
    local.flags = c.flags;
    Scene& intro = local.AppendScene(std::make_unique<Scene>("INTRO"));
    local.startScene = &intro;
    AppendEntries(intro.init, ReadEntryLine(Mark("INTRO"), modelServices));
    if (*c.scene != 0) {
      Scene& poor = local.AppendScene(std::make_unique<Scene>(c.scene));
      AppendEntries(poor.init, ReadEntryLine(Mark(c.scene), modelServices));
    }
    display.planes = c.planes;
    display.bitsPerPixel = c.bits;
    boxes.shown.clear();
    FakeRunWindow localWindow;
    Player local5(local, platform, localWindow);
    local5.Activated();
    EXPECT_EQ(local5.State().currentScene->name, c.expectedScene) << c.flags << c.scene;
    // Trace() looks at the fixture's own player by default, which is not started here, so the
    // picture is named.
    EXPECT_EQ(Trace(&local5.Picture()), std::vector<std::string>{c.expectedScene});
    if (*c.warningNumber == 0) {
      EXPECT_TRUE(boxes.shown.empty());
    } else {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_NE(boxes.shown[0].text.find(c.warningNumber), std::string::npos);
      EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::AbortIgnore);
    }
  }
}

TEST_F(StartTest, AbortStillRunsTheInitListThenAsksToClose) {
  display.bitsPerPixel = 4;
  AddMark(AddScene("INTRO").init, "", "init");
  boxes.answers = {BoxAnswer::Abort};
  player.Activated();
  EXPECT_EQ(Trace(), std::vector<std::string>{"init"});
  EXPECT_EQ(window.closeRequests, 1);
  // Ignore asks for no close, so the count stays at the 1 left by the Abort.
  boxes.answers = {BoxAnswer::Ignore};
  player.Activated();
  EXPECT_EQ(window.closeRequests, 1);
}

TEST_F(StartTest, ErrorInTheFirstInitLeavesTheTimerStopped) {
  Scene& intro = AddScene("INTRO");
  AddMark(intro.init, "", "before");
  Add(intro.init, "ReDefVar(X=1/0)");
  AddMark(intro.init, "", "after");
  AddMark(intro.glob, "si Every(1)", "tick");
  arbo.AddVariable("X", "0");
  player.Activated();
  // The error ends the list at the division, so "after" is not drawn. With the timer left at 0,
  // the Every entry has nothing to drive it.
  EXPECT_EQ(Trace(), std::vector<std::string>{"before"});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
  EXPECT_EQ(window.timerInterval, 0);
}

TEST_F(StartTest, EndInTheFirstInitEndsTheRunAfterTheStart) {
  Scene& intro = AddScene("INTRO");
  Add(intro.init, "End(7)");
  AddMark(intro.init, "", "after");
  player.Activated();
  EXPECT_EQ(player.ModalResult(), kModalOk);
  EXPECT_EQ(player.EndReturnCode(), 7);
  // End records its code but does not cut the list short: the entry after it still runs and the
  // timer is still started.
  EXPECT_EQ(Trace(), std::vector<std::string>{"after"});
  EXPECT_EQ(window.timerInterval, 1000);
}

TEST_F(StartTest, CloseRestoresCallsAndStopsEverything) {
  Scene& intro = AddScene("INTRO");
  Scene& menu = AddScene("MENU");
  // The call made during init leaves MENU current with INTRO on the call stack, the state in which
  // the close has to find the run.
  Add(intro.init, "Call(MENU,,0,0,9,9)");
  Add(menu.init, "Curseur(33)");
  AddMark(menu.term, "", "term");
  player.Activated();
  EXPECT_EQ(player.State().currentScene, &menu);
  media.log.clear();
  player.Closed();
  EXPECT_EQ(player.State().currentScene, &intro);
  EXPECT_TRUE(player.State().callStack.empty());
  // Leaving MENU through the close does not run its term list.
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(cursors.selected, (std::vector<int>{33, 0}));
  EXPECT_EQ(window.timerInterval, 0);
  EXPECT_EQ(media.log,
            (std::vector<std::string>{"MID Close", "MID Bar 0 32 253 30 0", "WAV Close", "WAV Bar 0 0 253 30 0",
                                      "AVI Close", "AVI Bar 0 64 253 30 0", "CD Close", "CD Bar 1 97 253 30 0"}));
  // Events after the close do nothing.
  player.TimerTicked();
  EXPECT_EQ(player.State().tickCount, 0);
}

TEST_F(StartTest, NextRunStartsAfresh) {
  arbo.AddVariable("X", "0");
  Scene& intro = AddScene("INTRO");
  Add(intro.glob, "si ClicG ReDefVar(X=5)");
  AddScene("OTHER");
  Add(intro.glob, "si ClicG Goto(OTHER,)");
  Start();
  // One click runs both entries, so the second run has a changed variable and another scene to
  // undo, and the tick below adds a changed count.
  player.Clicked();
  player.TimerTicked();
  EXPECT_EQ(Value("X"), "5");
  player.Closed();
  player.Activated();
  EXPECT_EQ(Value("X"), "0");
  EXPECT_EQ(player.State().tickCount, 0);
  EXPECT_EQ(player.State().currentScene, &intro);
}

}  // namespace
}  // namespace selvarune::testing
