#include <gtest/gtest.h>

#include "player_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

class InterpreterTest : public PlayerTest {
 protected:
  InterpreterTest() : intro(AddScene("INTRO")), menu(AddScene("MENU")) {
    AddMark(intro.init, "", "intro-init");
    AddMark(intro.term, "", "intro-term");
    AddMark(menu.init, "", "menu-init");
    AddMark(menu.term, "", "menu-term");
  }
  // Runs actions as the entries of a click on the whole scene.
  void Click(std::initializer_list<std::string_view> actions) {
    intro.glob.clear();
    menu.glob.clear();
    for (const auto action : actions) Add(player.State().currentScene->glob, "si ClicG " + std::string(action));
    player.FormClick();
  }
  Scene& intro;
  Scene& menu;
};

TEST_F(InterpreterTest, InitGotoThenTheRestOfTheList) {
  intro.init.clear();
  Add(intro.init, "Goto(MENU,)");
  AddMark(intro.init, "", "after");
  std::vector<std::string> scenes;
  player.SetSceneObserver([&](const Scene& scene) { scenes.push_back(scene.name.Str()); });
  player.FormActivate();
  EXPECT_EQ(Trace(), (Strings{"intro-term", "menu-init", "after"}));
  EXPECT_EQ(scenes, (Strings{"INTRO", "MENU"}));
}

TEST_F(InterpreterTest, GotoWithResetAndWithout) {
  Start();
  for (int i = 0; i < 5; ++i) player.Timer1Timer();
  Click({"Goto(MENU,)"});
  EXPECT_EQ(player.State().tickCount, 5);
  EXPECT_EQ(Trace(), (Strings{"intro-term", "menu-init"}));
  Click({"Goto(INTRO,Reset)"});
  EXPECT_EQ(player.State().tickCount, 0);
  EXPECT_EQ(Trace(), (Strings{"menu-term", "intro-init"}));
}

TEST_F(InterpreterTest, CallAndReturnRestoreThePiecesInReverse) {
  Start();
  Bitmap& picture = const_cast<Bitmap&>(player.Picture());
  picture.Fill({10, 10, 110, 60}, 0xFF0000FFu);
  std::vector<std::string> scenes;
  player.SetSceneObserver([&](const Scene& scene) { scenes.push_back(scene.name.Str()); });
  Click({"Call(MENU,Reset,10,10,109,59)"});
  EXPECT_EQ(Trace(), (Strings{"menu-init"}));
  ASSERT_EQ(player.State().callStack.size(), 1u);
  EXPECT_EQ(player.State().callStack[0].background.Width(), 100);
  EXPECT_EQ(player.State().callStack[0].background.Height(), 50);
  picture.Fill({0, 0, 640, 480}, 0xFF00FF00u);
  Click({"Call(INTRO,,0,0,19,19)"});
  EXPECT_EQ(Trace(), (Strings{"intro-init"}));
  ASSERT_EQ(player.State().callStack.size(), 2u);
  EXPECT_EQ(player.State().callStack[1].background.At(0, 0), 0xFF00FF00u);
  picture.Fill({0, 0, 640, 480}, kBlack);
  Click({"Return()"});
  EXPECT_EQ(Trace(), (Strings{"intro-term"}));
  EXPECT_EQ(player.State().currentScene, &menu);
  EXPECT_EQ(picture.At(0, 0), 0xFF00FF00u);
  EXPECT_EQ(picture.At(19, 19), 0xFF00FF00u);
  EXPECT_EQ(picture.At(20, 20), kBlack);
  Click({"Return()"});
  EXPECT_EQ(Trace(), (Strings{"menu-term"}));
  EXPECT_EQ(player.State().currentScene, &intro);
  EXPECT_EQ(picture.At(10, 10), 0xFF0000FFu);
  EXPECT_EQ(picture.At(109, 59), 0xFF0000FFu);
  EXPECT_EQ(picture.At(110, 60), kBlack);
  EXPECT_EQ(scenes, (Strings{"MENU", "INTRO", "MENU", "INTRO"}));
  // The window shows the restored picture once the click's work is done.
  EXPECT_EQ(window.surface.At(10, 10), 0xFF0000FFu);
}

TEST_F(InterpreterTest, ReturnWithAnEmptyStackRunsTermOnly) {
  Start();
  player.FormMouseMove(5, 5);
  Click({"Return()"});
  EXPECT_EQ(Trace(), (Strings{"intro-term"}));
  EXPECT_EQ(player.State().currentScene, &intro);
  EXPECT_EQ(player.State().mouseX, -1);
}

