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

class ConvenienceTest : public EditorTest {
 protected:
  void ClickAddScene(const std::string& name) {
    queries.answers.push_back(name);
    (arbo.scenes.empty() ? form->firstSceneButton_ : form->addSceneButton_)->click();
  }
  void ClickAddVariable(const std::string& assignment) {
    queries.answers.push_back(assignment);
    form->addVariableButton_->click();
  }
  std::string In(const char* name) const { return (folder.path() + QChar(u'/') + QLatin1String(name)).toStdString(); }
  static void DoubleClick(QListWidget* list, int row) {
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
    QCoreApplication::processEvents();  // the rewrite runs once the click is over
  }
  QTemporaryDir folder;
};

TEST_F(ConvenienceTest, UndoAndRedoStepThroughTheChangesAndASaveKeepsThem) {
  // "Edition" beside "Fichier", its letter not Exécution's.
  const QList<QAction*> menus = form->menuBar()->actions();
  ASSERT_GE(menus.size(), 3);
  EXPECT_EQ(menus[1]->text(), QStringLiteral("E&dition"));
  EXPECT_EQ(menus[2], form->runMenu_->menuAction());
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  ClickAddVariable("N=1");
  EXPECT_TRUE(form->undoItem_->isEnabled());
  EXPECT_FALSE(form->redoItem_->isEnabled());
  files.answers = {In("a.arb")};
  form->saveItem_->trigger();
  form->undoItem_->trigger();
  EXPECT_TRUE(arbo.variables.empty());
  EXPECT_TRUE(Items(form->variableList_).empty());
  form->undoItem_->trigger();
  EXPECT_EQ(Items(form->sceneList_), (Strings{"MENU"}));
  form->redoItem_->trigger();
  form->redoItem_->trigger();
  EXPECT_EQ(Items(form->sceneList_), (Strings{"MENU", "JEU"}));
  EXPECT_EQ(Items(form->variableList_), (Strings{"N=1"}));
  EXPECT_FALSE(form->redoItem_->isEnabled());
  ASSERT_NE(arbo.startScene, nullptr);
  EXPECT_EQ(arbo.startScene->name, "MENU");

  // A new change drops what was undone.
  form->undoItem_->trigger();
  ClickAddVariable("M=2");
  EXPECT_FALSE(form->redoItem_->isEnabled());
  EXPECT_EQ(Items(form->variableList_), (Strings{"M=2"}));
}

TEST_F(ConvenienceTest, TheScriptPageReadBackIsOneStepAndItsTypingUndoesOnThePage) {
  ClickAddScene("MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "MENU");
  form->RefreshEditor();
  form->AfterCommand();  // the entry made here, outside a command, is a step too
  form->pageTabs_->setCurrentIndex(1);
  QTextCursor end = form->scriptMemo_->textCursor();
  end.movePosition(QTextCursor::End);
  end.insertText(QStringLiteral("\n[JEU]\nInit:\nGoto(MENU,)"));
  // On the page, undo takes back the typing.
  form->undoItem_->trigger();
  EXPECT_EQ(form->scriptMemo_->toPlainText().indexOf(QStringLiteral("[JEU]")), -1);
  form->redoItem_->trigger();
  form->pageTabs_->setCurrentIndex(0);
  EXPECT_EQ(Items(form->sceneList_), (Strings{"MENU", "JEU"}));
  form->undoItem_->trigger();
  EXPECT_EQ(Items(form->sceneList_), (Strings{"MENU"}));
  EXPECT_EQ(arbo.scenes[0]->init.size(), 1u);
}

TEST_F(ConvenienceTest, AHundredStepsGoBack) {
  const int steps = static_cast<int>(UndoHistory::kDepth);
  for (int k = 0; k < steps + 5; ++k) ClickAddVariable("V" + std::to_string(k) + "=" + std::to_string(k));
  int undone = 0;
  while (form->undoItem_->isEnabled()) {
    form->undoItem_->trigger();
    ++undone;
  }
  EXPECT_EQ(undone, steps);
  EXPECT_EQ(arbo.variables.size(), 5u);
}

TEST_F(ConvenienceTest, UndoShortcutsAndTheFieldsAndSettingsAreSteps) {
  form->show();
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ClickAddScene("MENU");
  form->firstSurfaceButton_->click();
  ASSERT_EQ(arbo.scenes[0]->surfaces.size(), 1u);
  const std::int16_t x1 = arbo.scenes[0]->surfaces[0]->x1;
  form->x1Field_->setText(QStringLiteral("7"));
  emit form->x1Field_->editingFinished();
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 7);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, x1);
  EXPECT_EQ(Text(form->x1Field_), std::to_string(x1));
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 7);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 7);
  // Ctrl+S saves as Ctrl+E does.
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(files.asked.size(), 1u);
}

