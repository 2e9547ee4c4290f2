// The editor's conveniences, driven through its window: undo and redo, the
// title, recent files, Ctrl+S, the Delete key, rewriting by double-click,
// renaming and moving scenes, tips of cut lines, and finding on the Script page.

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <filesystem>

#include "editor/undo_history.h"
#include "editor_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

// Adds to the editor fixture the few gestures the tests repeat. The prompts are scripted: an
// answer is queued in queries, files or boxes first, and the button or menu item that asks for it
// is triggered afterwards. Most checks then compare both sides, the arbo's data and what the
// window's lists and fields show, since a command has to keep the two in step.
class ConvenienceTest : public EditorTest {
 protected:
  // The button depends on whether the arbo has a scene yet: the first one goes through
  // firstSceneButton, later ones through addSceneButton. The name is queued before the click
  // because the click is what asks for it.
  void ClickAddScene(const std::string& name) {
    queries.answers.push_back(name);
    (arbo.scenes.empty() ? Find<QPushButton>(*form, "firstSceneButton") : Find<QPushButton>(*form, "addSceneButton"))
        ->click();
  }
  // The assignment is the whole answer to the prompt, name and value together, as in "N=1".
  void ClickAddVariable(const std::string& assignment) {
    queries.answers.push_back(assignment);
    Find<QPushButton>(*form, "addVariableButton")->click();
  }
  // Builds a full path inside the test's temporary folder: In("a.arb") is the folder's path
  // followed by "/a.arb". No file is created here.
  std::string In(const char* name) const { return (folder.path() + QChar(u'/') + QLatin1String(name)).toStdString(); }
  // Sends the list's signal directly instead of simulating the mouse, so the window need not be
  // shown. The row must exist, since item(row) is null past the end of the list.
  static void DoubleClick(QListWidget* list, int row) {
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
    QCoreApplication::processEvents();  // the rewrite runs once the click is over
  }
  // Deleted with its contents when the fixture goes. Each test has its own fixture, so files saved
  // by one test are never seen by another.
  QTemporaryDir folder;
};

TEST_F(ConvenienceTest, UndoAndRedoStepThroughTheChangesAndASaveKeepsThem) {
  // "Edition" beside "Fichier", its letter not Exécution's.
  const QList<QAction*> menus = form->menuBar()->actions();
  // Stops the test here if a menu is missing, because menus[1] and menus[2] are indexed just
  // below.
  ASSERT_GE(menus.size(), 3);
  EXPECT_EQ(menus[1]->text(), QStringLiteral("E&dition"));
  EXPECT_EQ(menus[2], Find<QMenu>(*form, "runMenu")->menuAction());
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  ClickAddVariable("N=1");
  // Three changes have been made and none undone, so there is something to undo and nothing to
  // redo.
  EXPECT_TRUE(Find<QAction>(*form, "undoItem")->isEnabled());
  EXPECT_FALSE(Find<QAction>(*form, "redoItem")->isEnabled());
  // The save falls between the changes and the undos on purpose: the steps made before it must
  // still be there afterwards.
  files.answers = {In("a.arb")};
  Find<QAction>(*form, "saveItem")->trigger();
  Find<QAction>(*form, "undoItem")->trigger();
  EXPECT_TRUE(arbo.variables.empty());
  EXPECT_TRUE(Items(Find<QListWidget>(*form, "variableList")).empty());
  // The second undo reaches the change before the variable, the scene JEU, and leaves MENU.
  Find<QAction>(*form, "undoItem")->trigger();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU"}));
  Find<QAction>(*form, "redoItem")->trigger();
  Find<QAction>(*form, "redoItem")->trigger();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "JEU"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "variableList")), (Strings{"N=1"}));
  EXPECT_FALSE(Find<QAction>(*form, "redoItem")->isEnabled());
  // Undo and redo put back copies of the scenes, so the start scene has to point into the restored
  // set and not at a scene that is gone. The null check comes first because the next line reads
  // through the pointer.
  ASSERT_NE(arbo.startScene, nullptr);
  EXPECT_EQ(arbo.startScene->name, "MENU");

  // A new change drops what was undone.
  Find<QAction>(*form, "undoItem")->trigger();
  // N=1 has just been undone and could be redone. Adding M=2 instead must empty the redo side, and
  // the list must hold M=2 alone.
  ClickAddVariable("M=2");
  EXPECT_FALSE(Find<QAction>(*form, "redoItem")->isEnabled());
  EXPECT_EQ(Items(Find<QListWidget>(*form, "variableList")), (Strings{"M=2"}));
}

