// The menu commands on both pages, the page round trip, the tips and the
// question before unsaved work is dropped.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "editor_fixture.h"
#include "model/arbo_file.h"
#include "model/script_writer.h"
#include "platform/errors.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

const char* const kUnsavedQuestion = "L'arbo a \xE9t\xE9 modifi\xE9" "e.\nVoulez-vous l'enregistrer ?";
const char* const kNewQuestion = "Cr\xE9" "er une nouvelle arbo efface l'arbo courante.\nVoulez-vous effacer?";

class MenuTest : public EditorTest {
 protected:
  std::string In(const char* name) const { return (folder.path() + QChar(u'/') + QLatin1String(name)).toStdString(); }
  // A saved arbo with scenes MENU (start) and JEU, and a variable.
  std::string SavedArbo(const char* name) {
    Arbo saved;
    saved.AppendScene(std::make_unique<Scene>("MENU"));
    saved.AppendScene(std::make_unique<Scene>("JEU"));
    saved.startScene = saved.scenes[0].get();
    AddJump(saved.scenes[0]->init, ActionKind::Goto, "JEU");
    AddJump(saved.scenes[1]->init, ActionKind::Goto, "MENU");  // a scene without entries is not written
    saved.AddVariable("N", "1");
    const std::string path = In(name);
    SaveArbo(saved, path);
    return path;
  }
  void ShowScriptPage() { form->TabSet1->setCurrentIndex(1); }
  QTemporaryDir folder;
};

TEST_F(MenuTest, ThePageRoundTripWritesAndReadsTheScript) {
  AddScene("MENU");
  AddScene("JEU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  ShowScriptPage();
  EXPECT_EQ(form->Notebook1->currentIndex(), 1);
  QStringList written;
  for (const ShortString& line : WriteScript(arbo)) written << QStringFrom1252(line);
  EXPECT_EQ(form->Memo1->toPlainText(), written.join(QChar(u'\n')));
  // A hand edit is read back when the page is left.
  form->Memo1->setPlainText(form->Memo1->toPlainText().replace(QStringLiteral("JEU"), QStringLiteral("FIN")));
  form->TabSet1->setCurrentIndex(0);
  EXPECT_EQ(form->Notebook1->currentIndex(), 0);
  EXPECT_EQ(Items(form->ListBox2), (Strings{"MENU", "FIN"}));
  EXPECT_EQ(arbo.FindScene("JEU"), nullptr);
}

TEST_F(MenuTest, AnUnknownConditionInTheScriptIsReportedAndItsLineDropped) {
  AddScene("MENU");
  ShowScriptPage();
  form->Memo1->appendPlainText(QStringLiteral("si Clik Nop()"));
  form->TabSet1->setCurrentIndex(0);
  EXPECT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.front().text.rfind("Condition inconnue:", 0), 0u);
  EXPECT_EQ(form->Notebook1->currentIndex(), 0);
}

TEST_F(MenuTest, SaveVerifyAndRunOnTheScriptPageOnlyReturnToTheArboPage) {
  AddScene("MENU");
  for (void (MainWindow::*command)() : {&MainWindow::Sauver1Click, &MainWindow::Vrifier1Click, &MainWindow::Lancer1Click}) {
    ShowScriptPage();
    (form.get()->*command)();
    EXPECT_EQ(form->Notebook1->currentIndex(), 0);
  }
  EXPECT_TRUE(files.asked.empty());
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MenuTest, SaveWritesThroughTheDialogAndOpenReadsItBack) {
  AddScene("MENU");
  files.answers = {In("une.arb")};
  form->Sauver1Click();
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].filter, "Script d'arbo|*.arb");
  EXPECT_EQ(files.asked[0].initialPath, "Untitled.Arb");
  EXPECT_EQ(files.asked[0].defaultExtension, "arb");
  EXPECT_TRUE(std::filesystem::exists(In("une.arb")));
  EXPECT_EQ(arbo.fileName.Str(), In("une.arb"));
  EXPECT_FALSE(form->HasUnsavedChanges());

  const std::string other = SavedArbo("DEUX.ARB");
  files.answers = {other};
  form->Charger1Click();
  EXPECT_EQ(files.asked[1].initialPath, In("une.arb"));
  EXPECT_EQ(arbo.fileName.Str(), other);
  EXPECT_EQ(Items(form->ListBox2), (Strings{"MENU", "JEU"}));
  EXPECT_EQ(Items(form->ListBox1), (Strings{"N=1"}));
  EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
  EXPECT_FALSE(form->HasUnsavedChanges());
  EXPECT_TRUE(boxes.shown.empty());  // nothing was unsaved: no question

  // Cancel in the dialogs changes nothing.
  form->Sauver1Click();
  form->Charger1Click();
  EXPECT_EQ(arbo.fileName.Str(), other);
}