TEST_F(ConvenienceTest, TheTitleNamesTheFileAndMarksChanges) {
  EXPECT_FALSE(form->isWindowModified());
  ClickAddScene("MENU");
  EXPECT_TRUE(form->isWindowModified());
  files.answers = {In("jeu.arb")};
  form->saveItem_->trigger();
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(ToWindows1252(form->windowTitle()).rfind("jeu.arb[*]", 0), 0u);
  form->undoItem_->trigger();  // back to no scene: differs from the file
  EXPECT_TRUE(form->isWindowModified());
}

TEST_F(ConvenienceTest, RecentFilesAreKeptBetweenRunsAndOpenFromTheMenu) {
  services.settingsFile = In("editor.ini");
  form = std::make_unique<MainWindow>(arbo, services, windows);
  EXPECT_FALSE(form->recentMenu_->isEnabled());
  ClickAddScene("MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "MENU");
  for (int k = 0; k < 10; ++k) {
    files.answers = {In(("f" + std::to_string(k) + ".arb").c_str())};
    form->saveAsItem_->trigger();
  }
  files.answers = {In("f3.arb")};
  form->saveAsItem_->trigger();
  const Strings expected{In("f3.arb"), In("f9.arb"), In("f8.arb"), In("f7.arb"),
                         In("f6.arb"), In("f5.arb"), In("f4.arb"), In("f2.arb")};
  EXPECT_EQ(form->RecentFiles(), expected);

  Arbo other;
  MainWindow next(other, services, windows);
  EXPECT_EQ(next.RecentFiles(), expected);
  ASSERT_EQ(next.recentMenu_->actions().size(), 8);
  next.recentMenu_->actions()[1]->trigger();
  EXPECT_EQ(Items(next.sceneList_), (Strings{"MENU"}));
  EXPECT_EQ(other.fileName.Str(), In("f9.arb"));
}

TEST_F(ConvenienceTest, TheDeleteKeyRemovesAsTheMinusButtonsDo) {
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  ClickAddVariable("N=1");
  form->firstSurfaceButton_->click();
  AddJump(arbo.scenes[0]->term, ActionKind::Goto, "JEU");
  form->RefreshEditor();

  boxes.answers = {BoxAnswer::Cancel};  // the "-" button's question
  form->variableList_->setCurrentRow(0);
  QTest::keyClick(form->variableList_, Qt::Key_Delete);
  EXPECT_EQ(arbo.variables.size(), 1u);
  boxes.answers = {BoxAnswer::Ok};
  QTest::keyClick(form->variableList_, Qt::Key_Delete);
  EXPECT_TRUE(arbo.variables.empty());

  form->finalList_->setCurrentRow(0);
  QTest::keyClick(form->finalList_, Qt::Key_Delete);
  EXPECT_TRUE(arbo.scenes[0]->term.empty());
  QTest::keyClick(form->surfaceScroller_, Qt::Key_Delete);
  EXPECT_TRUE(arbo.scenes[0]->surfaces.empty());
  boxes.answers = {BoxAnswer::Ok};
  form->sceneList_->setCurrentRow(1);
  QTest::keyClick(form->sceneList_, Qt::Key_Delete);
  EXPECT_EQ(Items(form->sceneList_), (Strings{"MENU"}));
}

// Ctrl+Z and Ctrl+Y in a coordinate field are the arbo's undo and redo: the
// typing comes back as one step and goes forward again.
TEST_F(ConvenienceTest, UndoAndRedoInACoordinateFieldAreTheArbosOwn) {
  ClickAddScene("MENU");
  form->firstSurfaceButton_->click();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const std::int16_t before = arbo.scenes[0]->surfaces[0]->x1;
  form->x1Field_->setFocus();
  form->x1Field_->selectAll();
  QTest::keyClicks(form->x1Field_, QStringLiteral("77"));
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 77);
  QTest::keyClick(form->x1Field_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, before);
  EXPECT_EQ(Text(form->x1Field_), std::to_string(before));
  EXPECT_EQ(arbo.scenes[0]->surfaces.size(), 1u);  // only the typing was undone
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->x1, 77);
  EXPECT_EQ(Text(form->x1Field_), "77");
}

// Delete goes where the focus is: a click on the surface scroller takes it from
// the scene list, so the surface goes and the scene stays.
TEST_F(ConvenienceTest, TheDeleteKeyActsOnTheControlThatHasTheFocus) {
  ClickAddScene("MENU");
  form->firstSurfaceButton_->click();
  form->addSurfaceButton_->click();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->sceneList_->setFocus();
  QTest::mouseClick(form->surfaceScroller_, Qt::LeftButton, Qt::NoModifier, form->surfaceScroller_->rect().center());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.scenes[0]->surfaces.size(), 1u);
}