TEST_F(ConvenienceTest, TheScriptPageReadBackIsOneStepAndItsTypingUndoesOnThePage) {
  ClickAddScene("MENU");
  // Written straight into the arbo, behind the window's back. RefreshEditor then shows it and
  // AfterCommand records it, otherwise it would be merged into whatever step comes next.
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "MENU");
  form->RefreshEditor();
  form->AfterCommand();  // the entry made here, outside a command, is a step too
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  // textCursor() gives a copy. Moving it leaves the visible cursor alone, but text inserted
  // through it goes into the document and onto the document's own undo stack.
  QTextCursor end = Find<ScriptEditor>(*form, "scriptMemo")->textCursor();
  end.movePosition(QTextCursor::End);
  // One insertText is one undo operation for the document even though it adds three lines, so a
  // single undo below removes all of it.
  end.insertText(QStringLiteral("\n[JEU]\nInit:\nGoto(MENU,)"));
  // On the page, undo takes back the typing.
  Find<QAction>(*form, "undoItem")->trigger();
  // indexOf returns -1 when the text is absent: the typed scene is gone from the page, while the
  // arbo has not been touched yet.
  EXPECT_EQ(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText().indexOf(QStringLiteral("[JEU]")), -1);
  Find<QAction>(*form, "redoItem")->trigger();
  // Leaving the Script page reads its text back into the arbo, which is where the scene JEU comes
  // into being.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "JEU"}));
  // Back on the first page the same menu item works on the arbo again. One undo removes everything
  // the script brought in.
  Find<QAction>(*form, "undoItem")->trigger();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU"}));
  // The jump recorded earlier is a separate step, so it must survive this undo.
  EXPECT_EQ(arbo.scenes[0]->init.size(), 1u);
}

TEST_F(ConvenienceTest, AHundredStepsGoBack) {
  // Taken from the class rather than written as a number, so the test follows the history's depth
  // if it changes.
  const int steps = static_cast<int>(UndoHistory::kDepth);
  // Five changes more than the history holds, each under a different name: V0=0, V1=1 and so on.
  // With a depth of 100 that makes 105 variables.
  for (int k = 0; k < steps + 5; ++k) ClickAddVariable("V" + std::to_string(k) + "=" + std::to_string(k));
  int undone = 0;
  // Counts until the history itself says it is empty, so a depth that is too large shows up as
  // well as one that is too small.
  while (Find<QAction>(*form, "undoItem")->isEnabled()) {
    Find<QAction>(*form, "undoItem")->trigger();
    ++undone;
  }
  EXPECT_EQ(undone, steps);
  // The five oldest steps were dropped to make room. Their variables can no longer be undone and
  // remain.
  EXPECT_EQ(arbo.variables.size(), 5u);
}

TEST_F(ConvenienceTest, UndoShortcutsAndTheFieldsAndSettingsAreSteps) {
  // Shortcuts are delivered through the active window, so the form has to be shown and activated
  // before any key is sent.
  form->show();
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ClickAddScene("MENU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  ASSERT_EQ(arbo.scenes[0]->surfaces.size(), 1u);
  // Kept as a value, not as a reference to the surface: undo replaces the scenes with copies,
  // which is also why each check below starts again from arbo.scenes[0].
  const std::int16_t x1 = arbo.scenes[0]->surfaces[0]->x1;
  Find<QLineEdit>(*form, "x1Field")->setText(QStringLiteral("7"));
  // setText does not emit editingFinished, as that signal comes from Enter or from losing the
  // focus. The test emits it to stand for the user leaving the field.
  emit Find<QLineEdit>(*form, "x1Field")->editingFinished();
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 7);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, x1);
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), std::to_string(x1));
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 7);
  // Undoes once more so that Ctrl+Shift+Z has something to redo. It must do the same as Ctrl+Y did
  // above.
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 7);
  // Ctrl+S saves as Ctrl+E does.
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  // The arbo has no file yet, so saving has to ask for a name. One request proves that the
  // shortcut reached the save command.
  EXPECT_EQ(files.asked.size(), 1u);
}

