#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/large_stack.h"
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
    player.Clicked();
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
  player.Activated();
  EXPECT_EQ(Trace(), (Strings{"intro-term", "menu-init", "after"}));
  EXPECT_EQ(scenes, (Strings{"INTRO", "MENU"}));
}

TEST_F(InterpreterTest, GotoWithResetAndWithout) {
  Start();
  for (int i = 0; i < 5; ++i) player.TimerTicked();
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

// Only the part of the area inside the picture can come back: a Call naming
// the whole 16-bit plane saves no more than the picture holds.
TEST_F(InterpreterTest, CallSavesOnlyThePartInsideThePicture) {
  struct Case {
    const char* call;
    int savedWidth;
    int savedHeight;
    Rect restored;  // window coordinates
  } cases[] = {
      {"Call(MENU,,-32768,-32768,32767,32767)", 640, 480, {0, 0, 640, 480}},
      {"Call(MENU,,600,400,700,500)", 40, 80, {600, 400, 640, 480}},
      {"Call(MENU,,-5,-5,9,9)", 10, 10, {0, 0, 10, 10}},
  };
  Start();
  Bitmap& picture = const_cast<Bitmap&>(player.Picture());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    picture.Fill(picture.Bounds(), 0xFF0000FFu);
    Click({c.call});
    ASSERT_EQ(player.State().callStack.size(), 1u);
    EXPECT_EQ(player.State().callStack[0].background.Width(), c.savedWidth);
    EXPECT_EQ(player.State().callStack[0].background.Height(), c.savedHeight);
    picture.Fill(picture.Bounds(), kBlack);
    Click({"Return()"});
    EXPECT_EQ(picture.At(c.restored.left, c.restored.top), 0xFF0000FFu);
    EXPECT_EQ(picture.At(c.restored.right - 1, c.restored.bottom - 1), 0xFF0000FFu);
    if (c.restored.left > 0) {
      EXPECT_EQ(picture.At(c.restored.left - 1, c.restored.top), kBlack);
    }
    if (c.restored.right < 640) {
      EXPECT_EQ(picture.At(c.restored.right, c.restored.bottom - 1), kBlack);
    }
  }
}

TEST_F(InterpreterTest, ReturnWithAnEmptyStackRunsTermOnly) {
  Start();
  player.MouseMoved(5, 5);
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

// An Init or Term list that leads back to itself nests without end: the
// nesting stops with an error box, the event's work is abandoned and the run
// goes on (Escape still ends it).
TEST_F(InterpreterTest, EndlessNestingStopsWithAnErrorAndTheRunGoesOn) {
  arbo.AddVariable("N", "0");
  // The player's thread in the programs: the nesting allowed needs its stack.
  RunOnLargeStack([&] {
    [&] {
      struct Case {
        const char* name;
        const char* initLine;       // in INTRO's init, the start scene
        const char* menuInit;       // in MENU's init
        const char* termLine;       // in INTRO's term
        const char* clicked;        // the action of a click after the start, or ""
        ActionList Scene::*marked;  // of INTRO or MENU: where a mark counts the runs of the looping list
        Scene* markedScene;
        std::size_t runs;  // how often it runs before the box
      } cases[] = {
          // The same list in the same state: stopped when it begins again.
          {"init goto itself", "Goto(INTRO,)", "", "", "", &Scene::init, &intro, 1},
          {"call itself", "", "Call(MENU,,0,0,0,0)", "", "Call(MENU,,0,0,0,0)", &Scene::init, &menu, 1},
          {"term returns", "", "", "Return()", "Return()", &Scene::term, &intro, 1},
          {"init goto through another scene", "Goto(MENU,)", "Goto(INTRO,)", "", "", &Scene::init, &intro, 1},
          // A count that grows for ever: stopped at the nesting limit.
          {"init counts and goes to itself", "ReDefVar(N=N+1) OU Goto(INTRO,)", "", "", "", &Scene::init, &intro,
           Player::kMaxListNesting},
      };
      for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        intro.init.clear();
        intro.term.clear();
        menu.init.clear();
        intro.glob.clear();
        menu.glob.clear();
        AddMark(c.markedScene->*c.marked, "", "again");
        if (*c.initLine != 0) Add(intro.init, c.initLine);
        if (*c.menuInit != 0) Add(menu.init, c.menuInit);
        if (*c.termLine != 0) Add(intro.term, c.termLine);
        boxes.shown.clear();
        player.Activated();
        if (*c.clicked != 0) {
          EXPECT_TRUE(boxes.shown.empty());
          Click({c.clicked});
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].isErrorBox);
        EXPECT_EQ(boxes.shown[0].text,
                  "D\xE9"
                  "bordement de pile : Goto, Call ou Return sans fin dans les listes Init ou Term");
        // The clicked Call, then one per nested Init list.
        EXPECT_LE(player.State().callStack.size(), static_cast<std::size_t>(Player::kMaxListNesting) + 1);
        const Strings trace = Trace();
        EXPECT_EQ(static_cast<std::size_t>(std::count(trace.begin(), trace.end(), "again")), c.runs);
        EXPECT_EQ(player.ModalResult(), kModalNone);
        player.CharacterTyped(27);
        EXPECT_EQ(player.ModalResult(), kModalOk);
        player.Closed();
        EXPECT_TRUE(player.State().callStack.empty());
      }
    }();
    return 0;
  });
}