TEST_F(MenuTest, TheFileGivenAtStartIsOpened) {
  const std::string path = SavedArbo("depart.arb");
  form->OpenAtStart(path);
  EXPECT_EQ(Items(form->ListBox2), (Strings{"MENU", "JEU"}));
  EXPECT_EQ(arbo.fileName.Str(), path);
  EXPECT_FALSE(form->HasUnsavedChanges());
  EXPECT_THROW(form->OpenAtStart(In("absent.arb")), ArboError);
}

TEST_F(MenuTest, OpeningOnTheScriptPageFillsTheTextOnly) {
  AddScene("A");
  files.answers = {In("a.arb")};
  form->Sauver1Click();
  ShowScriptPage();
  files.answers = {SavedArbo("b.arb")};
  form->Charger1Click();
  EXPECT_NE(form->Memo1->toPlainText().indexOf(QStringLiteral("JEU")), -1);
  EXPECT_EQ(Items(form->ListBox2), (Strings{"A"}));
  EXPECT_NE(arbo.FindScene("A"), nullptr);
  EXPECT_FALSE(form->HasUnsavedChanges());
  form->TabSet1->setCurrentIndex(0);
  EXPECT_EQ(Items(form->ListBox2), (Strings{"MENU", "JEU"}));
  EXPECT_FALSE(form->HasUnsavedChanges());
}

TEST_F(MenuTest, AFileThatCannotBeReadLeavesTheArbo) {
  AddScene("A");
  files.answers = {In("a.arb")};
  form->Sauver1Click();
  std::filesystem::create_directory(In("dossier.arb"));
  files.answers = {In("dossier.arb")};
  EXPECT_THROW(form->Charger1Click(), ArboError);  // shown at the event boundary
  EXPECT_EQ(Items(form->ListBox2), (Strings{"A"}));
}

TEST_F(MenuTest, NewAsksThenEmptiesTheArboAndKeepsTheSettings) {
  AddScene("A");
  arbo.width = 800;
  arbo.title = "Demo";
  files.answers = {In("a.arb")};
  form->Sauver1Click();
  boxes.answers = {BoxAnswer::No};
  form->Nouveau1Click();
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(boxes.shown.back().text, kNewQuestion);
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::YesNo);
  boxes.answers = {BoxAnswer::Yes};
  form->Nouveau1Click();
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_TRUE(form->GroupBox1->isHidden());
  EXPECT_EQ(arbo.width, 800);
  EXPECT_EQ(arbo.title, "Demo");
  EXPECT_EQ(arbo.fileName.Str(), In("a.arb"));

  // On the script page the text empties and leaving it gives an empty arbo.
  AddScene("B");
  files.answers = {In("b.arb")};
  form->Sauver1Click();
  ShowScriptPage();
  boxes.answers = {BoxAnswer::Yes};
  form->Nouveau1Click();
  EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
  EXPECT_EQ(form->Notebook1->currentIndex(), 1);
  form->TabSet1->setCurrentIndex(0);
  EXPECT_TRUE(arbo.scenes.empty());
}

TEST_F(MenuTest, UnsavedWorkIsNotDroppedWithoutAsking) {
  struct Case {
    BoxAnswer answer;
    std::optional<std::string> saveAs;
    bool goesOn;
    bool saved;
  };
  const Case cases[] = {
      {BoxAnswer::Cancel, std::nullopt, false, false},
      {BoxAnswer::No, std::nullopt, true, false},
      {BoxAnswer::Yes, std::string("gardee.arb"), true, true},
      {BoxAnswer::Yes, std::nullopt, false, false},  // the save dialog cancelled
  };
  for (const Case& c : cases) {
    std::filesystem::remove(In("gardee.arb"));
    form->FormCreate();
    AddScene("TRAVAIL");
    boxes.shown.clear();
    files.answers.clear();
    if (c.saveAs) files.answers.push_back(In(c.saveAs->c_str()));
    files.answers.push_back(SavedArbo("autre.arb"));
    boxes.answers = {c.answer};
    form->Charger1Click();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].text, kUnsavedQuestion);
    EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::YesNoCancel);
    EXPECT_EQ(arbo.FindScene("MENU") != nullptr, c.goesOn) << static_cast<int>(c.answer);
    EXPECT_EQ(std::filesystem::exists(In("gardee.arb")), c.saved);
  }
}