TEST_F(ConvenienceTest, TheTitleNamesTheFileAndMarksChanges) {
  EXPECT_FALSE(form->isWindowModified());
  ClickAddScene("MENU");
  EXPECT_TRUE(form->isWindowModified());
  files.answers = {In("jeu.arb")};
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_FALSE(form->isWindowModified());
  // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written, whether
  // or not the mark is showing. rfind with position 0 tests that the title starts with this text.
  EXPECT_EQ(ToWindows1252(form->windowTitle()).rfind("jeu.arb[*]", 0), 0u);
  Find<QAction>(*form, "undoItem")->trigger();  // back to no scene: differs from the file
  EXPECT_TRUE(form->isWindowModified());
}

TEST_F(ConvenienceTest, RecentFilesAreKeptBetweenRunsAndOpenFromTheMenu) {
  // The window reads its recent files while it is being built, so the settings path must be set
  // first and the fixture's window replaced by a new one.
  services.settingsFile = In("editor.ini");
  form = std::make_unique<MainWindow>(arbo, services, windows);
  EXPECT_FALSE(Find<QMenu>(*form, "recentMenu")->isEnabled());
  ClickAddScene("MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "MENU");
  // Ten saves under ten names, f0.arb to f9.arb, two more than the list keeps. Each goes to the
  // front, so f0 and f1 drop off the end.
  for (int k = 0; k < 10; ++k) {
    files.answers = {In(("f" + std::to_string(k) + ".arb").c_str())};
    Find<QAction>(*form, "saveAsItem")->trigger();
  }
  // f3 is already in the list. Saving to it again must move it to the front without leaving a
  // second entry: f9 to f2 becomes f3, f9, f8, f7, f6, f5, f4, f2.
  files.answers = {In("f3.arb")};
  Find<QAction>(*form, "saveAsItem")->trigger();
  const Strings expected{In("f3.arb"), In("f9.arb"), In("f8.arb"), In("f7.arb"),
                         In("f6.arb"), In("f5.arb"), In("f4.arb"), In("f2.arb")};
  EXPECT_EQ(form->RecentFiles(), expected);

  Arbo other;
  // A second window on the same settings file stands for the next run of the program. It has its
  // own arbo, so a scene appearing there can only have come from the opened file.
  MainWindow next(other, services, windows);
  EXPECT_EQ(next.RecentFiles(), expected);
  ASSERT_EQ(Find<QMenu>(next, "recentMenu")->actions().size(), 8);
  // The menu follows the order of the list, so its second action is f9.arb.
  Find<QMenu>(next, "recentMenu")->actions()[1]->trigger();
  EXPECT_EQ(Items(Find<QListWidget>(next, "sceneList")), (Strings{"MENU"}));
  EXPECT_EQ(other.fileName.Str(), In("f9.arb"));
}

TEST_F(ConvenienceTest, TheDeleteKeyRemovesAsTheMinusButtonsDo) {
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  ClickAddVariable("N=1");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  AddJump(arbo.scenes[0]->term, ActionKind::Goto, "JEU");
  form->RefreshEditor();

  // Cancel must leave the variable in place, which shows that the key asks the same question as
  // the button instead of deleting at once.
  boxes.answers = {BoxAnswer::Cancel};  // the "-" button's question
  Find<QListWidget>(*form, "variableList")->setCurrentRow(0);
  QTest::keyClick(Find<QListWidget>(*form, "variableList"), Qt::Key_Delete);
  EXPECT_EQ(arbo.variables.size(), 1u);
  boxes.answers = {BoxAnswer::Ok};
  QTest::keyClick(Find<QListWidget>(*form, "variableList"), Qt::Key_Delete);
  EXPECT_TRUE(arbo.variables.empty());

  // No answer is queued for the final action or for the surface.
  Find<QListWidget>(*form, "finalList")->setCurrentRow(0);
  QTest::keyClick(Find<QListWidget>(*form, "finalList"), Qt::Key_Delete);
  EXPECT_TRUE(arbo.scenes[0]->term.empty());
  // The scroller has no entries of its own. Delete on it removes the surface it currently stands
  // on.
  QTest::keyClick(Find<QScrollBar>(*form, "surfaceScroller"), Qt::Key_Delete);
  EXPECT_TRUE(arbo.scenes[0]->surfaces.empty());
  boxes.answers = {BoxAnswer::Ok};
  // Row 1 is JEU, so MENU is what must remain.
  Find<QListWidget>(*form, "sceneList")->setCurrentRow(1);
  QTest::keyClick(Find<QListWidget>(*form, "sceneList"), Qt::Key_Delete);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU"}));
}

// Ctrl+Z and Ctrl+Y in a coordinate field are the arbo's undo and redo: the
// typing comes back as one step and goes forward again.
TEST_F(ConvenienceTest, UndoAndRedoInACoordinateFieldAreTheArbosOwn) {
  ClickAddScene("MENU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // A copy of the number, because the undo below replaces the surface it was read from.
  const std::int16_t before = arbo.scenes[0]->surfaces[0]->x1;
  Find<QLineEdit>(*form, "x1Field")->setFocus();
  // With the old text selected, the first key replaces it instead of adding to it.
  Find<QLineEdit>(*form, "x1Field")->selectAll();
  // Two key presses, passing through 7 on the way to 77, and the surface follows the typing
  // without waiting for the field to be left. The single undo below must still go back past both.
  QTest::keyClicks(Find<QLineEdit>(*form, "x1Field"), QStringLiteral("77"));
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 77);
  QTest::keyClick(Find<QLineEdit>(*form, "x1Field"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, before);
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), std::to_string(before));
  EXPECT_EQ(arbo.scenes[0]->surfaces.size(), 1u);  // only the typing was undone
  // Sent to whatever has the focus after the undo, as a real key press would be, instead of
  // assuming that it is still the field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 77);
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), "77");
}