TEST_F(InterpreterTest, CallWithAnInvertedAreaSavesNothing) {
  Start();
  Click({"Call(MENU,,50,50,10,10)"});
  ASSERT_EQ(player.State().callStack.size(), 1u);
  EXPECT_TRUE(player.State().callStack[0].background.Empty());
  Click({"Return()"});
  EXPECT_EQ(player.State().currentScene, &intro);
}

TEST_F(InterpreterTest, MissingSceneKeepsTheSceneAndSaysSo) {
  Start();
  Click({"Goto(NOWHERE,Reset)", "Call(NOWHERE,,0,0,9,9)"});
  EXPECT_EQ(boxes.Texts(), (Strings{"Sc\xE8ne inexistante:NOWHERE", "Sc\xE8ne inexistante:NOWHERE"}));
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(player.State().currentScene, &intro);
  EXPECT_TRUE(player.State().callStack.empty());
}

TEST_F(InterpreterTest, CursorsLoadOnceAndStayLoadedAcrossRuns) {
  Start();
  Click({"Curseur(33)", "Curseur(33)", "Curseur(0)", "Curseur(52)", "Curseur(-1)"});
  EXPECT_EQ(cursors.loads, (std::vector<int>{33}));
  EXPECT_EQ(cursors.selected, (std::vector<int>{33, 33, 0}));
  player.FormClose();
  player.FormActivate();
  Click({"Curseur(33)"});
  EXPECT_EQ(cursors.loads, (std::vector<int>{33}));
}

TEST_F(InterpreterTest, TextSubstitutesFormulasAndDrawsOnBoth) {
  arbo.flags = 5;  // full screen: origin 192, 144
  arbo.AddVariable("X", "7");
  Start();
  Click({"Text(0,0,Score: [X],Arial,-16,12,255,3)"});
  ASSERT_EQ(painter.drawn.size(), 2u);
  EXPECT_EQ(painter.drawn[0].target, &window.surface);
  for (const auto& drawn : painter.drawn) {
    EXPECT_EQ(drawn.text, "Score: 7");
    EXPECT_EQ(drawn.x, 192);
    EXPECT_EQ(drawn.y, 144);
    EXPECT_EQ(drawn.font.faceName, "Arial");
    EXPECT_EQ(drawn.font.height, -16);
    EXPECT_EQ(drawn.font.colour, 255);
    EXPECT_TRUE(drawn.font.bold);
    EXPECT_TRUE(drawn.font.italic);
    EXPECT_FALSE(drawn.font.underline);
  }
  EXPECT_EQ(player.Picture().At(192, 144), 0xFFFF0000u);
  EXPECT_EQ(menu.name, "MENU");
  EXPECT_EQ(intro.glob[0]->text, "Score: [X]");
}

TEST_F(InterpreterTest, UnknownKindSaysSoAndGoesOn) {
  Start();
  intro.glob.clear();
  Add(intro.glob, "si ClicG Nop()");
  intro.glob[0]->kind = static_cast<ActionKind>(16);
  AddMark(intro.glob, "si ClicG", "after");
  player.FormClick();
  EXPECT_EQ(boxes.Texts(), (Strings{"Action non g\xE9r\xE9" "e"}));
  EXPECT_EQ(Trace(), (Strings{"after"}));
}

TEST_F(InterpreterTest, EndThenAPictureDrawsItFirst) {
  images.pictures["FOND.BMP"] = Bitmap(4, 4, 0xFF123456u);
  Start();
  Click({"End(0)", "BMP(5,5,FOND.BMP,0)"});
  EXPECT_EQ(player.ModalResult(), kModalOk);
  EXPECT_EQ(player.Picture().At(5, 5), 0xFF123456u);
  EXPECT_EQ(window.surface.At(8, 8), 0xFF123456u);
}

TEST_F(InterpreterTest, UnreadablePictureAbandonsTheEvent) {
  Start();
  Click({"BMP(0,0,MISSING.BMP,0)", "ReDefVar(X=1)"});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
}

TEST_F(InterpreterTest, VariableTestGuardsTheAction) {
  arbo.AddVariable("X", "1");
  Start();
  Click({"ReDefVar(X=X+1)"});
  EXPECT_EQ(Value("X"), "2");
  intro.glob.clear();
  Add(intro.glob, "si ClicG et (X>3) ReDefVar(X=100)");
  player.FormClick();
  EXPECT_EQ(Value("X"), "2");
}

}  // namespace
}  // namespace selvarune::testing
