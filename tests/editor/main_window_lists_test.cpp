// The main window's lists and selections rebuilt from the arbo.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTest>

#include "editor/hint_router.h"
#include "editor_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EditorTest, StartsOnTheArboPageWithEmptyListsAndNoSceneBox) {
  EXPECT_EQ(ToWindows1252(form->windowTitle()),
            "Untitled.Arb[*] - G\xE9n\xE9rateur d'arbo multim\xE9"
            "dia.");
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(form->pages_->currentIndex(), 0);
  EXPECT_EQ(form->pageTabs_->count(), 2);
  EXPECT_EQ(ToWindows1252(form->pageTabs_->tabText(0)), "Arbo");
  EXPECT_EQ(ToWindows1252(form->pageTabs_->tabText(1)), "Script");
  EXPECT_EQ(form->variableList_->count(), 0);
  EXPECT_EQ(form->arboActionList_->count(), 0);
  EXPECT_EQ(form->startSceneSelector_->count(), 0);
  EXPECT_TRUE(form->sceneBox_->isHidden());
  EXPECT_EQ(Text(form->helpLine_), "Aide en ligne");
  EXPECT_EQ(arbo.fileName, "Untitled.Arb");
  EXPECT_EQ(arbo.width, 640);
  EXPECT_EQ(arbo.height, 480);
  EXPECT_EQ(arbo.flags, 5);
  EXPECT_EQ(arbo.title, "Selvarune");
  EXPECT_FALSE(form->HasUnsavedChanges());
}