// Without the condition and action dialogs in the program, a double-click
// rewrites any list's line as the Init list's (with them: edit_in_place_test.cpp).
TEST_F(ConvenienceTest, EveryListRewritesItsEntryByDoubleClick) {
  ClickAddScene("MENU");
  form->firstSurfaceButton_->click();
  Scene& scene = *arbo.scenes[0];
  AddJump(arbo.globalActions, ActionKind::Nop, "");
  AddJump(scene.term, ActionKind::Nop, "");
  AddJump(scene.glob, ActionKind::Nop, "");
  AddJump(scene.surfaces[0]->actions, ActionKind::Nop, "");
  form->RefreshEditor();
  for (QListWidget* list :
       {form->arboActionList_, form->finalList_, form->sceneActionList_, form->surfaceActionList_}) {
    queries.answers = {"Goto(MENU,)"};
    DoubleClick(list, 0);
    EXPECT_EQ(Items(list), (Strings{"Goto(MENU,)"}));
    EXPECT_EQ(queries.asked.back().initial, "Nop()");
  }
  EXPECT_EQ(scene.term[0]->kind, ActionKind::Goto);
  EXPECT_EQ(Items(form->callerList_), (Strings{"MENU"}));
  // One step each (undo puts back copies: the scene is looked up again).
  form->undoItem_->trigger();
  EXPECT_EQ(arbo.scenes[0]->surfaces[0]->actions[0]->kind, ActionKind::Nop);
  EXPECT_EQ(arbo.scenes[0]->glob[0]->kind, ActionKind::Goto);
}

TEST_F(ConvenienceTest, ARenamedSceneTakesItsJumpsAndStartWithIt) {
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  AddJump(arbo.globalActions, ActionKind::Call, "MENU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "JEU");
  form->RefreshEditor();
  form->sceneList_->setCurrentRow(0);
  queries.answers = {"jeu", "accueil"};  // taken: asked again
  DoubleClick(form->sceneList_, 0);
  EXPECT_EQ(queries.asked.back().caption, "Nom incorrect ou d\xE9j\xE0 existant");
  EXPECT_EQ(Items(form->sceneList_), (Strings{"ACCUEIL", "JEU"}));
  EXPECT_EQ(arbo.scenes[1]->init[0]->sceneName, "ACCUEIL");
  EXPECT_EQ(arbo.scenes[1]->init[1]->sceneName, "JEU");
  EXPECT_EQ(arbo.globalActions[0]->sceneName, "ACCUEIL");
  EXPECT_EQ(arbo.startScene->name, "ACCUEIL");
  EXPECT_EQ(Items(form->startSceneSelector_), (Strings{"ACCUEIL", "JEU"}));
  EXPECT_EQ(Items(form->callerList_), (Strings{"JEU"}));
}

TEST_F(ConvenienceTest, ScenesMoveUpAndDownTheList) {
  ClickAddScene("A");
  ClickAddScene("B");
  ClickAddScene("C");
  form->sceneList_->setCurrentRow(0);
  QTest::keyClick(form->sceneList_, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Items(form->sceneList_), (Strings{"B", "A", "C"}));
  EXPECT_EQ(form->sceneList_->currentRow(), 1);
  form->moveSceneDownItem_->trigger();
  EXPECT_EQ(Items(form->sceneList_), (Strings{"B", "C", "A"}));
  QTest::keyClick(form->sceneList_, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Items(form->sceneList_), (Strings{"B", "A", "C"}));
  EXPECT_EQ(arbo.startScene->name, "A");
  EXPECT_EQ(form->startSceneSelector_->currentText(), QStringLiteral("A"));
}

TEST_F(ConvenienceTest, ACutEntryLineShowsWholeInItsTip) {
  ClickAddScene("MENU");
  auto& shortOne = AddJump(arbo.scenes[0]->glob, ActionKind::Goto, "MENU");
  auto& longOne = AddJump(arbo.scenes[0]->glob, ActionKind::Exec, "");
  longOne.text = std::string(120, 'x').c_str();
  (void)shortOne;
  form->RefreshEditor();
  EXPECT_TRUE(form->sceneActionList_->item(0)->toolTip().isEmpty());
  EXPECT_EQ(form->sceneActionList_->item(1)->toolTip(), form->sceneActionList_->item(1)->text());
}

TEST_F(ConvenienceTest, TheTipsOfCutLinesFollowTheWindowsWidth) {
  ClickAddScene("MENU");
  auto& entry = AddJump(arbo.scenes[0]->glob, ActionKind::Exec, "");
  form->show();
  QListWidget* list = form->sceneActionList_;
  // A line just too long for the list at the window's own size.
  const QFontMetrics metrics(list->font());
  std::string command;
  do {
    command += 'x';
    entry.text = command.c_str();
    form->RefreshEditor();
  } while (metrics.horizontalAdvance(list->item(0)->text()) <= list->viewport()->width() - 4);
  ASSERT_EQ(list->item(0)->toolTip(), list->item(0)->text());
  form->resize(form->width() + 300, form->height());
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
  EXPECT_FALSE(form->findItem_->isEnabled());
  form->pageTabs_->setCurrentIndex(1);
  EXPECT_TRUE(form->findItem_->isEnabled());
  queries.answers = {"goto"};
  form->findItem_->trigger();
  const QTextCursor first = form->scriptMemo_->textCursor();
  EXPECT_EQ(first.selectedText(), QStringLiteral("Goto"));
  queries.answers = {"goto"};
  form->findItem_->trigger();
  EXPECT_GT(form->scriptMemo_->textCursor().position(), first.position());
  queries.answers = {"introuvable"};
  form->findItem_->trigger();
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "Texte introuvable : introuvable");
  EXPECT_GT(form->scriptMemo_->NumberMarginWidth(), 0);
  EXPECT_TRUE(form->scriptMemo_->Coloured());
}

