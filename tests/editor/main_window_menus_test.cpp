// The menu commands on both pages, the page round trip, the tips and the
// question before unsaved work is dropped.

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

#include "editor_fixture.h"
#include "model/arbo_file.h"
#include "model/script_writer.h"
#include "platform/errors.h"
#include "support/qt_each_show.h"
#include "support/random_arbo.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

// Runs the menu commands on the Arbo and Script pages and follows the arbo as it passes between
// memory, script text and file. Showing the Script page writes the arbo out as text, and leaving
// it reads the text back, so a command given there can act on text the arbo does not hold yet.
// Dialogs do not block: their answers are queued in files.answers, boxes.answers or
// queries.answers before the command, in the order the dialogs come, and files.asked and
// boxes.shown record what was put to the user. Much of the checking is about which question
// appears, and what survives each answer.
const char* const kUnsavedQuestion =
    "L'arbo a \xE9t\xE9 modifi\xE9"
    "e.\nVoulez-vous l'enregistrer ?";
// Asked only when nothing is unsaved; with unsaved changes, kUnsavedQuestion takes its place.
const char* const kNewQuestion =
    "Cr\xE9"
    "er une nouvelle arbo efface l'arbo courante.\nVoulez-vous effacer?";

// Adds a temporary folder to the editor fixture. GoogleTest builds a new object for each test, so
// no file passes from one test to another, and QTemporaryDir removes the folder with the object.
class MenuTest : public EditorTest {
 protected:
  // Only builds the path; nothing is created. That lets tests name files that are absent or lie in
  // a folder that does not exist.
  std::string In(const char* name) const { return (folder.path() + QChar(u'/') + QLatin1String(name)).toStdString(); }
  // A saved arbo with scenes MENU (start) and JEU, and a variable.
  std::string SavedArbo(const char* name) {
    // A separate arbo, so that preparing a file neither touches the one in the editor nor marks it
    // as changed.
    Arbo saved;
    saved.AppendScene(std::make_unique<Scene>("MENU"));
    saved.AppendScene(std::make_unique<Scene>("JEU"));
    saved.startScene = saved.scenes[0].get();
    AddJump(saved.scenes[0]->init, ActionKind::Goto, "JEU");
    AddJump(saved.scenes[1]->init, ActionKind::Goto, "MENU");
    saved.AddVariable("N", "1");
    const std::string path = In(name);
    SaveArbo(saved, path);
    return path;
  }
  // Changing the tab bar's index emits its signal just as a click does, so the page switch really
  // runs. Qt emits nothing when the index is already 1.
  void ShowScriptPage() { Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1); }
  QTemporaryDir folder;
};

TEST_F(MenuTest, ThePageRoundTripWritesAndReadsTheScript) {
  AddScene("MENU");
  AddScene("JEU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "JEU");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  ShowScriptPage();
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 1);
  QStringList written;
  // The script lines are windows-1252 bytes; they are converted to Unicode one by one before being
  // compared with the text on the page.
  for (const ShortString& line : WriteScript(arbo)) written << QStringFrom1252(line);
  EXPECT_EQ(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText(), written.join(QChar(u'\n')));
  // A hand edit is read back when the page is left.
  Find<ScriptEditor>(*form, "scriptMemo")
      ->setPlainText(
          Find<ScriptEditor>(*form, "scriptMemo")->toPlainText().replace(QStringLiteral("JEU"), QStringLiteral("FIN")));
  // The replacement renamed both the scene's heading and the jump to it, so the script still holds
  // together and JEU is gone from the arbo, not merely joined by FIN.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "FIN"}));
  EXPECT_EQ(arbo.FindScene("JEU"), nullptr);
}

// Keywords are coloured outside the parentheses only: not in titre.bmp; "et" is one.
TEST_F(MenuTest, TheScriptPageColoursKeywordsNotFileNames) {
  // A standalone editor is enough, since the colouring belongs to ScriptEditor and needs no window
  // or arbo.
  ScriptEditor memo;
  memo.setPlainText(QStringLiteral("si Every(64) et (X>3) BMP(0,0,titre.bmp,0)"));
  const QTextBlock block = memo.document()->firstBlock();
  const QString text = block.text();
  // Tells whether the first occurrence of a word is bold, judging by its first character. The
  // search respects case, so "BMP" finds the command and "bmp" the end of titre.bmp.
  const auto bold = [&](const QString& word, int from = 0) {
    const int at = static_cast<int>(text.indexOf(word, from));
    // Each range covers start up to, but not including, start + length. For "et", at index 13, the
    // range has to begin at 13 or before and end after it.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      if (range.start <= at && at < range.start + range.length) return range.format.fontWeight() == QFont::Bold;
    }
    // No format range covers the word, so it is shown in the plain font.
    return false;
  };
  EXPECT_TRUE(bold(QStringLiteral("si")));
  EXPECT_TRUE(bold(QStringLiteral("Every")));
  EXPECT_TRUE(bold(QStringLiteral("et")));
  EXPECT_TRUE(bold(QStringLiteral("BMP")));
  EXPECT_FALSE(bold(QStringLiteral("bmp")));
  EXPECT_FALSE(bold(QStringLiteral("titre")));
}