// A finite chain of Init lists, each leading to the next scene by Goto or
// Call, runs to its end however long a real arbo makes it.
TEST_F(InterpreterTest, LongChainsOfInitListsRunToTheirEnd) {
  constexpr int kScenes = 10000;
  std::vector<Scene*> chain;
  for (int i = 0; i < kScenes; ++i) chain.push_back(&AddScene(("S" + std::to_string(i)).c_str()));
  arbo.startScene = chain[0];
  for (const char* jump : {"Goto", "Call"}) {
    SCOPED_TRACE(jump);
    for (int i = 0; i < kScenes; ++i) {
      chain[i]->init.clear();
      const std::string next = "S" + std::to_string(i + 1);
      const bool isGoto = std::string(jump) == "Goto";
      if (i + 1 < kScenes) Add(chain[i]->init, isGoto ? "Goto(" + next + ",)" : "Call(" + next + ",,0,0,0,0)");
    }
    AddMark(chain.back()->init, "", "end");
    boxes.shown.clear();
    RunOnLargeStack([&] {
      player.Activated();
      return 0;
    });
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    EXPECT_EQ(player.State().currentScene, chain.back());
    EXPECT_EQ(Trace(), (Strings{"end"}));
    EXPECT_EQ(player.State().callStack.size(), std::string(jump) == "Call" ? kScenes - 1u : 0u);
    player.Closed();
  }
}

// A list that leads back to itself while a variable counts runs to its end:
// each time round it begins in another state.
TEST_F(InterpreterTest, ALoopThatCountsRunsToItsEnd) {
  arbo.AddVariable("N", "0");
  Add(intro.init, "ReDefVar(N=N+1)");
  Add(intro.init, "si (N<500) Goto(INTRO,)");
  RunOnLargeStack([&] {
    player.Activated();
    return 0;
  });
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(arbo.variables[0]->currentValue, "500");
  player.Closed();
}

// Calls never Returned keep their saved pieces only up to the budget; past it
// the Call says so and does nothing, and the run goes on.
TEST_F(InterpreterTest, SavedAreasOfCallsHaveAMemoryBudget) {
  Start();
  Add(intro.glob, "si ClicG Call(MENU,,0,0,639,479)");
  Add(menu.glob, "si ClicG Call(INTRO,,0,0,639,479)");
  const std::size_t perCall = 640u * 480u * 4u;
  const std::size_t fit = Player::kMaxSavedAreaBytes / perCall;
  for (std::size_t i = 0; i < fit; ++i) player.Clicked();
  EXPECT_TRUE(boxes.shown.empty());
  const Scene* before = player.State().currentScene;
  player.Clicked();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
  EXPECT_EQ(boxes.shown[0].text, std::string(player.State().currentScene == &intro ? "Call(MENU)" : "Call(INTRO)") +
                                     " impossible : les zones sauvegard\xE9"
                                     "es par les Call sans Return "
                                     "d\xE9passeraient 256 Mo");
  EXPECT_EQ(player.State().callStack.size(), fit);
  EXPECT_EQ(player.State().currentScene, before);
  EXPECT_EQ(player.State().savedAreaBytes, fit * perCall);
  // A Return gives its piece back: the next Call fits again.
  Add(const_cast<Scene*>(before)->glob, "si Clavier(114) Return()");
  player.CharacterTyped(114);
  EXPECT_EQ(player.State().savedAreaBytes, (fit - 1) * perCall);
  player.Clicked();
  EXPECT_EQ(boxes.shown.size(), 1u);
  player.CharacterTyped(27);
  EXPECT_EQ(player.ModalResult(), kModalOk);
  player.Closed();
  EXPECT_EQ(player.State().savedAreaBytes, 0u);
}

// Memory that runs out in an action gives a French box naming the action,
// never a C++ type name, and the run goes on.
TEST_F(InterpreterTest, MemoryRunningOutAbandonsTheEventWithAFrenchBox) {
  Start();
  images.outOfMemory = true;
  Click({"BMP(0,0,FOND.BMP,0)", "Curseur(3)"});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
  EXPECT_EQ(boxes.shown[0].text, "M\xE9moire insuffisante pendant BMP(0,0,FOND.BMP,0)");
  EXPECT_EQ(player.ModalResult(), kModalNone);
  images.outOfMemory = false;
  player.CharacterTyped(27);
  EXPECT_EQ(player.ModalResult(), kModalOk);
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
  player.Closed();
  player.Activated();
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
  player.Clicked();
  EXPECT_EQ(boxes.Texts(), (Strings{"Action non g\xE9r\xE9"
                                    "e"}));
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
  player.Clicked();
  EXPECT_EQ(Value("X"), "2");
}

}  // namespace
}  // namespace selvarune::testing