TEST_F(ConvenienceTest, TheWindowOpensAtItsSizeAndItsListsGrowWithIt) {
  ClickAddScene("MENU");
  form->firstSurfaceButton_->click();
  form->show();
  QWidget* client = form->centralWidget();
  EXPECT_EQ(client->size(), QSize(635, 403));
  const QRect sceneActions = form->sceneActionList_->geometry();
  const QRect finals = form->finalList_->geometry();
  const QRect surfaceActions = form->surfaceActionList_->geometry();
  const QRect init = form->initList_->geometry();
  form->resize(form->width() + 200, form->height() + 100);
  QCoreApplication::processEvents();
  ASSERT_EQ(client->size(), QSize(835, 503));
  EXPECT_EQ(form->sceneActionList_->geometry(), sceneActions.adjusted(0, 0, 200, 100));
  EXPECT_EQ(form->finalList_->geometry(), finals.adjusted(0, 0, 0, 100));
  EXPECT_EQ(form->surfaceActionList_->geometry(), surfaceActions.adjusted(0, 0, 200, 0));
  EXPECT_EQ(form->initList_->geometry(), init);
  EXPECT_EQ(form->helpLine_->geometry(), QRect(0, 486, 835, 17));
  EXPECT_EQ(form->scriptMemo_->size(), QSize(835, 467));
  form->resize(300, 200);  // never below its own size
  QCoreApplication::processEvents();
  EXPECT_GE(client->width(), 635);
  EXPECT_GE(client->height(), 403);
}

// Screenshots of the changed windows under build/<preset>/screenshots/, for the eye.
TEST_F(ConvenienceTest, Screenshots) {
  const QString folder = qEnvironmentVariable("SELVARUNE_BINARY_DIR", QStringLiteral(".")) + "/screenshots";
  QDir().mkpath(folder);
  ClickAddScene("MENU");
  ClickAddScene("JEU");
  form->firstSurfaceButton_->click();
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  auto& text = AddJump(arbo.scenes[0]->glob, ActionKind::Exec, "");
  text.text = "C:\\PROGRAMMES\\UN OUTIL AU CHEMIN TRES LONG\\QUI NE TIENT PAS DANS LA LISTE.EXE /PARAMETRE";
  files.answers = {In("demo.arb")};
  form->saveItem_->trigger();
  ClickAddVariable("SCORE=0");
  form->RefreshEditor();
  form->show();
  form->grab().save(folder + "/main_window_modified.png");
  form->resize(form->width() + 160, form->height() + 120);
  QCoreApplication::processEvents();
  form->grab().save(folder + "/main_window_enlarged.png");
  form->resize(1, 1);
  QCoreApplication::processEvents();
  form->pageTabs_->setCurrentIndex(1);
  form->scriptMemo_->appendPlainText(QStringLiteral("si Clik Goto(JEU,)"));
  boxes.answers = {BoxAnswer::Yes};  // stay on the page
  form->pageTabs_->setCurrentIndex(0);
  EXPECT_EQ(form->pages_->currentIndex(), 1);
  form->grab().save(folder + "/main_window_script_marked.png");
  SUCCEED();
}

}  // namespace
}  // namespace selvarune::testing