// Delete goes where the focus is: a click on the surface scroller takes it from
// the scene list, so the surface goes and the scene stays.
TEST_F(ConvenienceTest, TheDeleteKeyActsOnTheControlThatHasTheFocus) {
  ClickAddScene("MENU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  // A second surface, so that after one deletion there is still one to count and exactly one can
  // be seen to have gone.
  Find<QPushButton>(*form, "addSurfaceButton")->click();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // The focus starts on the scene list so that the click has something to take it from. Were it to
  // stay there, Delete would act on the scene.
  Find<QListWidget>(*form, "sceneList")->setFocus();
  QTest::mouseClick(Find<QScrollBar>(*form, "surfaceScroller"), Qt::LeftButton, Qt::NoModifier,
                    Find<QScrollBar>(*form, "surfaceScroller")->rect().center());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.scenes[0]->surfaces.size(), 1u);
}

// Without the condition and action dialogs in the program, a double-click
// rewrites any list's line as the Init list's (with them: edit_in_place_test.cpp).
TEST_F(ConvenienceTest, EveryListRewritesItsEntryByDoubleClick) {
  ClickAddScene("MENU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  // Valid until the first undo, which replaces the scenes. The last checks therefore go through
  // arbo.scenes[0] again.
  Scene& scene = *arbo.scenes[0];
  AddJump(arbo.globalActions, ActionKind::Nop, "");
  AddJump(scene.term, ActionKind::Nop, "");
  AddJump(scene.glob, ActionKind::Nop, "");
  AddJump(scene.surfaces[0]->actions, ActionKind::Nop, "");
  form->RefreshEditor();
  // Each list holds a single Nop. The same answer is given to all four, so they must all end with
  // the same line.
  for (QListWidget* list :
       {Find<QListWidget>(*form, "arboActionList"), Find<QListWidget>(*form, "finalList"),
        Find<QListWidget>(*form, "sceneActionList"), Find<QListWidget>(*form, "surfaceActionList")}) {
    queries.answers = {"Goto(MENU,)"};
    DoubleClick(list, 0);
    EXPECT_EQ(Items(list), (Strings{"Goto(MENU,)"}));
    // The prompt has to open with the entry's present line, so that the user edits it rather than
    // typing it afresh.
    EXPECT_EQ(queries.asked.back().initial, "Nop()");
  }
  EXPECT_EQ(scene.term[0]->kind, ActionKind::Goto);
  // The rewritten entries now jump to MENU from inside MENU, so the scene is listed as its own
  // caller.
  EXPECT_EQ(Items(Find<QListWidget>(*form, "callerList")), (Strings{"MENU"}));
  // One step each (undo puts back copies: the scene is looked up again).
  Find<QAction>(*form, "undoItem")->trigger();
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->actions[0]->kind, ActionKind::Nop);
  EXPECT_EQ(arbo.scenes[0]->glob[0]->kind, ActionKind::Goto);
}

