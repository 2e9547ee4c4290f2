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

// Checks that the main window's widgets and the arbo behind them stay in step. Several tests fill
// the arbo directly, call RefreshEditor to rebuild the lists, then change a row, an index or a
// field and read back SelectedScene, SelectedSurface or the arbo. Message boxes are played by the
// fixture: answers are queued in boxes.answers before the command, and boxes.shown keeps what
// appeared. The later tests follow hints to the help line. Expected texts are windows-1252 bytes,
// and a literal is cut after an escape such as \xE9 when the next letter is a hex digit, which
// would otherwise join the escape.
TEST_F(EditorTest, StartsOnTheArboPageWithEmptyListsAndNoSceneBox) {
  // The [*] is Qt's placeholder for the modified mark: windowTitle() gives it back as it stands,
  // whether or not the window is modified, so the mark itself is tested through isWindowModified.
  EXPECT_EQ(ToWindows1252(form->windowTitle()),
            "Untitled.Arb[*] - G\xE9n\xE9rateur d'arbo multim\xE9"
            "dia.");
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0);
  EXPECT_EQ(Find<QTabBar>(*form, "pageTabs")->count(), 2);
  EXPECT_EQ(ToWindows1252(Find<QTabBar>(*form, "pageTabs")->tabText(0)), "Arbo");
  EXPECT_EQ(ToWindows1252(Find<QTabBar>(*form, "pageTabs")->tabText(1)), "Script");
  EXPECT_EQ(Find<QListWidget>(*form, "variableList")->count(), 0);
  EXPECT_EQ(Find<QListWidget>(*form, "arboActionList")->count(), 0);
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->count(), 0);
  // isHidden reads the box's own state; isVisible would also depend on whether the window around
  // it is shown.
  EXPECT_TRUE(Find<QGroupBox>(*form, "sceneBox")->isHidden());
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")), "Aide en ligne");
  EXPECT_EQ(arbo.fileName, "Untitled.Arb");
  EXPECT_EQ(arbo.width, 640);
  EXPECT_EQ(arbo.height, 480);
  EXPECT_EQ(arbo.flags, 5);
  EXPECT_EQ(arbo.title, "Selvarune");
  EXPECT_FALSE(form->HasUnsavedChanges());
}

// The start scene and the selected scene are separate: JEU is the start, so the selector stands on
// index 1, while a refresh selects row 0, MENU. SceneBox appears because a scene is selected, and
// surfaceBox stays hidden because MENU has no surface.
TEST_F(EditorTest, RefreshShowsScenesInOrderSelectsTheFirstAndTheStartScene) {
  for (const char* name : {"MENU", "JEU", "FIN"}) arbo.AppendScene(std::make_unique<Scene>(name));
  arbo.startScene = arbo.scenes[1].get();
  arbo.AddVariable("X", "3");
  form->RefreshEditor();
  EXPECT_EQ(Items(Find<QComboBox>(*form, "startSceneSelector")), (Strings{"MENU", "JEU", "FIN"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "JEU", "FIN"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "variableList")), (Strings{"X=3"}));
  EXPECT_EQ(Find<QListWidget>(*form, "sceneList")->currentRow(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentIndex(), 1);
  EXPECT_FALSE(Find<QGroupBox>(*form, "sceneBox")->isHidden());
  EXPECT_TRUE(Find<QGroupBox>(*form, "surfaceBox")->isHidden());

  // Without a start scene the selector must have no current item, which Qt reports as -1, rather
  // than fall back on the first scene.
  arbo.startScene = nullptr;
  form->RefreshEditor();
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentIndex(), -1);
}

// Rows 0 and 1 both read "A", and a name lookup stops at the first match. Choosing row 1 therefore
// gives scenes[0], both for the selection and for the start scene.
TEST_F(EditorTest, OfTwoScenesOfOneNameTheFirstIsShownAndMadeStart) {
  arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.AppendSurface(*arbo.scenes[0], arbo.NewSurface());
  form->RefreshEditor();
  SelectScene(1);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  Find<QComboBox>(*form, "startSceneSelector")->setCurrentIndex(1);
  form->SetStartScene();
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
}