TEST_F(EditorTest, RefreshShowsScenesInOrderSelectsTheFirstAndTheStartScene) {
  for (const char* name : {"MENU", "JEU", "FIN"}) arbo.AppendScene(std::make_unique<Scene>(name));
  arbo.startScene = arbo.scenes[1].get();
  arbo.AddVariable("X", "3");
  form->RefreshEditor();
  EXPECT_EQ(Items(form->startSceneSelector_), (Strings{"MENU", "JEU", "FIN"}));
  EXPECT_EQ(Items(form->sceneList_), (Strings{"MENU", "JEU", "FIN"}));
  EXPECT_EQ(Items(form->variableList_), (Strings{"X=3"}));
  EXPECT_EQ(form->sceneList_->currentRow(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(form->startSceneSelector_->currentIndex(), 1);
  EXPECT_FALSE(form->sceneBox_->isHidden());
  EXPECT_TRUE(form->surfaceBox_->isHidden());

  arbo.startScene = nullptr;
  form->RefreshEditor();
  EXPECT_EQ(form->startSceneSelector_->currentIndex(), -1);
}

TEST_F(EditorTest, OfTwoScenesOfOneNameTheFirstIsShownAndMadeStart) {
  arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.AppendSurface(*arbo.scenes[0], arbo.NewSurface());
  form->RefreshEditor();
  SelectScene(1);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  form->startSceneSelector_->setCurrentIndex(1);
  form->SetStartScene();
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
}

// Deleting the second of two same-named scenes removes the first one, so the
// lists no longer stand in the arbo's order: selections go by the item's name.
TEST_F(EditorTest, SelectionsGoByTheNameOfTheItem) {
  for (const char* name : {"A", "B", "A"}) arbo.AppendScene(std::make_unique<Scene>(name));
  Scene* second = arbo.scenes[2].get();
  form->RefreshEditor();
  SelectScene(2);
  boxes.answers = {BoxAnswer::Ok};
  form->RemoveScene();
  ASSERT_EQ(Items(form->sceneList_), (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(arbo.scenes[0]->name, "B");
  const Scene* b = arbo.scenes[0].get();
  SelectScene(1);
  EXPECT_EQ(form->SelectedScene, b);
  SelectScene(0);
  EXPECT_EQ(form->SelectedScene, second);
  form->startSceneSelector_->setCurrentIndex(1);
  form->SetStartScene();
  EXPECT_EQ(arbo.startScene, b);
}

TEST_F(EditorTest, CallersAndCalleesAreSortedAndListedOnce) {
  for (const char* name : {"MENU", "JEU", "FIN"}) arbo.AppendScene(std::make_unique<Scene>(name));
  Scene& menu = *arbo.scenes[0];
  Scene& fin = *arbo.scenes[2];
  AddJump(menu.glob, ActionKind::Goto, "JEU");
  AddJump(menu.init, ActionKind::Goto, "JEU");
  Surface& surface = arbo.AppendSurface(menu, arbo.NewSurface());
  AddJump(surface.actions, ActionKind::Call, "JEU");
  AddJump(menu.term, ActionKind::Goto, "ABSENT");
  AddJump(fin.term, ActionKind::Goto, "JEU");
  AddJump(fin.init, ActionKind::Goto, "FIN");  // to itself
  form->RefreshEditor();

  SelectScene(1);  // JEU
  EXPECT_EQ(Items(form->callerList_), (Strings{"FIN", "MENU"}));
  EXPECT_EQ(form->calleeList_->count(), 0);
  SelectScene(0);  // MENU
  EXPECT_EQ(Items(form->calleeList_), (Strings{"ABSENT", "JEU"}));
  SelectScene(2);  // FIN
  EXPECT_EQ(Items(form->callerList_), (Strings{"FIN"}));
  EXPECT_EQ(Items(form->calleeList_), (Strings{"FIN", "JEU"}));

  // A callee is selected; one that does not exist is reported.
  form->calleeList_->setCurrentRow(1);
  form->GoToCallee();
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
  EXPECT_EQ(form->sceneList_->currentRow(), 1);
  SelectScene(0);
  form->calleeList_->setCurrentRow(0);
  form->GoToCallee();
  EXPECT_EQ(boxes.Texts(), (Strings{"Sc\xE8ne inexistante:ABSENT"}));
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::Ok);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  // A caller is selected.
  SelectScene(1);
  form->callerList_->setCurrentRow(0);
  form->GoToCaller();
  EXPECT_EQ(form->SelectedScene, arbo.scenes[2].get());
}

TEST_F(EditorTest, TheScrollBarSelectsTheSurfaceAndTheFieldsShowIt) {
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("S"));
  for (int k = 0; k < 3; ++k) {
    Surface& surface = arbo.AppendSurface(scene, arbo.NewSurface());
    surface.x1 = static_cast<std::int16_t>(10 * k);
  }
  AddJump(scene.surfaces[2]->actions, ActionKind::Goto, "S");
  form->RefreshEditor();
  EXPECT_FALSE(form->surfaceBox_->isHidden());
  EXPECT_EQ(Text(form->surfaceNumberLabel_), "1/3");
  EXPECT_EQ(Text(form->x1Field_), "0");
  EXPECT_EQ(Text(form->x2Field_), "426");
  EXPECT_EQ(Text(form->y1Field_), "160");
  EXPECT_EQ(Text(form->y2Field_), "320");
  form->surfaceScroller_->setValue(3);  // runs SelectSurface
  EXPECT_EQ(Text(form->surfaceNumberLabel_), "3/3");
  EXPECT_EQ(form->SelectedSurface, scene.surfaces[2].get());
  EXPECT_EQ(Text(form->x1Field_), "20");
  EXPECT_EQ(Items(form->surfaceActionList_), (Strings{"Goto(S,)"}));
}

TEST_F(EditorTest, CoordinateFieldsKeepACanonicalSixteenBitNumberAndStoreIt) {
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("S"));
  Surface& surface = arbo.AppendSurface(scene, arbo.NewSurface());
  form->RefreshEditor();
  struct Case {
    QLineEdit* edit;
    const char* typed;
    const char* shown;
    std::int16_t Surface::*field;
    std::int16_t stored;
  };
  const Case cases[] = {
      {form->x1Field_, "12a", "0", &Surface::x1, 0},
      {form->x1Field_, "70000", "4464", &Surface::x1, 4464},
      {form->x2Field_, "-5", "-5", &Surface::x2, -5},
      {form->y1Field_, "", "0", &Surface::y1, 0},
      {form->y2Field_, "32768", "-32768", &Surface::y2, -32768},
      {form->y2Field_, "077", "77", &Surface::y2, 77},
  };
  for (const Case& c : cases) {
    c.edit->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(Text(c.edit), c.shown) << c.typed;
    EXPECT_EQ(surface.*c.field, c.stored) << c.typed;
  }
  // Typed key by key, a negative number keeps its minus.
  form->show();
  form->x1Field_->clear();
  form->x1Field_->setFocus();
  QTest::keyClicks(form->x1Field_, QStringLiteral("-5"));
  EXPECT_EQ(Text(form->x1Field_), "-5");
  EXPECT_EQ(surface.x1, -5);
}

TEST_F(EditorTest, HintsGoToTheHelpLineAndTheMemoryFiguresOnItsMouseMove) {
  HintRouter router([this](const QString& hint) { form->ShowHint(hint); });
  router.Show(HintRouter::HintOf(form->initList_));
  EXPECT_EQ(Text(form->helpLine_),
            "Actions ex\xE9"
            "cut\xE9"
            "es d\xE8s le branchement sur cette sc\xE8ne");
  EXPECT_EQ(ToWindows1252(form->initList_->toolTip()),
            "fl\xE8"
            "ches du clavier d\xE9placent 1 action;double clic pour modifier");
  EXPECT_TRUE(form->arboActionList_->toolTip().isEmpty());
  // A control without a hint of its own takes its enclosing control's.
  EXPECT_EQ(HintRouter::HintOf(form->variableList_->viewport()), HintRouter::HintOf(form->variableList_));
  EXPECT_EQ(ToWindows1252(HintRouter::HintOf(form->launchItem_)),
            "Ex\xE9"
            "cute l'arborescence");

  system.memory = {123456, 65536};
  form->ShowMemoryFigures();
  EXPECT_EQ(Text(form->helpLine_), "MemAvail=123456 octets MaxAvail=65536 octets");
  // The same hint again does not fire; another one does.
  router.Show(HintRouter::HintOf(form->initList_));
  EXPECT_EQ(Text(form->helpLine_), "MemAvail=123456 octets MaxAvail=65536 octets");
  router.Show(HintRouter::HintOf(form->startSceneSelector_));
  EXPECT_EQ(Text(form->helpLine_),
            "D\xE9"
            "finit la premi\xE8re sc\xE8ne appel\xE9"
            "e au lancement de l'application");
}

TEST_F(EditorTest, TheControlUnderTheMouseAndTheHighlightedMenuItemFillTheHelpLine) {
  const auto enter = [](QWidget* widget) {
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
  };
  enter(form->arboActionList_->viewport());
  EXPECT_EQ(Text(form->helpLine_),
            "Liste des actions effectu\xE9"
            "es quelle que soit la sc\xE8ne active");
  emit form->fileMenu_->hovered(form->newItem_);
  EXPECT_EQ(Text(form->helpLine_),
            "Cr\xE9"
            "e une arbo vierge");
  enter(run_settings_dialog.fullScreenBox_);  // the run-settings dialog's hints come here too
  EXPECT_EQ(Text(form->helpLine_), "Pourtour noir");
  enter(form->startSceneLabel_);  // no hint anywhere up to the window
  EXPECT_EQ(Text(form->helpLine_), "");
  // The action dialog's buttons carry their hints as pop-up tips.
  QWidget dialog;
  QWidget* tipped = new QWidget(&dialog);
  tipped->setToolTip(QString::fromUtf8("Saisie interactive des coordonnées"));
  enter(new QWidget(tipped));
  EXPECT_EQ(Text(form->helpLine_),
            "Saisie interactive des coordonn\xE9"
            "es");
}

TEST_F(EditorTest, MenuHasItsCaptionsAndShortcuts) {
  const std::pair<QAction*, const char*> items[] = {
      {form->newItem_, "Ctrl+N"},     {form->openItem_, "Ctrl+O"}, {form->saveItem_, "Ctrl+E"},
      {form->verifyItem_, "Ctrl+F9"}, {form->launchItem_, "F9"},   {form->runSettingsItem_, "Ctrl+F2"},
      {form->tipsItem_, "F1"},        {form->quitItem_, ""},       {form->prepareCdItem_, ""},
  };
  for (const auto& [item, shortcut] : items) {
    EXPECT_EQ(item->shortcut().toString().toStdString(), shortcut) << item->text().toStdString();
  }
  EXPECT_EQ(ToWindows1252(form->tipsItem_->text()), "&Trucs&&Astuces");
  EXPECT_EQ(ToWindows1252(form->runMenu_->title()),
            "&Ex\xE9"
            "cution");
  EXPECT_EQ(ToWindows1252(form->runSettingsItem_->text()), "&Param\xE8tres d'arbo");
}

}  // namespace
}  // namespace selvarune::testing