// Leaving the page with an unreadable line takes two steps: a question first, then, if the user
// goes on, the reading itself with its report. Yes means stay and mend the line; No means leave
// and lose it.
TEST_F(MenuTest, AnUnknownConditionInTheScriptIsReportedAndItsLineDropped) {
  AddScene("MENU");
  ShowScriptPage();
  Find<ScriptEditor>(*form, "scriptMemo")->appendPlainText(QStringLiteral("si Clik Nop()"));
  // The line is marked and the author asked first: staying keeps the page and the text.
  boxes.answers = {BoxAnswer::Yes};
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::YesNo);
  // Staying has to put the tab bar back too. MarkedLines counts from 1, so the line added last has
  // the number blockCount() gives.
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 1);
  EXPECT_EQ(Find<QTabBar>(*form, "pageTabs")->currentIndex(), 1);
  // The line added last.
  EXPECT_EQ(
      Find<ScriptEditor>(*form, "scriptMemo")->MarkedLines(),
      (std::vector<std::size_t>{static_cast<std::size_t>(Find<ScriptEditor>(*form, "scriptMemo")->blockCount())}));
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::No};
  // This second attempt works because the tab bar went back to 1; had it stayed on 0, setting 0
  // again would emit nothing and the page would not be left.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  // The question comes first, then the report from reading the line.
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text.rfind("Condition inconnue:", 0), 0u);
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0);
}

TEST_F(MenuTest, SaveVerifyAndRunOnTheScriptPageOnlyReturnToTheArboPage) {
  AddScene("MENU");
  // On the Script page these three commands only bring back the Arbo page, and have to be given
  // again there to do their work. ShowScriptPage is repeated because each command leaves the page.
  for (void (MainWindow::*command)() : {&MainWindow::SaveCurrentArbo, &MainWindow::VerifyArbo, &MainWindow::RunArbo}) {
    ShowScriptPage();
    (form.get()->*command)();
    EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0);
  }
  // The added scene is unsaved, yet no save dialog, run or message appears.
  EXPECT_TRUE(files.asked.empty());
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MenuTest, SaveWritesThroughTheDialogAndOpenReadsItBack) {
  AddScene("MENU");
  // Path the save dialog will return; it has to be queued before the command, which opens the
  // dialog itself.
  files.answers = {In("une.arb")};
  form->SaveCurrentArbo();
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].filter, "Script d'arbo|*.arb");
  EXPECT_EQ(files.asked[0].initialPath, "Untitled.Arb");
  EXPECT_EQ(files.asked[0].defaultExtension, "arb");
  EXPECT_TRUE(std::filesystem::exists(In("une.arb")));
  EXPECT_EQ(arbo.fileName.Str(), In("une.arb"));
  EXPECT_FALSE(form->HasUnsavedChanges());

  const std::string other = SavedArbo("DEUX.ARB");
  files.answers = {other};
  form->OpenArbo();
  // The open dialog starts from the arbo's current file, here the one just saved.
  EXPECT_EQ(files.asked[1].initialPath, In("une.arb"));
  EXPECT_EQ(arbo.fileName.Str(), other);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "JEU"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "variableList")), (Strings{"N=1"}));
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentIndex(), 0);
  EXPECT_FALSE(form->HasUnsavedChanges());
  EXPECT_TRUE(boxes.shown.empty());  // nothing was unsaved: no question

  // Cancel in the dialogs changes nothing.
  form->SaveCurrentArbo();
  form->OpenArbo();
  EXPECT_EQ(arbo.fileName.Str(), other);
}

TEST_F(MenuTest, TheFileGivenAtStartIsOpened) {
  const std::string path = SavedArbo("depart.arb");
  form->OpenAtStart(path);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "JEU"}));
  EXPECT_EQ(arbo.fileName.Str(), path);
  EXPECT_FALSE(form->HasUnsavedChanges());
  // The error is passed on to the caller, which has to catch it.
  EXPECT_THROW(form->OpenAtStart(In("absent.arb")), ArboError);
}