TEST_F(ConvenienceTest, ARenamedSceneTakesItsJumpsAndStartWithIt) {
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  // Two jumps to the scene to be renamed, one from another scene and one from the global actions,
  // and below them a jump to JEU that must not change.
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  AddJump(arbo.globalActions, ActionKind::Call, "MENU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "JEU");
  form->RefreshEditor();
  Find<QListWidget>(*form, "sceneList")->setCurrentRow(0);
  // "jeu" is refused because JEU exists, so names are compared without regard to case. "accueil"
  // is then accepted and stored in capitals.
  queries.answers = {"jeu", "accueil"};  // taken: asked again
  DoubleClick(Find<QListWidget>(*form, "sceneList"), 0);
  // The caption is in Windows-1252, where E9 and E0 are the accented e and a.
  EXPECT_EQ(queries.asked.back().caption, "Nom incorrect ou d\xE9j\xE0 existant");
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"ACCUEIL", "JEU"}));
  EXPECT_EQ(arbo.scenes[1]->init[0]->sceneName, "ACCUEIL");
  EXPECT_EQ(arbo.scenes[1]->init[1]->sceneName, "JEU");
  EXPECT_EQ(arbo.globalActions[0]->sceneName, "ACCUEIL");
  EXPECT_EQ(arbo.startScene->name, "ACCUEIL");
  EXPECT_EQ(Items(Find<QComboBox>(*form, "startSceneSelector")), (Strings{"ACCUEIL", "JEU"}));
  // The global actions also call the renamed scene, yet the list of callers names scenes alone, so
  // JEU is its one line.
  EXPECT_EQ(Items(Find<QListWidget>(*form, "callerList")), (Strings{"JEU"}));
}

TEST_F(ConvenienceTest, ScenesMoveUpAndDownTheList) {
  ClickAddScene("A");
  ClickAddScene("B");
  ClickAddScene("C");
  // A starts at row 0. One move down gives B, A, C, a second B, C, A, and the move up B, A, C
  // again.
  Find<QListWidget>(*form, "sceneList")->setCurrentRow(0);
  QTest::keyClick(Find<QListWidget>(*form, "sceneList"), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"B", "A", "C"}));
  // The selection travels with the moved scene. The next two moves rely on it, as they act on the
  // current row without choosing it again.
  EXPECT_EQ(Find<QListWidget>(*form, "sceneList")->currentRow(), 1);
  Find<QAction>(*form, "moveSceneDownItem")->trigger();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"B", "C", "A"}));
  QTest::keyClick(Find<QListWidget>(*form, "sceneList"), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"B", "A", "C"}));
  // The start scene is tied to the scene and not to the first place: A stays the start although B
  // now heads the list.
  EXPECT_EQ(arbo.startScene->name, "A");
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentText(), QStringLiteral("A"));
}

