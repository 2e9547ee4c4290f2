// "Lancer" plays the arbo in the real run window and the editor carries on.

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <functional>
#include <thread>

#include "editor_fixture.h"
#include "model/entry_reader.h"
#include "platform/platform.h"
#include "platform/qt/qt_run_window.h"
#include "player/player.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_run_services.h"

namespace selvarune::testing {
namespace {

// A clock whose waits can take real time, so that the window's frame pacing
// sees the steps of an effect as they come.
class PacedClock : public FakeClock {
 public:
  void SleepUntil(std::uint64_t when) override {
    if (realWait) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    FakeClock::SleepUntil(when);
  }
  bool realWait = false;
};

// Picture files that call `onLoad` as a BMP action loads one.
class WatchedImageFiles : public FakeImageFiles {
 public:
  Bitmap Load(const std::string& path) override {
    if (onLoad) onLoad();
    return FakeImageFiles::Load(path);
  }
  std::function<void()> onLoad;
};

// Counts the paints that reach a window.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// The editor with the real run window behind F9.
class LancerTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    windows.runArbo = [this] { runWindow.RunModal(player); };
  }
  void AddLines(ActionList& list, std::initializer_list<const char*> lines) {
    const ModelServices modelServices{boxes, application, fonts, 96};
    for (const char* line : lines) AppendEntries(list, ReadEntryLine(line, modelServices));
  }

  PacedClock clock;
  FakeTextPainter painter;
  WatchedImageFiles images;
  FakePaths paths;
  FakeCursors cursors;
  FakeMediaDevices media;
  FakeShell shell;
  FakeProgramManager programManager;
  FakePrinter printer;
  Platform platform{application, boxes, clock,   display, system, fonts,          painter,
                    images,      paths, cursors, media,   shell,  programManager, printer};
  QtRunWindow runWindow{media};
  Player player{arbo, platform, runWindow};
};

TEST_F(LancerTest, PlaysTheArboFromItsStartSceneAndTheEditorCarriesOn) {
  std::vector<std::string> entered;
  AddScene("DEBUT");
  AddLines(arbo.scenes[0]->init, {"End(0)"});
  arbo.AddVariable("N", "1");
  arbo.variables[0]->currentValue = "7";
  arbo.title = "MON JEU";
  std::string titleDuringRun;
  player.SetSceneObserver([&](const Scene& scene) {
    entered.push_back(scene.name.Str());
    titleDuringRun = application.Title();
  });
  form->show();
  form->RunArbo();
  EXPECT_EQ(entered, (std::vector<std::string>{"DEBUT"}));
  // The editor's own boxes are captioned with its own title again.
  EXPECT_EQ(titleDuringRun, "MON JEU");
  EXPECT_EQ(application.Title(), "Selvarune");
  EXPECT_FALSE(runWindow.isVisible());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(arbo.variables[0]->currentValue, "1");  // the run started from the initial values
  EXPECT_EQ(arbo.scenes.size(), 1u);
}

// The first scene's picture effect shows row by row: the run window is on the
// screen, black and holding the focus before the first Init list runs, and
// every step of the effect is painted as it comes.
TEST_F(LancerTest, TheFirstSceneShowsItsEffectAsItPlays) {
  constexpr int kRows = 12;
  clock.realWait = true;
  paths.existing.insert("FOND.BMP");
  images.pictures["FOND.BMP"] = Bitmap(40, kRows, 0xFF00FF00u);
  arbo.width = 80;
  arbo.height = 60;
  AddScene("DEBUT");
  AddLines(arbo.scenes[0]->init, {"BMP(0,0,FOND.BMP,16385)", "End(0)"});  // effect 1: row by row
  form->show();
  for (const std::uint16_t flags : {0, 1}) {  // full screen, then in a window
    SCOPED_TRACE(flags);
    arbo.flags = flags;
    // A new window each time, as the editor's first F9 has.
    QtRunWindow window{media};
    Player run{arbo, platform, window};
    windows.runArbo = [&] { window.RunModal(run); };
    PaintCounter counter;
    bool exposed = false;
    bool focused = false;
    QRgb onScreen = 0xFFFFFFFFu;
    images.onLoad = [&] {
      exposed = window.windowHandle() != nullptr && window.windowHandle()->isExposed();
      focused = window.isActiveWindow() && QGuiApplication::focusWindow() == window.windowHandle();
      onScreen = QGuiApplication::primaryScreen()->grabWindow(window.winId(), 5, 5, 1, 1).toImage().pixel(0, 0);
      window.installEventFilter(&counter);
    };
    form->RunArbo();
    EXPECT_TRUE(exposed);
    EXPECT_TRUE(focused);
    EXPECT_EQ(onScreen | 0xFF000000u, 0xFF000000u);
    // One paint a row at least: each step waits 20 ms, longer than a frame.
    EXPECT_GE(counter.paints, kRows);
    EXPECT_FALSE(window.isVisible());
    images.onLoad = nullptr;
  }
}

// A run that cannot be shown does not start: a picture past the memory budget,
// a drawing area of no width (a window nobody could see or stop). One box
// says why, the run window closes by itself and the editor carries on.
TEST_F(LancerTest, ARunThatCannotBeShownStopsAtTheStart) {
  struct Case {
    std::int16_t width, height;
    std::uint16_t flags;
    const char* told;
  };
  const Case cases[] = {{32767, 32767, 5, "M\xE9moire insuffisante pour l'image de l'arbo"},
                        {0, 480, 1, "Zone d'affichage vide (largeur 0, hauteur 480)"}};
  AddScene("DEBUT");
  AddLines(arbo.scenes[0]->init, {"Curseur(2)"});
  form->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    arbo.width = c.width;
    arbo.height = c.height;
    arbo.flags = c.flags;
    boxes.shown.clear();
    form->RunArbo();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(c.told), std::string::npos);
    EXPECT_TRUE(player.StartRefused());
    EXPECT_FALSE(player.Running());
    EXPECT_FALSE(runWindow.isVisible());
    EXPECT_LE(runWindow.Surface().Width(), display.ScreenWidth());
    EXPECT_LE(runWindow.Surface().Height(), display.ScreenHeight());
    EXPECT_TRUE(form->isVisible());
  }
}

}  // namespace
}  // namespace selvarune::testing