// Deleting the second of two same-named scenes removes the first one, so the
// lists no longer stand in the arbo's order: selections go by the item's name.
TEST_F(EditorTest, SelectionsGoByTheNameOfTheItem) {
  for (const char* name : {"A", "B", "A"}) arbo.AppendScene(std::make_unique<Scene>(name));
  // Kept as a pointer because the removal below shifts the indexes: this scene moves from
  // scenes[2] to scenes[1].
  Scene* second = arbo.scenes[2].get();
  form->RefreshEditor();
  // Row 2 is the second "A", but its name finds the first one. RemoveScene takes scenes[0] out of
  // the arbo and row 2 out of the list, leaving the arbo as B, A and the list as A, B.
  SelectScene(2);
  boxes.answers = {BoxAnswer::Ok};
  form->RemoveScene();
  ASSERT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(arbo.scenes[0]->name, "B");
  const Scene* b = arbo.scenes[0].get();
  // Row 1 reads "B", which is now scenes[0]. A selection by index would give the remaining "A"
  // instead.
  SelectScene(1);
  EXPECT_EQ(form->SelectedScene, b);
  SelectScene(0);
  EXPECT_EQ(form->SelectedScene, second);
  Find<QComboBox>(*form, "startSceneSelector")->setCurrentIndex(1);
  form->SetStartScene();
  EXPECT_EQ(arbo.startScene, b);
}

TEST_F(EditorTest, CallersAndCalleesAreSortedAndListedOnce) {
  for (const char* name : {"MENU", "JEU", "FIN"}) arbo.AppendScene(std::make_unique<Scene>(name));
  Scene& menu = *arbo.scenes[0];
  Scene& fin = *arbo.scenes[2];
  // MENU reaches JEU three times, from its glob and init lists and from a surface, by Goto and by
  // Call. It must still appear once among JEU's callers.
  AddJump(menu.glob, ActionKind::Goto, "JEU");
  AddJump(menu.init, ActionKind::Goto, "JEU");
  Surface& surface = arbo.AppendSurface(menu, arbo.NewSurface());
  AddJump(surface.actions, ActionKind::Call, "JEU");
  // The target is no scene of the arbo. It is listed among MENU's callees all the same, and is
  // only reported when the user tries to go there.
  AddJump(menu.term, ActionKind::Goto, "ABSENT");
  AddJump(fin.term, ActionKind::Goto, "JEU");
  // A jump to its own scene counts both ways, so FIN is in its own caller list and in its own
  // callee list.
  AddJump(fin.init, ActionKind::Goto, "FIN");  // to itself
  form->RefreshEditor();

  SelectScene(1);  // JEU
  EXPECT_EQ(Items(Find<QListWidget>(*form, "callerList")), (Strings{"FIN", "MENU"}));
  EXPECT_EQ(Find<QListWidget>(*form, "calleeList")->count(), 0);
  SelectScene(0);  // MENU
  EXPECT_EQ(Items(Find<QListWidget>(*form, "calleeList")), (Strings{"ABSENT", "JEU"}));
  SelectScene(2);  // FIN
  EXPECT_EQ(Items(Find<QListWidget>(*form, "callerList")), (Strings{"FIN"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "calleeList")), (Strings{"FIN", "JEU"}));

  // A callee is selected; one that does not exist is reported.
  Find<QListWidget>(*form, "calleeList")->setCurrentRow(1);
  // FIN is still selected here, so row 1 of its callees FIN, JEU is JEU, that is scenes[1]. The
  // scene list has to follow the jump as well.
  form->GoToCallee();
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
  EXPECT_EQ(Find<QListWidget>(*form, "sceneList")->currentRow(), 1);
  SelectScene(0);
  Find<QListWidget>(*form, "calleeList")->setCurrentRow(0);
  form->GoToCallee();
  EXPECT_EQ(boxes.Texts(), (Strings{"Sc\xE8ne inexistante:ABSENT"}));
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::Ok);
  // The failed jump leaves MENU selected.
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  // A caller is selected.
  SelectScene(1);
  Find<QListWidget>(*form, "callerList")->setCurrentRow(0);
  form->GoToCaller();
  EXPECT_EQ(form->SelectedScene, arbo.scenes[2].get());
}