TEST_F(MenuTest, OpeningOnTheScriptPageFillsTheTextOnly) {
  AddScene("A");
  files.answers = {In("a.arb")};
  form->SaveCurrentArbo();
  ShowScriptPage();
  files.answers = {SavedArbo("b.arb")};
  form->OpenArbo();
  // Opening here replaces the text, while the arbo in memory and its lists stay those of the
  // earlier file until the page is left.
  EXPECT_NE(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText().indexOf(QStringLiteral("JEU")), -1);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"A"}));
  EXPECT_NE(arbo.FindScene("A"), nullptr);
  EXPECT_FALSE(form->HasUnsavedChanges());
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU", "JEU"}));
  // Reading back the text just as it was opened is no change, although the arbo in memory has been
  // replaced by other scenes.
  EXPECT_FALSE(form->HasUnsavedChanges());
}

TEST_F(MenuTest, AFileThatCannotBeReadLeavesTheArbo) {
  AddScene("A");
  files.answers = {In("a.arb")};
  form->SaveCurrentArbo();
  // A folder named like an arbo exists but cannot be read as a file, which makes the opening fail
  // after the dialog has accepted the name.
  std::filesystem::create_directory(In("dossier.arb"));
  files.answers = {In("dossier.arb")};
  EXPECT_THROW(form->OpenArbo(), ArboError);  // shown at the event boundary
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"A"}));
}

TEST_F(MenuTest, NewAsksThenEmptiesTheArboAndKeepsTheSettings) {
  AddScene("A");
  arbo.width = 800;
  arbo.title = "Demo";
  files.answers = {In("a.arb")};
  form->SaveCurrentArbo();
  // The arbo has just been saved, so Nouveau asks its own question and not the one about unsaved
  // changes.
  boxes.answers = {BoxAnswer::No};
  form->NewArbo();
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(boxes.shown.back().text, kNewQuestion);
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::YesNo);
  boxes.answers = {BoxAnswer::Yes};
  form->NewArbo();
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_TRUE(Find<QGroupBox>(*form, "sceneBox")->isHidden());
  // Nouveau drops the scenes but keeps the width and the title set before.
  EXPECT_EQ(arbo.width, 800);
  EXPECT_EQ(arbo.title, "Demo");
  // A new arbo beside the old one: saving it asks for a name, never empties a.arb.
  EXPECT_EQ(arbo.fileName.Str(), In("Untitled.Arb"));

  // On the script page the text empties and leaving it gives an empty arbo.
  AddScene("B");
  files.answers = {In("b.arb")};
  form->SaveCurrentArbo();
  ShowScriptPage();
  boxes.answers = {BoxAnswer::Yes};
  form->NewArbo();
  EXPECT_TRUE(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText().isEmpty());
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 1);
  // The page showed empty text, and reading that back must give an arbo without scenes, not bring
  // back scene B.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  EXPECT_TRUE(arbo.scenes.empty());
}

TEST_F(MenuTest, UnsavedWorkIsNotDroppedWithoutAsking) {
  // The answer goes to the unsaved-changes question, and saveAs, when set, is the file name given
  // to the save dialog. goesOn tells whether the other arbo ends up open, saved whether gardee.arb
  // was written.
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
    // Clears what an earlier round may have written, so that the check at the end speaks for this
    // round alone. Removing an absent file is no error.
    std::filesystem::remove(In("gardee.arb"));
    // Starts each round from a fresh arbo; without it TRAVAIL would be added to whatever the round
    // before had opened.
    form->StartUp();
    AddScene("TRAVAIL");
    boxes.shown.clear();
    files.answers.clear();
    // The save dialog comes before the open dialog, so its answer is queued first.
    if (c.saveAs) files.answers.push_back(In(c.saveAs->c_str()));
    files.answers.push_back(SavedArbo("autre.arb"));
    boxes.answers = {c.answer};
    form->OpenArbo();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].text, kUnsavedQuestion);
    EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::YesNoCancel);
    // MENU exists in autre.arb and not in the work being edited, so finding it shows that the
    // opening went through.
    EXPECT_EQ(arbo.FindScene("MENU") != nullptr, c.goesOn) << static_cast<int>(c.answer);
    EXPECT_EQ(std::filesystem::exists(In("gardee.arb")), c.saved);
  }
}