TEST_F(MenuTest, AFailedSaveIsReportedAndStopsTheQuit) {
  form->show();
  AddScene("A");
  files.answers = {In("absent/dossier/a.arb")};
  boxes.answers = {BoxAnswer::Yes, BoxAnswer::Yes};
  form->Quitter1Click();
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_TRUE(boxes.shown[2].isErrorBox);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_TRUE(form->HasUnsavedChanges());
}

TEST_F(MenuTest, QuittingAsksOnceWhenSavedAndTwiceWhenNot) {
  form->show();
  boxes.answers = {BoxAnswer::No};
  form->Quitter1Click();
  EXPECT_EQ(boxes.Texts(), (Strings{"Voulez-vous quitter Selvarune ?"}));
  EXPECT_TRUE(form->isVisible());

  AddScene("A");
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::Yes, BoxAnswer::Cancel};
  form->Quitter1Click();
  EXPECT_EQ(boxes.Texts(), (Strings{"Voulez-vous quitter Selvarune ?", kUnsavedQuestion}));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(arbo.scenes.size(), 1u);

  // Closing the window asks too; No lets it close.
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(form->close());
  boxes.answers = {BoxAnswer::No};
  EXPECT_TRUE(form->close());
  EXPECT_EQ(boxes.Texts(), (Strings{kUnsavedQuestion, kUnsavedQuestion}));

  form->show();
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::Yes, BoxAnswer::No};
  form->Quitter1Click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(arbo.scenes.empty());
}

TEST_F(MenuTest, VerifyReportsThroughTheCheckAndRunNeedsAStartScene) {
  form->Lancer1Click();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(boxes.shown.empty());
  AddScene("A");
  AddScene("B");
  form->Vrifier1Click();
  EXPECT_EQ(boxes.Texts(), (Strings{"B\nSc\xE8ne isol\xE9" "e (jamais solicit\xE9" "e)"}));
  EXPECT_EQ(Text(form->Panel1), "V\xE9rification de l'int\xE9grit\xE9 termin\xE9" "e");
  form->Lancer1Click();
  EXPECT_EQ(runs, 1);
}

TEST_F(MenuTest, ShortcutsReachTheirCommands) {
  form->show();
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  AddScene("A");
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_EQ(runs, 1);
  QTest::keyClick(form.get(), Qt::Key_F1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text.rfind("Les variables internes WAVDRV", 0), 0u);
  QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(files.asked.size(), 1u);
  boxes.answers = {BoxAnswer::No};  // drop the unsaved scene
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, kUnsavedQuestion);
  EXPECT_EQ(files.asked.size(), 2u);
  EXPECT_EQ(files.asked[1].defaultExtension, "");  // the open dialog
}

TEST_F(MenuTest, TipsComeInTheirOrder) {
  for (int k = 0; k < 8; ++k) form->TrucsAstuces1Click();
  ASSERT_EQ(boxes.shown.size(), 8u);
  const char* const starts[] = {"Les variables internes WAVDRV", "La variables interne WINVER", "COLORDEPTH est",
                                "FIRSTPARAM et SECONDPARAM", "L'installation automatique", "Les variables ou formules",
                                "Les scenes ERR_RES1", "Les variables internes WAVDRV"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(boxes.shown[k].text.rfind(starts[k], 0), 0u) << k;
    EXPECT_EQ(boxes.shown[k].buttons, BoxButtons::Ok);
    EXPECT_EQ(boxes.shown[k].icon, BoxIcon::Information);
  }
  EXPECT_EQ(boxes.shown[6].text,
            "Les scenes ERR_RES1, ERR_RES2 et ERR_RES3 sont appel\xE9" "es si\nla r\xE9solution est inf\xE9rieure "
            "\xE0 celle n\xE9" "cessaire, respectivement\nsi l'application tourne en 16, 256 ou 65536 couleurs.");
}

TEST_F(MenuTest, SettingsChangedOnTheScriptPageGiveWayToItsDefArboLine) {
  AddScene("A");
  ShowScriptPage();
  run_settings_dialog.Fill(arbo);
  run_settings_dialog.Edit1->setText(QStringLiteral("800"));
  run_settings_dialog.Apply(arbo);
  EXPECT_EQ(arbo.width, 800);
  form->TabSet1->setCurrentIndex(0);
  EXPECT_EQ(arbo.width, 640);
}

}  // namespace
}  // namespace selvarune::testing