// Three surfaces differ by x1 alone: 0, 10 and 20. The other coordinates stay as NewSurface set
// them, and 426, 160 and 320 are the edges of the middle third of a 640 by 480 arbo, rounded down.
TEST_F(EditorTest, TheScrollBarSelectsTheSurfaceAndTheFieldsShowIt) {
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("S"));
  for (int k = 0; k < 3; ++k) {
    Surface& surface = arbo.AppendSurface(scene, arbo.NewSurface());
    surface.x1 = static_cast<std::int16_t>(10 * k);
  }
  AddJump(scene.surfaces[2]->actions, ActionKind::Goto, "S");
  form->RefreshEditor();
  EXPECT_FALSE(Find<QGroupBox>(*form, "surfaceBox")->isHidden());
  EXPECT_EQ(Text(Find<QLabel>(*form, "surfaceNumberLabel")), "1/3");
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), "0");
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x2Field")), "426");
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "y1Field")), "160");
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "y2Field")), "320");
  // The scroll bar counts from 1 while the surfaces are indexed from 0: value 3 shows "3/3" and
  // selects surfaces[2], whose x1 is 10 * 2 = 20.
  Find<QScrollBar>(*form, "surfaceScroller")->setValue(3);  // runs SelectSurface
  EXPECT_EQ(Text(Find<QLabel>(*form, "surfaceNumberLabel")), "3/3");
  EXPECT_EQ(form->SelectedSurface, scene.surfaces[2].get());
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), "20");
  EXPECT_EQ(Items(Find<QListWidget>(*form, "surfaceActionList")), (Strings{"Goto(S,)"}));
}

TEST_F(EditorTest, CoordinateFieldsKeepACanonicalSixteenBitNumberAndStoreIt) {
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("S"));
  Surface& surface = arbo.AppendSurface(scene, arbo.NewSurface());
  form->RefreshEditor();
  // The pointer to member lets one loop check that each field writes its own coordinate of the
  // same surface.
  struct Case {
    QLineEdit* edit;
    const char* typed;
    const char* shown;
    std::int16_t Surface::*field;
    std::int16_t stored;
  };
  // Numbers wrap to sixteen signed bits: 70000 - 65536 = 4464, and 32768 becomes -32768. Text that
  // is not a whole number, such as "12a" or nothing, gives 0 instead of its leading digits. "077"
  // is read as decimal and loses its leading zero.
  const Case cases[] = {
      {Find<QLineEdit>(*form, "x1Field"), "12a", "0", &Surface::x1, 0},
      {Find<QLineEdit>(*form, "x1Field"), "70000", "4464", &Surface::x1, 4464},
      {Find<QLineEdit>(*form, "x2Field"), "-5", "-5", &Surface::x2, -5},
      {Find<QLineEdit>(*form, "y1Field"), "", "0", &Surface::y1, 0},
      {Find<QLineEdit>(*form, "y2Field"), "32768", "-32768", &Surface::y2, -32768},
      {Find<QLineEdit>(*form, "y2Field"), "077", "77", &Surface::y2, 77},
  };
  // The field is corrected and the surface updated as soon as the text changes; no Enter or loss
  // of focus is needed. The surface is shared by the cases, so each one starts from the values the
  // earlier ones left.
  for (const Case& c : cases) {
    c.edit->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(Text(c.edit), c.shown) << c.typed;
    EXPECT_EQ(surface.*c.field, c.stored) << c.typed;
  }
  // Typed key by key, a negative number keeps its minus.
  form->show();
  // Unlike setText("-5"), the keys come one at a time, so the minus arrives before its digit.
  // Correcting the text at that point must not swallow it, or the result would be 5.
  Find<QLineEdit>(*form, "x1Field")->clear();
  Find<QLineEdit>(*form, "x1Field")->setFocus();
  QTest::keyClicks(Find<QLineEdit>(*form, "x1Field"), QStringLiteral("-5"));
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), "-5");
  EXPECT_EQ(surface.x1, -5);
}