TEST_F(MenuTest, AFailedSaveIsReportedAndStopsTheQuit) {
  form->show();
  AddScene("A");
  // The folder is absent, so the save asked for by Yes cannot succeed. The question and then an
  // error box appear, and the quit is abandoned: the window stays, with its scene still marked as
  // unsaved.
  files.answers = {In("absent/dossier/a.arb")};
  boxes.answers = {BoxAnswer::Yes};
  form->Quit();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[1].isErrorBox);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_TRUE(form->HasUnsavedChanges());
}

// Enter on a question that destroys keeps what it would destroy.
TEST_F(MenuTest, DestructiveQuestionsDefaultToTheSafeAnswer) {
  form->show();
  AddScene("A");
  queries.answers = {std::string("N=1")};
  form->AddVariable();
  Find<QListWidget>(*form, "variableList")->setCurrentRow(0);
  // Saved first so that Nouveau and Quitter ask their own questions; the unsaved-changes question
  // would otherwise come instead.
  files.answers = {In("sur.arb")};
  form->SaveCurrentArbo();
  struct Case {
    void (MainWindow::*command)();
    BoxAnswer safe;
  };
  for (const Case& c :
       {Case{&MainWindow::NewArbo, BoxAnswer::No}, Case{&MainWindow::Quit, BoxAnswer::No},
        Case{&MainWindow::RemoveScene, BoxAnswer::Cancel}, Case{&MainWindow::RemoveVariable, BoxAnswer::Cancel}}) {
    boxes.shown.clear();
    // Giving the safe answer each time keeps the scene, the variable and the window, so one
    // preparation serves all four commands. If one of them destroyed something, the counts after
    // the loop would show it.
    boxes.answers = {c.safe};
    (form.get()->*c.command)();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].safeAnswer, c.safe) << boxes.shown[0].text;
  }
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.variables.size(), 1u);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(MenuTest, QuittingAndNewAskOneQuestionEach) {
  form->show();
  // To this question No means stay. To the unsaved-changes question further down, No means go on
  // without saving, so the same answer has the opposite effect.
  boxes.answers = {BoxAnswer::No};
  form->Quit();
  EXPECT_EQ(boxes.Texts(), (Strings{"Voulez-vous quitter Selvarune ?"}));
  EXPECT_TRUE(form->isVisible());

  // Unsaved changes: their question alone, for Quitter and Nouveau.
  AddScene("A");
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::Cancel};
  form->Quit();
  boxes.answers = {BoxAnswer::Cancel};
  form->NewArbo();
  EXPECT_EQ(boxes.Texts(), (Strings{kUnsavedQuestion, kUnsavedQuestion}));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(arbo.scenes.size(), 1u);

  // Closing the window asks too; No lets it close.
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::Cancel};
  // close() returns false when the window refuses to close, as it does after Cancel.
  EXPECT_FALSE(form->close());
  boxes.answers = {BoxAnswer::No};
  EXPECT_TRUE(form->close());
  EXPECT_EQ(boxes.Texts(), (Strings{kUnsavedQuestion, kUnsavedQuestion}));

  // Closing with No did not save anything, so the changes still count as unsaved when the window
  // is shown again, and Quitter asks about them. This time the arbo is emptied too.
  form->show();
  boxes.shown.clear();
  boxes.answers = {BoxAnswer::No};
  form->Quit();
  EXPECT_EQ(boxes.Texts(), (Strings{kUnsavedQuestion}));
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(arbo.scenes.empty());
}

TEST_F(MenuTest, VerifyReportsThroughTheCheckAndRunNeedsAStartScene) {
  form->RunArbo();
  // Without a start scene nothing is launched, and the user is told why instead of seeing no
  // effect.
  EXPECT_EQ(runs, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);  // says why
  EXPECT_EQ(boxes.shown[0].text.rfind("Aucune sc\xE8ne de d\xE9part", 0), 0u);
  // Nothing found is said too.
  boxes.shown.clear();
  form->VerifyArbo();
  EXPECT_EQ(boxes.Texts(), (Strings{"Aucune anomalie trouv\xE9"
                                    "e"}));
  EXPECT_NE(Text(Find<QLabel>(*form, "helpLine"))
                .find("Aucune anomalie trouv\xE9"
                      "e"),
            std::string::npos);
  boxes.shown.clear();
  AddScene("A");
  AddScene("B");
  // Only B is reported: no jump leads to either scene, but A is where the run starts. The help
  // line then says the check is finished, not that nothing was found.
  form->VerifyArbo();
  EXPECT_EQ(boxes.Texts(), (Strings{"B\nSc\xE8ne isol\xE9"
                                    "e (jamais solicit\xE9"
                                    "e)"}));
  EXPECT_EQ(Text(Find<QLabel>(*form, "helpLine")),
            "V\xE9rification de l'int\xE9grit\xE9 termin\xE9"
            "e");
  form->RunArbo();
  // An isolated scene does not hold back a run; a start scene is enough.
  EXPECT_EQ(runs, 1);
}

