// "Lancer" plays the arbo in the real run window and the editor carries on.

#include "editor_fixture.h"
#include "platform/platform.h"
#include "platform/qt/qt_run_window.h"
#include "player/player.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_run_services.h"

namespace selvarune::testing {
namespace {

TEST_F(EditorTest, LancerPlaysTheArboFromItsStartSceneAndTheEditorCarriesOn) {
  FakeClock clock;
  FakeTextPainter painter;
  FakeImageFiles images;
  FakePaths paths;
  FakeCursors cursors;
  FakeMediaDevices media;
  FakeShell shell;
  FakeProgramManager programManager;
  FakePrinter printer;
  Platform platform{application, boxes, clock, display, system, fonts, painter, images, paths,
                    cursors,     media, shell, programManager, printer};
  QtRunWindow runWindow(media);
  Player player(arbo, platform, runWindow);
  std::vector<std::string> entered;
  player.SetSceneObserver([&](const Scene& scene) { entered.push_back(scene.name.Str()); });
  // RunModal has to block until the run is over, since the expectations after RunArbo read its
  // results straight away. The lambda refers to locals of this test, so it may be called only
  // while the body runs.
  windows.runArbo = [&] { runWindow.RunModal(player); };

  AddScene("DEBUT");
  // End in the start scene's init list finishes the run by itself. Without it nothing in the arbo
  // would stop the run, and RunArbo would not come back.
  auto end = std::make_unique<ActionEntry>();
  end->kind = ActionKind::End;
  arbo.scenes[0]->init.push_back(std::move(end));
  arbo.AddVariable("N", "1");
  // The current value differs from the initial one so that the reset shows: 7 before the run, 1
  // after it.
  arbo.variables[0]->currentValue = "7";
  form->show();
  form->RunArbo();
  EXPECT_EQ(entered, (std::vector<std::string>{"DEBUT"}));
  EXPECT_FALSE(runWindow.isVisible());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(arbo.variables[0]->currentValue, "1");  // the run started from the initial values
  EXPECT_EQ(arbo.scenes.size(), 1u);
}

}  // namespace
}  // namespace selvarune::testing