TEST_F(EditorTest, HintsGoToTheHelpLineAndTheMemoryFiguresOnItsMouseMove) {
  // This router belongs to the test and is driven by hand; its callback sends each hint to the
  // form's help line.
  HintRouter router([this](const QString& hint) { form->ShowHint(hint); });
  router.Show(HintRouter::HintOf(Find<QListWidget>(*form, "initList")));
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")),
            "Actions ex\xE9"
            "cut\xE9"
            "es d\xE8s le branchement sur cette sc\xE8ne");
  // One control can carry two texts: the first goes to the help line, the second becomes its tool
  // tip. The arboActionList below has no second text, so its tip is empty.
  EXPECT_EQ(ToWindows1252(Find<QListWidget>(*form, "initList")->toolTip()),
            "fl\xE8"
            "ches du clavier d\xE9placent 1 action;double clic pour modifier");
  EXPECT_TRUE(Find<QListWidget>(*form, "arboActionList")->toolTip().isEmpty());
  // A control without a hint of its own takes its enclosing control's.
  EXPECT_EQ(HintRouter::HintOf(Find<QListWidget>(*form, "variableList")->viewport()),
            HintRouter::HintOf(Find<QListWidget>(*form, "variableList")));
  EXPECT_EQ(ToWindows1252(HintRouter::HintOf(Find<QAction>(*form, "launchItem"))),
            "Ex\xE9"
            "cute l'arborescence");

  // The first figure is shown as MemAvail, the second as MaxAvail.
  system.memory = {123456, 65536};
  form->ShowMemoryFigures();
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")), "MemAvail=123456 octets MaxAvail=65536 octets");
  // The same hint again does not fire; another one does.
  router.Show(HintRouter::HintOf(Find<QListWidget>(*form, "initList")));
  // The router remembers the last hint it passed on, so moving within the same control does not
  // wipe out the figures.
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")), "MemAvail=123456 octets MaxAvail=65536 octets");
  router.Show(HintRouter::HintOf(Find<QComboBox>(*form, "startSceneSelector")));
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")),
            "D\xE9"
            "finit la premi\xE8re sc\xE8ne appel\xE9"
            "e au lancement de l'application");
}

TEST_F(EditorTest, TheControlUnderTheMouseAndTheHighlightedMenuItemFillTheHelpLine) {
  // Sends the event straight to the widget, so no real mouse pointer or visible window is needed.
  const auto enter = [](QWidget* widget) {
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
  };
  // In a Qt list the viewport is the child that lies under the mouse. It has no hint itself, so
  // the search climbs to the list.
  enter(Find<QListWidget>(*form, "arboActionList")->viewport());
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")),
            "Liste des actions effectu\xE9"
            "es quelle que soit la sc\xE8ne active");
  emit Find<QMenu>(*form, "fileMenu")->hovered(Find<QAction>(*form, "newItem"));
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")),
            "Cr\xE9"
            "e une arbo vierge");
  enter(run_settings_dialog.fullScreenBox_);  // the run-settings dialog's hints come here too
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")), "Pourtour noir");
  // Finding no hint empties the line; otherwise the previous control's text would stay and seem to
  // describe this one.
  enter(Find<QLabel>(*form, "startSceneLabel"));  // no hint anywhere up to the window
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")), "");
  // The action dialog's buttons carry their hints as pop-up tips.
  QWidget dialog;
  // This dialog has no tie to the form, and the widget entered is a plain child of the one with
  // the tip. The tip is found by climbing one level, and still reaches the form's help line. Both
  // widgets are deleted with their parent.
  QWidget* tipped = new QWidget(&dialog);
  tipped->setToolTip(QString::fromUtf8("Saisie interactive des coordonnées"));
  enter(new QWidget(tipped));
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")),
            "Saisie interactive des coordonn\xE9"
            "es");
}

TEST_F(EditorTest, MenuHasItsCaptionsAndShortcuts) {
  const std::pair<QAction*, const char*> items[] = {
      {Find<QAction>(*form, "newItem"), "Ctrl+N"},  {Find<QAction>(*form, "openItem"), "Ctrl+O"},
      {Find<QAction>(*form, "saveItem"), "Ctrl+E"}, {Find<QAction>(*form, "verifyItem"), "Ctrl+F9"},
      {Find<QAction>(*form, "launchItem"), "F9"},   {Find<QAction>(*form, "runSettingsItem"), "Ctrl+F2"},
      {Find<QAction>(*form, "tipsItem"), "F1"},     {Find<QAction>(*form, "quitItem"), ""},
      {Find<QAction>(*form, "prepareCdItem"), ""},
  };
  // toString() gives the portable form of the shortcut, so "Ctrl+N" compares the same under any
  // interface language. An item expected as "" must have no shortcut at all.
  for (const auto& [item, shortcut] : items) {
    EXPECT_EQ(item->shortcut().toString().toStdString(), shortcut) << item->text().toStdString();
  }
  // In a Qt caption a single & marks the mnemonic and && stands for a literal ampersand, so the
  // user reads "Trucs&Astuces".
  EXPECT_EQ(ToWindows1252(Find<QAction>(*form, "tipsItem")->text()), "&Trucs&&Astuces");
  EXPECT_EQ(ToWindows1252(Find<QMenu>(*form, "runMenu")->title()),
            "&Ex\xE9"
            "cution");
  EXPECT_EQ(ToWindows1252(Find<QAction>(*form, "runSettingsItem")->text()), "&Param\xE8tres d'arbo");
}

}  // namespace
}  // namespace selvarune::testing
