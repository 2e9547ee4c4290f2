// editor_at_work SETTINGS AUTHOR_FILE: the editor's main window in a process
// of its own, with scripted answers: it saves an arbo to AUTHOR_FILE, changes
// it, lets the autosave run (its minute made short), prints "autosaved" and
// works on until it is killed.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <iostream>

#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "model/arbo.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_input_query.h"
#include "support/fake_platform.h"
#include "support/qt_find.h"

int main(int argc, char** argv) {
  using namespace selvarune;
  using namespace selvarune::testing;
  if (argc != 3) return 2;
  QApplication qt(argc, argv);
  FakeMessageBoxes boxes;
  FakeApplication application;
  FakeFontCatalog fonts;
  FakeDisplayFacts display;
  FakeSystemFacts system;
  FakeInputQuery queries;
  FakeFileDialogs files;
  const std::string settings = argv[1];
  const std::string author = argv[2];
  const EditorServices services{boxes, application, fonts, display, system, queries, files, nullptr, settings};
  EditorWindows windows;
  Arbo arbo;
  MainWindow window(arbo, services, windows);
  queries.answers = {std::string("ACCUEIL")};
  Find<QPushButton>(window, "firstSceneButton")->click();
  files.answers = {author};
  Find<QAction>(window, "saveItem")->trigger();
  Find<QTimer>(window, "autosaveTimer")->setInterval(1);
  queries.answers = {std::string("PERDUE")};
  Find<QPushButton>(window, "addSceneButton")->click();
  const std::filesystem::path recovery = std::filesystem::path(settings).parent_path() / "recovery.arb";
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!std::filesystem::exists(recovery)) return;
    std::cout << "autosaved" << std::endl;
    watch.stop();
  });
  watch.start(5);
  return QApplication::exec();
}