TEST_F(ConvenienceTest, ACutEntryLineShowsWholeInItsTip) {
  ClickAddScene("MENU");
  // The list holds its entries by pointer, so this reference stays good when the second entry is
  // added.
  auto& shortOne = AddJump(arbo.scenes[0]->glob, ActionKind::Goto, "MENU");
  auto& longOne = AddJump(arbo.scenes[0]->glob, ActionKind::Exec, "");
  // 120 characters are far wider than the list, whatever the font.
  longOne.text = std::string(120, 'x').c_str();
  (void)shortOne;
  form->RefreshEditor();
  // A line that fits gets no tip, since it would repeat what is already visible.
  EXPECT_TRUE(Find<QListWidget>(*form, "sceneActionList")->item(0)->toolTip().isEmpty());
  EXPECT_EQ(Find<QListWidget>(*form, "sceneActionList")->item(1)->toolTip(),
            Find<QListWidget>(*form, "sceneActionList")->item(1)->text());
}

TEST_F(ConvenienceTest, TheTipsOfCutLinesFollowTheWindowsWidth) {
  ClickAddScene("MENU");
  auto& entry = AddJump(arbo.scenes[0]->glob, ActionKind::Exec, "");
  // Shown first, so that the list has its real width when the text is measured against it.
  form->show();
  QListWidget* list = Find<QListWidget>(*form, "sceneActionList");
  // A line just too long for the list at the window's own size.
  const QFontMetrics metrics(list->font());
  std::string command;
  // Lengthens the command by one letter at a time until the line is wider than the viewport less 4
  // pixels. The text ends up too long by less than one letter, so 300 pixels more are ample to
  // show it whole. The item is fetched again on each turn because RefreshEditor fills the list
  // anew.
  do {
    command += 'x';
    entry.text = command.c_str();
    form->RefreshEditor();
  } while (metrics.horizontalAdvance(list->item(0)->text()) <= list->viewport()->width() - 4);
  ASSERT_EQ(list->item(0)->toolTip(), list->item(0)->text());
  form->resize(form->width() + 300, form->height());
  // Lets the resize reach the list before its tips are read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(list->item(0)->toolTip().isEmpty()) << "whole in the wider list";
  form->resize(form->width() - 300, form->height());
  QCoreApplication::processEvents();
  EXPECT_EQ(list->item(0)->toolTip(), list->item(0)->text()) << "cut again";
}

TEST_F(ConvenienceTest, FindOnTheScriptPageSelectsTheNextMatch) {
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  // Find belongs to the Script page, so its menu item is off on the first page and on once the
  // page is changed.
  EXPECT_FALSE(Find<QAction>(*form, "findItem")->isEnabled());
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  EXPECT_TRUE(Find<QAction>(*form, "findItem")->isEnabled());
  // Typed in small letters on purpose: the match is "Goto", so the search ignores case.
  queries.answers = {"goto"};
  Find<QAction>(*form, "findItem")->trigger();
  // A copy, which keeps the first match's position while the editor's own cursor moves on.
  const QTextCursor first = Find<ScriptEditor>(*form, "scriptMemo")->textCursor();
  EXPECT_EQ(first.selectedText(), QStringLiteral("Goto"));
  queries.answers = {"goto"};
  Find<QAction>(*form, "findItem")->trigger();
  // The same search again must go forward to JEU's jump and not select the first match a second
  // time.
  EXPECT_GT(Find<ScriptEditor>(*form, "scriptMemo")->textCursor().position(), first.position());
  queries.answers = {"introuvable"};
  Find<QAction>(*form, "findItem")->trigger();
  // Checked before back() is called, which needs at least one box.
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "Texte introuvable : introuvable");
  EXPECT_GT(Find<ScriptEditor>(*form, "scriptMemo")->NumberMarginWidth(), 0);
  EXPECT_TRUE(Find<ScriptEditor>(*form, "scriptMemo")->Coloured());
}

