// The main window's lists and selections rebuilt from the arbo.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "editor/hint_router.h"
#include "editor_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EditorTest, StartsOnTheArboPageWithEmptyListsAndNoSceneBox) {
  EXPECT_EQ(ToWindows1252(form->windowTitle()), "G\xE9n\xE9rateur d'arbo multim\xE9" "dia.");
  EXPECT_EQ(form->Notebook1->currentIndex(), 0);
  EXPECT_EQ(form->TabSet1->count(), 2);
  EXPECT_EQ(ToWindows1252(form->TabSet1->tabText(0)), "Arbo");
  EXPECT_EQ(ToWindows1252(form->TabSet1->tabText(1)), "Script");
  EXPECT_EQ(form->ListBox1->count(), 0);
  EXPECT_EQ(form->ListBox7->count(), 0);
  EXPECT_EQ(form->ComboBox1->count(), 0);
  EXPECT_TRUE(form->GroupBox1->isHidden());
  EXPECT_EQ(Text(form->Panel1), "Aide en ligne");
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
  EXPECT_EQ(Items(form->ComboBox1), (Strings{"MENU", "JEU", "FIN"}));
  EXPECT_EQ(Items(form->ListBox2), (Strings{"MENU", "JEU", "FIN"}));
  EXPECT_EQ(Items(form->ListBox1), (Strings{"X=3"}));
  EXPECT_EQ(form->ListBox2->currentRow(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(form->ComboBox1->currentIndex(), 1);
  EXPECT_FALSE(form->GroupBox1->isHidden());
  EXPECT_TRUE(form->GroupBox2->isHidden());

  arbo.startScene = nullptr;
  form->RefreshEditor();
  EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
}

TEST_F(EditorTest, OfTwoScenesOfOneNameTheFirstIsShownAndMadeStart) {
  arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.AppendSurface(*arbo.scenes[0], arbo.NewSurface());
  form->RefreshEditor();
  SelectScene(1);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  form->ComboBox1->setCurrentIndex(1);
  form->ComboBox1Click();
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
  form->Button3Click();
  ASSERT_EQ(Items(form->ListBox2), (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(arbo.scenes[0]->name, "B");
  const Scene* b = arbo.scenes[0].get();
  SelectScene(1);
  EXPECT_EQ(form->SelectedScene, b);
  SelectScene(0);
  EXPECT_EQ(form->SelectedScene, second);
  form->ComboBox1->setCurrentIndex(1);
  form->ComboBox1Click();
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
  EXPECT_EQ(Items(form->ListBox8), (Strings{"FIN", "MENU"}));
  EXPECT_EQ(form->ListBox9->count(), 0);
  SelectScene(0);  // MENU
  EXPECT_EQ(Items(form->ListBox9), (Strings{"ABSENT", "JEU"}));
  SelectScene(2);  // FIN
  EXPECT_EQ(Items(form->ListBox8), (Strings{"FIN"}));
  EXPECT_EQ(Items(form->ListBox9), (Strings{"FIN", "JEU"}));

  // A callee is selected; one that does not exist is reported.
  form->ListBox9->setCurrentRow(1);
  form->ListBox9Click();
  EXPECT_EQ(form->SelectedScene, arbo.scenes[1].get());
  EXPECT_EQ(form->ListBox2->currentRow(), 1);
  SelectScene(0);
  form->ListBox9->setCurrentRow(0);
  form->ListBox9Click();
  EXPECT_EQ(boxes.Texts(), (Strings{"Sc\xE8ne inexistante:ABSENT"}));
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::Ok);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  // A caller is selected.
  SelectScene(1);
  form->ListBox8->setCurrentRow(0);
  form->ListBox8Click();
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
  EXPECT_FALSE(form->GroupBox2->isHidden());
  EXPECT_EQ(Text(form->Label13), "1/3");
  EXPECT_EQ(Text(form->Edit3), "0");
  EXPECT_EQ(Text(form->Edit4), "426");
  EXPECT_EQ(Text(form->Edit5), "160");
  EXPECT_EQ(Text(form->Edit6), "320");
  form->ScrollBar1->setValue(3);  // runs ScrollBar1Change
  EXPECT_EQ(Text(form->Label13), "3/3");
  EXPECT_EQ(form->SelectedSurface, scene.surfaces[2].get());
  EXPECT_EQ(Text(form->Edit3), "20");
  EXPECT_EQ(Items(form->ListBox6), (Strings{"Goto(S,)"}));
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
      {form->Edit3, "12a", "0", &Surface::x1, 0},        {form->Edit3, "70000", "4464", &Surface::x1, 4464},
      {form->Edit4, "-5", "-5", &Surface::x2, -5},       {form->Edit5, "", "0", &Surface::y1, 0},
      {form->Edit6, "32768", "-32768", &Surface::y2, -32768}, {form->Edit6, "077", "77", &Surface::y2, 77},
  };
  for (const Case& c : cases) {
    c.edit->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(Text(c.edit), c.shown) << c.typed;
    EXPECT_EQ(surface.*c.field, c.stored) << c.typed;
  }
}

TEST_F(EditorTest, HintsGoToTheHelpLineAndTheMemoryFiguresOnItsMouseMove) {
  HintRouter router([this](const QString& hint) { form->HintToPanel(hint); });
  router.Show(HintRouter::HintOf(form->ListBox4));
  EXPECT_EQ(Text(form->Panel1), "Actions ex\xE9" "cut\xE9" "es d\xE8s le branchement sur cette sc\xE8ne");
  EXPECT_EQ(ToWindows1252(form->ListBox4->toolTip()),
            "fl\xE8" "ches du clavier d\xE9placent 1 action;double clic pour modifier");
  EXPECT_TRUE(form->ListBox7->toolTip().isEmpty());
  // A control without a hint of its own takes its enclosing control's.
  EXPECT_EQ(HintRouter::HintOf(form->ListBox1->viewport()), HintRouter::HintOf(form->ListBox1));
  EXPECT_EQ(ToWindows1252(HintRouter::HintOf(form->Lancer1)), "Ex\xE9" "cute l'arborescence");

  system.memory = {123456, 65536};
  form->Panel1Move();
  EXPECT_EQ(Text(form->Panel1), "MemAvail=123456 octets MaxAvail=65536 octets");
  // The same hint again does not fire; another one does.
  router.Show(HintRouter::HintOf(form->ListBox4));
  EXPECT_EQ(Text(form->Panel1), "MemAvail=123456 octets MaxAvail=65536 octets");
  router.Show(HintRouter::HintOf(form->ComboBox1));
  EXPECT_EQ(Text(form->Panel1), "D\xE9" "finit la premi\xE8re sc\xE8ne appel\xE9" "e au lancement de l'application");
}

TEST_F(EditorTest, TheControlUnderTheMouseAndTheHighlightedMenuItemFillTheHelpLine) {
  const auto enter = [](QWidget* widget) {
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
  };
  enter(form->ListBox7->viewport());
  EXPECT_EQ(Text(form->Panel1), "Liste des actions effectu\xE9" "es quelle que soit la sc\xE8ne active");
  emit form->Fichier1->hovered(form->Nouveau1);
  EXPECT_EQ(Text(form->Panel1), "Cr\xE9" "e une arbo vierge");
  enter(run_settings_dialog.CheckBox1);  // the run-settings dialog's hints come here too
  EXPECT_EQ(Text(form->Panel1), "Pourtour noir");
  enter(form->Label3);  // no hint anywhere up to the window
  EXPECT_EQ(Text(form->Panel1), "");
  // The action dialog's buttons carry their hints as pop-up tips.
  QWidget dialog;
  QWidget* tipped = new QWidget(&dialog);
  tipped->setToolTip(QString::fromUtf8("Saisie interactive des coordonnées"));
  enter(new QWidget(tipped));
  EXPECT_EQ(Text(form->Panel1), "Saisie interactive des coordonn\xE9" "es");
}

TEST_F(EditorTest, MenuHasItsCaptionsAndShortcuts) {
  const std::pair<QAction*, const char*> items[] = {
      {form->Nouveau1, "Ctrl+N"}, {form->Charger1, "Ctrl+O"}, {form->Sauver1, "Ctrl+E"},
      {form->Vrifier1, "Ctrl+F9"}, {form->Lancer1, "F9"},     {form->Paramtresdarbo1, "Ctrl+F2"},
      {form->TrucsAstuces1, "F1"}, {form->Quitter1, ""},      {form->GnrerCD1, ""},
  };
  for (const auto& [item, shortcut] : items) {
    EXPECT_EQ(item->shortcut().toString().toStdString(), shortcut) << item->text().toStdString();
  }
  EXPECT_EQ(ToWindows1252(form->TrucsAstuces1->text()), "&Trucs&&Astuces");
  EXPECT_EQ(ToWindows1252(form->Excution1->title()), "&Ex\xE9" "cution");
  EXPECT_EQ(ToWindows1252(form->Paramtresdarbo1->text()), "&Param\xE8tres d'arbo");
}

}  // namespace
}  // namespace selvarune::testing