TEST_F(MenuTest, ShortcutsReachTheirCommands) {
  form->show();
  // Qt delivers shortcuts only to the active window, so the keys must wait until the window system
  // has made this one active.
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  AddScene("A");
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_EQ(runs, 1);
  QTest::keyClick(form.get(), Qt::Key_F1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text.rfind("Les variables internes WAVDRV", 0), 0u);
  // No answer is queued, so the save dialog is cancelled and scene A stays unsaved. That is why
  // Ctrl+O below asks its question.
  QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(files.asked.size(), 1u);
  boxes.answers = {BoxAnswer::No};  // drop the unsaved scene
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  // The F1 tip is the first box and is still counted, so the question is the second.
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, kUnsavedQuestion);
  EXPECT_EQ(files.asked.size(), 2u);
  // The save dialog would have "arb" here, so the empty extension tells the two apart.
  EXPECT_EQ(files.asked[1].defaultExtension, "");  // the open dialog
}

TEST_F(MenuTest, TipsComeInTheirOrder) {
  // There are seven tips, so the eighth call has to come round to the first again.
  for (int k = 0; k < 8; ++k) form->ShowTip();
  ASSERT_EQ(boxes.shown.size(), 8u);
  const char* const starts[] = {
      "Les variables internes WAVDRV", "La variables interne WINVER",  "COLORDEPTH est",
      "FIRSTPARAM et SECONDPARAM",     "L'installation automatique",   "Les variables ou formules",
      "Les scenes ERR_RES1",           "Les variables internes WAVDRV"};
  for (int k = 0; k < 8; ++k) {
    // rfind with position 0 can match only at the very start, so it serves as a test for how the
    // text begins.
    EXPECT_EQ(boxes.shown[k].text.rfind(starts[k], 0), 0u) << k;
    EXPECT_EQ(boxes.shown[k].buttons, BoxButtons::Ok);
    EXPECT_EQ(boxes.shown[k].icon, BoxIcon::Information);
  }
  EXPECT_EQ(boxes.shown[6].text,
            "Les scenes ERR_RES1, ERR_RES2 et ERR_RES3 sont appel\xE9"
            "es si\nla r\xE9solution est inf\xE9rieure "
            "\xE0 celle n\xE9"
            "cessaire, respectivement\nsi l'application tourne en 16, 256 ou 65536 couleurs.");
}

TEST_F(MenuTest, SettingsChangedOnTheScriptPageGiveWayToItsDefArboLine) {
  AddScene("A");
  ShowScriptPage();
  // Fill comes first so that the other fields hold the arbo's present settings and Apply changes
  // nothing but the width.
  run_settings_dialog.Fill(arbo);
  run_settings_dialog.widthField_->setText(QStringLiteral("800"));
  run_settings_dialog.Apply(arbo);
  EXPECT_EQ(arbo.width, 800);
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  // The text was written before the dialog changed the width, so its DefArbo line still says 640.
  // Reading the page back takes the settings from that line, and 800 is lost.
  EXPECT_EQ(arbo.width, 640);
}

// What the script page shows, read back when the page is left, is the arbo it
// showed, and is written again as the same lines (no-break spaces included).
TEST_F(MenuTest, RandomArbosComeBackEqualThroughTheScriptPage) {
  for (const std::string& face : RandomArbo::Faces()) fonts.faces.insert(face);
  // Seeds are fixed, so a failure can be repeated from the number in its message.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    RandomArbo random(seed);
    Arbo saved;
    random.Fill(saved);
    const std::vector<ShortString> script = WriteScript(saved);
    // Each round ended on the Arbo page, so this switch does take place. It fills the page with
    // the previous round's arbo, which the new script then replaces.
    ShowScriptPage();
    QStringList text;
    for (const ShortString& line : script) text << QStringFrom1252(line);
    Find<ScriptEditor>(*form, "scriptMemo")->setPlainText(text.join(QChar(u'\n')));
    Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
    // If the script were refused, the page would stay and arbo would still be the previous
    // round's; stopping here keeps the comparison below from misleading.
    ASSERT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0) << "seed " << seed;
    ASSERT_EQ(Describe(arbo), Describe(saved)) << "seed " << seed;
    // Comparing the lines as well as the contents also covers the writer: the same arbo must give
    // the same script each time.
    ASSERT_EQ(WriteScript(arbo), script) << "seed " << seed;
  }
}