TEST_F(ConvenienceTest, TheWindowOpensAtItsSizeAndItsListsGrowWithIt) {
  ClickAddScene("MENU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  form->show();
  QWidget* client = form->centralWidget();
  EXPECT_EQ(client->size(), QSize(635, 403));
  // The geometries at the opening size, against which the growth of 200 by 100 is measured below.
  const QRect sceneActions = Find<QListWidget>(*form, "sceneActionList")->geometry();
  const QRect finals = Find<QListWidget>(*form, "finalList")->geometry();
  const QRect surfaceActions = Find<QListWidget>(*form, "surfaceActionList")->geometry();
  const QRect init = Find<QListWidget>(*form, "initList")->geometry();
  form->resize(form->width() + 200, form->height() + 100);
  QCoreApplication::processEvents();
  ASSERT_EQ(client->size(), QSize(835, 503));
  // adjusted() here moves the right and bottom edges and leaves the top left corner alone. The
  // scene's list takes the growth both ways, the final list in height, the surface's list in
  // width, and the Init list not at all.
  EXPECT_EQ(Find<QListWidget>(*form, "sceneActionList")->geometry(), sceneActions.adjusted(0, 0, 200, 100));
  EXPECT_EQ(Find<QListWidget>(*form, "finalList")->geometry(), finals.adjusted(0, 0, 0, 100));
  EXPECT_EQ(Find<QListWidget>(*form, "surfaceActionList")->geometry(), surfaceActions.adjusted(0, 0, 200, 0));
  EXPECT_EQ(Find<QListWidget>(*form, "initList")->geometry(), init);
  // The help line keeps its height of 17 and stays at the bottom: 486 + 17 = 503, the new client
  // height.
  EXPECT_EQ(Find<QLabel>(*form, "helpLine")->geometry(), QRect(0, 486, 835, 17));
  EXPECT_EQ(Find<ScriptEditor>(*form, "scriptMemo")->size(), QSize(835, 467));
  form->resize(300, 200);  // never below its own size
  QCoreApplication::processEvents();
  EXPECT_GE(client->width(), 635);
  EXPECT_GE(client->height(), 403);
}

// Screenshots of the changed windows under build/<preset>/screenshots/, for the eye.
TEST_F(ConvenienceTest, Screenshots) {
  // This local name hides the fixture's temporary folder. In() still uses the temporary one, so
  // the demo arbo is saved there and the pictures go under the build directory, or the current one
  // if the variable is not set.
  const QString folder = qEnvironmentVariable("SELVARUNE_BINARY_DIR", QStringLiteral(".")) + "/screenshots";
  QDir().mkpath(folder);
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  auto& text = AddJump(arbo.scenes[0]->glob, ActionKind::Exec, "");
  // Long enough to be cut in the list at the opening size.
  text.text = "C:\\PROGRAMMES\\UN OUTIL AU CHEMIN TRES LONG\\QUI NE TIENT PAS DANS LA LISTE.EXE /PARAMETRE";
  files.answers = {In("demo.arb")};
  Find<QAction>(*form, "saveItem")->trigger();
  // Added after the save, so that the first picture shows the title with its modified mark.
  ClickAddVariable("SCORE=0");
  form->RefreshEditor();
  form->show();
  form->grab().save(folder + "/main_window_modified.png");
  form->resize(form->width() + 160, form->height() + 120);
  QCoreApplication::processEvents();
  form->grab().save(folder + "/main_window_enlarged.png");
  // Asks for less than the minimum, which brings the window back to its smallest size.
  form->resize(1, 1);
  QCoreApplication::processEvents();
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  // "Clik" is not a trigger the script knows, so the page cannot be read back without an error to
  // show.
  Find<ScriptEditor>(*form, "scriptMemo")->appendPlainText(QStringLiteral("si Clik Goto(JEU,)"));
  boxes.answers = {BoxAnswer::Yes};  // stay on the page
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  // The tab change was turned down: the Script page is still in front, with the faulty line on it
  // for the picture.
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 1);
  form->grab().save(folder + "/main_window_script_marked.png");
  SUCCEED();
}

}  // namespace
}  // namespace selvarune::testing
