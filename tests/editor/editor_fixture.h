#pragma once
// The editor's main window with fake services: scripted message boxes, input
// queries and file dialogs; the run hook counts runs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "editor/run_settings_dialog.h"
#include "platform/qt/qt_windows1252.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_input_query.h"
#include "support/fake_platform.h"
#include "support/qt_find.h"
#include "support/qt_modal_answers.h"

namespace selvarune::testing {

class EditorTest : public ::testing::Test {
 protected:
  // A derived fixture must put its dialogs into windows before calling this, as the main window is
  // built from it here.
  void SetUp() override {
    windows.run_settings_dialog = &run_settings_dialog;
    windows.runArbo = [this] { ++runs; };
    form = std::make_unique<MainWindow>(arbo, services, windows);
  }

  // The texts of a list or combo box, in windows-1252.
  static std::vector<std::string> Items(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(ToWindows1252(list->item(i)->text()));
    return items;
  }
  static std::vector<std::string> Items(const QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(ToWindows1252(combo->itemText(i)));
    return items;
  }
  static std::string Text(const QLineEdit* edit) { return ToWindows1252(edit->text()); }
  static std::string Text(const QLabel* label) { return ToWindows1252(label->text()); }

  void AddScene(const std::string& typed) {
    queries.answers.push_back(typed);
    form->AddScene();
  }
  // A double-click on the selected Init entry, run as the window runs it, once the click is over.
  void RewriteInitEntry() {
    emit Find<QListWidget>(*form, "initList")->itemDoubleClicked(Find<QListWidget>(*form, "initList")->currentItem());
    QCoreApplication::processEvents();
  }
  void SelectScene(int row) {
    Find<QListWidget>(*form, "sceneList")->setCurrentRow(row);  // runs SelectScene
  }
  ActionEntry& AddJump(ActionList& list, ActionKind kind, const char* target) {
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = kind;
    entry->sceneName = target;
    list.push_back(std::move(entry));
    return *list.back();
  }

  QApplication& qt = TestApplication();  // first: the windows below need it
  FakeMessageBoxes boxes;
  FakeApplication application;
  FakeFontCatalog fonts;
  FakeDisplayFacts display;
  FakeSystemFacts system;
  FakeInputQuery queries;
  FakeFileDialogs files;
  EditorServices services{boxes, application, fonts, display, system, queries, files, nullptr, {}};
  RunSettingsDialog run_settings_dialog;
  EditorWindows windows;
  int runs = 0;
  Arbo arbo;
  // Declared last and so destroyed first, while the arbo and the fakes it works on still exist.
  std::unique_ptr<MainWindow> form;
};

// The same with a settings file (recent files, the autosave's copy) in a
// temporary folder of its own.
class EditorWithSettingsTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    services.settingsFile = In("editor.ini");
    form = std::make_unique<MainWindow>(arbo, services, windows);
  }
  // A file of that name in the folder (a path of the file system).
  std::string In(const char* name) const { return (folder.path() + QChar(u'/') + QLatin1String(name)).toStdString(); }
  QTemporaryDir folder;
};

}  // namespace selvarune::testing