// A line whose text no quoting can carry keeps the page, its text as typed,
// until it is mended; a save asked meanwhile does not happen.
TEST_F(MenuTest, TheScriptPageRefusesATextNoSaveCanCarry) {
  AddScene("MENU");
  ShowScriptPage();
  // The text son'"(1.wav holds both kinds of quote, so neither can enclose it, and its open
  // parenthesis is not closed, so it cannot stand bare either.
  const QString typed =
      Find<ScriptEditor>(*form, "scriptMemo")->toPlainText() + QStringLiteral("\nInit:\nWAV(son'\"(1.wav");
  Find<ScriptEditor>(*form, "scriptMemo")->setPlainText(typed);
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
  // The message begins with the scene and the list the line belongs to, then quotes the text, so
  // the user can find it.
  EXPECT_EQ(boxes.shown[0].text.rfind("MENU - Init\nTexte impossible \xE0 enregistrer : son'\"(1.wav\n", 0), 0u)
      << boxes.shown[0].text;
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 1);
  EXPECT_EQ(Find<QTabBar>(*form, "pageTabs")->currentIndex(), 1);
  EXPECT_EQ(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText(), typed);

  boxes.shown.clear();
  // Yes asks for a save, which first needs the page to be read. The refusal stops it there, before
  // jamais.arb is written.
  boxes.answers = {BoxAnswer::Yes};  // save before opening another arbo
  files.answers = {In("jamais.arb")};
  form->OpenArbo();
  EXPECT_FALSE(std::filesystem::exists(In("jamais.arb")));
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 1);

  boxes.shown.clear();
  // The added parenthesis closes the one inside the file name, not WAV's own. The text becomes
  // son'"(1.wav), which is balanced and can be written bare despite its quotes.
  Find<ScriptEditor>(*form, "scriptMemo")->setPlainText(typed + QStringLiteral(")"));
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
  EXPECT_EQ(Find<QStackedWidget>(*form, "pages")->currentIndex(), 0);
  ASSERT_EQ(arbo.scenes[0]->init.size(), 1u);
  EXPECT_EQ(arbo.scenes[0]->init[0]->text, "son'\"(1.wav)");
  // Written again, the line gains WAV's closing parenthesis and the 0 that was not typed.
  EXPECT_EQ(WriteScript(arbo).back(), "WAV(son'\"(1.wav),0)");
}

// A title no quoting can carry is refused on OK and the dialog shows again;
// one that needs quotes is taken.
TEST_F(MenuTest, TheRunSettingsRefuseATitleNoSaveCanCarry) {
  AddScene("MENU");
  // Runs the steps each time the dialog shows, n counting from 1. It is set up beforehand because
  // EditRunSettings does not return until the dialog is accepted.
  OnEachShow steps(run_settings_dialog, [this](int n) {
    if (n == 1) {
      run_settings_dialog.titleField_->setText(QStringLiteral("L'\"arbo\", enfin"));
    } else {
      // The refused title is still in the field, so the user can mend it instead of typing it
      // again.
      EXPECT_EQ(Text(run_settings_dialog.titleField_), "L'\"arbo\", enfin");
      run_settings_dialog.titleField_->setText(QStringLiteral("L'arbo, enfin"));
    }
    run_settings_dialog.okButton_->click();
  });
  form->EditRunSettings();
  EXPECT_EQ(steps.Shows(), 2);
  EXPECT_EQ(boxes.Texts(), (Strings{"Titre impossible \xE0 enregistrer : L'\"arbo\", enfin\nIl contient ' et \" avec "
                                    "une virgule, une parenth\xE8se ou un espace au bord ; retirez l'un des deux "
                                    "guillemets."}));
  EXPECT_EQ(arbo.title, "L'arbo, enfin");
  // The comma means the title has to be quoted, and as it holds only an apostrophe, double quotes
  // can enclose it.
  EXPECT_EQ(WriteScript(arbo).front(), "DefArbo(640,480,MENU,\"L'arbo, enfin\",5)");
}

}  // namespace
}  // namespace selvarune::testing
