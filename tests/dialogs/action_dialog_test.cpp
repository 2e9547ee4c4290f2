/*
 * Drives the action dialog with simulated clicks, keys and field edits, and checks the entry it
 * returns through the one-line text written for it. The dialog under test works with fakes for
 * message boxes, files, fonts and cursors, which record what it asked and supply the answers a
 * test has set. A modal choice returns only once the dialog closes, so the steps to run inside it
 * are registered before the choice is started. Page, fields and font outlast a showing, so within
 * one test later steps build on earlier ones, while the fixture gives each test a new dialog.
 */
#include "dialogs/action_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "dialogs/dialog_test_support.h"
#include "dialogs/font_chooser.h"
#include "dialogs/radio_group.h"
#include "dialogs/tab_row.h"
#include "dialogs/zone_picker.h"
#include "model/cursor_table.h"
#include "model/entry_lines.h"
#include "platform/qt/qt_windows1252.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_platform.h"
#include "support/fake_run_services.h"
#include "support/qt_each_show.h"

namespace selvarune {
namespace {

using testing::WhenShown;

// Records the font the dialog offers at each opening and gives back `answer`, which is not used up
// by a call. While `answer` is empty the chooser behaves as if cancelled.
class FakeFontChooser : public FontChooser {
 public:
  std::optional<Font> Choose(const Font& current) override {
    offered.push_back(current);
    return answer;
  }
  std::vector<Font> offered;
  std::optional<Font> answer;
};

// Selects the row by its exact text, so the tests don't depend on sort order. The assertion keeps
// `found[0]` from being read when the name is absent; being in a helper, it ends only this
// function and the calling test goes on, already marked as failed.
void SelectRow(QListWidget* list, const char* utf8) {
  const auto found = list->findItems(QString::fromUtf8(utf8), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << utf8;
  list->setCurrentItem(found[0]);
}

// Bases are constructed before members, so the application comes up ahead of `picker` and `form`,
// which are widgets and need it.
class ActionDialogTest : public ::testing::Test, public testing::WithApplication {
 protected:
  ActionDialogTest() {
    // The order of these two scenes matters: MENU, the first, is the name the jump pages select by
    // default, and tests that want a visible change pick JEU.
    arbo.AppendScene(std::make_unique<Scene>("MENU"));
    arbo.AppendScene(std::make_unique<Scene>("JEU"));
    picker.SetBackground(Bitmap(320, 200, 0xFF336699u));
  }

  // ChooseAction on `page`; `step` runs while the dialog shows, then OK is pressed.
  std::unique_ptr<ActionEntry> Choose(int page, std::function<void()> step = {}, const Arbo* from = nullptr) {
    // Registered first because ChooseAction below doesn't return until the dialog closes. A
    // negative `page` skips the tab click and stays on whatever page the dialog has, which is how
    // a test sees the starting page or the one left by an earlier showing.
    WhenShown([this, page, step] {
      if (page >= 0) {
        form.pageTabs_->setCurrentIndex(page);  // scrolls the tab row to it
        // A real click on top of setCurrentIndex, because the test also wants the highlight, which
        // is off until a tab has been picked. The click point comes from tabRect, so the tab must
        // already be scrolled into view.
        QTest::mouseClick(form.pageTabs_, Qt::LeftButton, {}, form.pageTabs_->tabRect(page).center());
        EXPECT_EQ(form.PageIndex(), page);
        EXPECT_TRUE(form.pageTabs_->Highlighted());
      }
      // An empty std::function throws when called, hence the test. OK comes last so that it takes
      // the fields as the step left them.
      if (step) step();
      form.okButton_->click();
    });
    // A default argument can't name the member `arbo`, so null stands for it.
    return form.ChooseAction(from != nullptr ? *from : arbo);
  }
  // The text is in windows-1252, so expected lines spell accents as bytes such as \xE9. A missing
  // entry becomes "(none)", which makes a comparison fail with a readable message instead of
  // dereferencing null.
  std::string Line(const std::unique_ptr<ActionEntry>& entry) {
    return entry ? EntryLine(*entry).Str() : std::string("(none)");
  }

  // Order of declaration counts from here on: `picker` and `form` are built from the fakes above
  // them, and `form` also takes the address of `picker`. Members are destroyed in reverse, so the
  // dialog goes before what it was given.
  Arbo arbo;
  testing::FakeMessageBoxes boxes;
  testing::FakeFileDialogs fileDialogs;
  testing::FakeImageFiles images;
  testing::FakePaths paths;
  FakeFontChooser fonts;
  CursorTable cursorTable;
  testing::FakeCursors cursors;
  ZonePicker picker{PickerServices{images, fileDialogs, boxes, paths}};
  ActionDialog form{ActionDialogServices{boxes, fileDialogs, images, paths, fonts, cursorTable, cursors, &picker}};
};

// Characters windows-1252 lacks are refused as typed or pasted, and named;
// the rest of the text stays.
TEST_F(ActionDialogTest, FieldsRefuseCharactersTheArboCannotHold) {
  for (QLineEdit* field : {form.messageField_, form.bmpFileField_}) {
    field->setText(QStringLiteral("Bravo "));
    field->end(false);
    // Key code 0 with a text attached: the field has only the character to go by, as with a key
    // that has no code of its own.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u2713"));
    QApplication::sendEvent(field, &typed);
    // Of the three characters only é exists in windows-1252. It is kept, and the other two are
    // named together in a single message.
    field->insert(QString::fromUtf8("\u00e9\u65e5\u672c"));  // as a paste gives it
    EXPECT_EQ(field->text(), QString::fromUtf8("Bravo \u00e9"));
  }
  // Two fields with two refusals each, one for the typed character and one for the inserted text.
  // Boxes 0 and 1 belong to the first field and show the singular and plural wording.
  ASSERT_EQ(boxes.shown.size(), 4u);
  EXPECT_NE(boxes.shown[0].text.find("refus\xE9 : U+2713"), std::string::npos) << boxes.shown[0].text;
  EXPECT_NE(boxes.shown[1].text.find("refus\xE9s : U+65E5, U+672C"), std::string::npos) << boxes.shown[1].text;
}

// The sixteen tabs fit the row, none hidden behind the scroll buttons, and
// Ctrl+Tab, Ctrl+PgDn and their reverse step through them.
TEST_F(ActionDialogTest, EveryTabFitsTheRowAndTheKeysStepThroughThem) {
  WhenShown([this] {
    const int last = form.pageTabs_->count() - 1;
    EXPECT_EQ(last, 15);
    EXPECT_GE(form.pageTabs_->tabRect(0).left(), 0);
    EXPECT_LE(form.pageTabs_->tabRect(last).right(), form.pageTabs_->width());
    // The start page isn't assumed: the expected pages are counted from it modulo 16, so that
    // stepping past the last tab comes round to the first.
    const int first = form.PageIndex();
    QTest::keyClick(&form, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.PageIndex(), (first + 1) % 16);
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form.PageIndex(), (first + 2) % 16);
    QTest::keyClick(&form, Qt::Key_PageUp, Qt::ControlModifier);
    // Qt reports Shift+Tab as Key_Backtab, so the reverse step has to be sent as that key and not
    // as Key_Tab with Shift.
    QTest::keyClick(&form, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.PageIndex(), first);
    form.cancelButton_->click();
  });
  // The dialog is cancelled from the callback, so the result is of no interest here.
  form.ChooseAction(arbo);
}

// The Tab key goes from the tabs through the page's fields before OK and Annuler.
TEST_F(ActionDialogTest, TheTabKeyReachesThePageBeforeTheButtons) {
  std::vector<QWidget*> chain;
  // Qt's focus chain is a ring, so the walk ends when it comes back to the tabs it started from.
  for (QWidget* each = form.pageTabs_->nextInFocusChain(); each != form.pageTabs_; each = each->nextInFocusChain()) {
    chain.push_back(each);
  }
  // A widget that isn't in the chain gets the position chain.size(), past all others. A missing
  // field therefore fails the comparison with OK, and a missing OK fails the one with Annuler.
  const auto at = [&chain](QWidget* widget) { return std::find(chain.begin(), chain.end(), widget) - chain.begin(); };
  for (QWidget* field : std::initializer_list<QWidget*>{form.exitCodeField_, form.bmpFileField_, form.messageField_,
                                                        form.routineCommandField_, form.trackField_}) {
    EXPECT_LT(at(field), at(form.okButton_)) << field->objectName().toStdString();
  }
  EXPECT_LT(at(form.okButton_), at(form.cancelButton_));
}

TEST_F(ActionDialogTest, FirstUseShowsTheRoutinePageAndGivesFlush) {
  // Page -1 clicks no tab, so the page, the highlight and the scroll position are the dialog's
  // own.
  auto entry = Choose(-1, [this] {
    EXPECT_EQ(form.PageIndex(), static_cast<int>(ActionKind::Routine));
    EXPECT_FALSE(form.pageTabs_->Highlighted());
    // The row starts with a whole tab: at most the style's narrow mark of the
    // tabs scrolled away comes before it, no cut caption.
    int firstWhole = -1;
    // Tabs scrolled off to the left have a negative left edge; the first one at 0 or more is the
    // first shown whole. If none is found, -1 remains and the check below fails.
    for (int tab = 0; tab < form.pageTabs_->count() && firstWhole < 0; ++tab) {
      if (form.pageTabs_->tabRect(tab).left() >= 0) firstWhole = form.pageTabs_->tabRect(tab).left();
    }
    EXPECT_GE(firstWhole, 0);
    EXPECT_LE(firstWhole, 10);
    const QRect routine = form.pageTabs_->tabRect(form.PageIndex());
    EXPECT_GE(routine.left(), 0);
    EXPECT_LT(routine.right(), form.pageTabs_->width());
    testing::Screenshot(form, "action_first_use");
  });
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, ActionKind::Routine);
  EXPECT_EQ(entry->text, "Flush");
  EXPECT_EQ(entry->condition, nullptr);
}

TEST_F(ActionDialogTest, EachPageWithItsInitialContents) {
  // An ActionKind converted to int is also the index of its page, and both this table and the page
  // checks rely on that.
  const std::vector<std::pair<ActionKind, const char*>> pages = {
      {ActionKind::Nop, "Nop()"},
      {ActionKind::End, "End(0)"},
      {ActionKind::Goto, "Goto(MENU,)"},
      {ActionKind::Call, "Call(MENU,,0,0,0,0)"},
      {ActionKind::Return, "Return()"},
      {ActionKind::Curseur, "Curseur(0)"},
      {ActionKind::ReDefVar, "ReDefVar()"},
      {ActionKind::BMP, "BMP(0,0,,16384)"},
      {ActionKind::WAV, "WAV(,0)"},
      {ActionKind::MID, "MID(,0)"},
      {ActionKind::ANIM, "ANIM(0,0,0,)"},
      {ActionKind::Exec, "Exec(write.exe,0)"},
      {ActionKind::Text, "Text(40,50,Selvarune,System,-13,10,0,0)"},
      {ActionKind::Routine, "Routine(Flush)"},
      {ActionKind::CD, "CD(1,0)"},
      {ActionKind::Print, "Print(0)"}};
  ASSERT_EQ(form.pageTabs_->count(), 16);
  EXPECT_EQ(form.pageTabs_->tabText(6).toStdString(), "Variable");
  for (const auto& [kind, line] : pages) {
    const int page = static_cast<int>(kind);
    auto entry = Choose(page, [&, page = page] { testing::Screenshot(form, "action_page_" + std::to_string(page)); });
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, kind);
    EXPECT_EQ(Line(entry), line);
    // Only the Text entry carries a font; a kind that gained or lost one would not show up in the
    // kind check alone.
    EXPECT_EQ(entry->font != nullptr, kind == ActionKind::Text);
  }
  // Pages left with empty file names or texts are accepted without a message.
  EXPECT_TRUE(boxes.shown.empty());
}

// The cases run in order on one dialog and only set what changes. The second BMP case still has
// FOND.BMP at 10,20 from the first, and the last Print case still has the full page box checked.
TEST_F(ActionDialogTest, EachPageFillsItsFields) {
  struct Case {
    ActionKind kind;
    std::function<void(ActionDialog&)> fill;
    const char* line;
  };
  // Numbers are packed or cut to fit. End keeps 16 bits: 70000 - 65536 = 4464. BMP adds
  // appearance, 256 times disappearance, 16384 for refresh and 32768 for ignoring the palette,
  // read as signed 16 bits: 4 + 512 + 16384 + 32768 = 49668, less 65536 is -15868. With both boxes
  // off, 15 + 13 * 256 = 3343. For WAV, blocking counts 1 and looping 2; for Print, landscape
  // counts 1 and full page 2. A field that holds no number, such as "abc", gives 0.
  const std::vector<Case> cases = {
      {ActionKind::End, [](ActionDialog& f) { f.exitCodeField_->setText("70000"); }, "End(4464)"},
      {ActionKind::Goto,
       [](ActionDialog& f) {
         SelectRow(f.gotoSceneList_, "JEU");
         f.gotoResetTimerBox_->setChecked(true);
       },
       "Goto(JEU,Reset)"},
      {ActionKind::Call,
       [](ActionDialog& f) {
         SelectRow(f.callSceneList_, "JEU");
         f.callX1Field_->setText("1");
         f.callY1Field_->setText("2");
         f.callX2Field_->setText("-3");
         f.callY2Field_->setText("abc");
       },
       "Call(JEU,,1,2,-3,0)"},
      {ActionKind::Curseur, [](ActionDialog& f) { SelectRow(f.cursorList_, "Argent"); }, "Curseur(47)"},
      {ActionKind::Curseur, [](ActionDialog& f) { SelectRow(f.cursorList_, "Télé"); }, "Curseur(19)"},
      {ActionKind::ReDefVar, [](ActionDialog& f) { f.assignmentField_->setText("toto$=bonjour"); },
       "ReDefVar(toto$=bonjour)"},
      {ActionKind::BMP,
       [](ActionDialog& f) {
         f.bmpFileField_->setText("FOND.BMP");
         f.bmpXField_->setText("10");
         f.bmpYField_->setText("20");
         f.appearanceList_->setCurrentRow(4);
         f.disappearanceList_->setCurrentRow(2);
         f.ignorePaletteBox_->setChecked(true);
       },
       "BMP(10,20,FOND.BMP,-15868)"},
      {ActionKind::BMP,
       [](ActionDialog& f) {
         f.appearanceList_->setCurrentRow(15);
         f.disappearanceList_->setCurrentRow(13);
         f.refreshBox_->setChecked(false);
         f.ignorePaletteBox_->setChecked(false);
       },
       "BMP(10,20,FOND.BMP,3343)"},
      {ActionKind::WAV,
       [](ActionDialog& f) {
         f.wavFileField_->setText("a.wav");
         f.wavBlockingBox_->setChecked(true);
         f.wavLoopingBox_->setChecked(true);
       },
       "WAV(a.wav,3)"},
      {ActionKind::MID,
       [](ActionDialog& f) {
         f.midFileField_->setText("m.mid");
         f.midLoopingBox_->setChecked(true);
       },
       "MID(m.mid,2)"},
      {ActionKind::ANIM,
       [](ActionDialog& f) {
         f.animFileField_->setText("v.avi");
         f.animXField_->setText("5");
         f.animYField_->setText("6");
         f.animBlockingBox_->setChecked(true);
       },
       "ANIM(5,6,1,v.avi)"},
      {ActionKind::Exec, [](ActionDialog& f) { f.showModeGroup_->Item(4)->click(); }, "Exec(write.exe,4)"},
      {ActionKind::Text, [](ActionDialog& f) { f.messageField_->setText(QString::fromUtf8("Été")); },
       "Text(40,50,\xC9t\xE9,System,-13,10,0,0)"},
      {ActionKind::Routine, [](ActionDialog& f) { f.routineCommandField_->setText("HideMemo"); }, "Routine(HideMemo)"},
      {ActionKind::CD,
       [](ActionDialog& f) {
         f.trackField_->setText("3");
         f.cdLoopingBox_->setChecked(true);
       },
       "CD(3,1)"},
      {ActionKind::Print,
       [](ActionDialog& f) {
         f.landscapeButton_->click();
         f.fullPageBox_->setChecked(true);
       },
       "Print(3)"},
      {ActionKind::Print, [](ActionDialog& f) { f.portraitButton_->click(); }, "Print(2)"},
  };
  for (const Case& c : cases) {
    auto entry = Choose(static_cast<int>(c.kind), [&] { c.fill(form); });
    EXPECT_EQ(Line(entry), c.line);
  }
}

// With no scene to jump to, the choice still yields an entry, but of kind Nop, after one
// information box. The text of the Goto page survives in it: the checked box gives "Reset", while
// Call has nothing to pass on.
TEST_F(ActionDialogTest, JumpWithoutScenesGivesANop) {
  Arbo empty;
  for (const ActionKind kind : {ActionKind::Goto, ActionKind::Call}) {
    // Cleared at each turn so that exactly one message is counted per choice.
    boxes.shown.clear();
    auto entry = Choose(
        static_cast<int>(kind), [this] { form.gotoResetTimerBox_->setChecked(true); }, &empty);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, ActionKind::Nop);
    EXPECT_EQ(entry->text, kind == ActionKind::Goto ? "Reset" : "");
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Aucune sc\xE8ne \xE0 brancher"});
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Information);
  }
  // The lists are refilled at each showing, with the first name selected.
  auto entry = Choose(static_cast<int>(ActionKind::Goto), [this] { EXPECT_EQ(form.gotoSceneList_->count(), 2); });
  EXPECT_EQ(entry->sceneName, "MENU");
}

// The steps form one session: values typed for one routine carry over to the next that uses them.
// Y = 12 entered for the media bar reappears in ShowMemo, and the width "x" turns into 0 there.
TEST_F(ActionDialogTest, RoutineBuilderRewritesTheCommand) {
  struct Step {
    std::function<void(ActionDialog&)> act;
    const char* command;
    // Which groups of controls the chosen routine leaves visible, since a routine shows only those
    // it has arguments for.
    bool type, coordinates, fileName, group;
  };
  const std::vector<Step> steps = {
      {[](ActionDialog& f) { f.routineGroup_->Item(1)->click(); }, "ShowMediaBar(Wav,0,0,250,30)", true, true, false,
       false},
      {[](ActionDialog& f) { f.mediaTypeGroup_->Item(3)->click(); }, "ShowMediaBar(CD,0,0,250,30)", true, true, false,
       false},
      {[](ActionDialog& f) { f.routineYField_->setText("12"); }, "ShowMediaBar(CD,0,12,250,30)", true, true, false,
       false},
      {[](ActionDialog& f) { f.routineGroup_->Item(2)->click(); }, "HideMediaBar(CD)", true, false, false, false},
      {[](ActionDialog& f) { f.mediaTypeGroup_->Item(1)->click(); }, "HideMediaBar(Midi)", true, false, false, false},
      {[](ActionDialog& f) { f.routineGroup_->Item(3)->click(); }, "ShowMemo(0,12,250,30,c:\\config.sys)", false, true,
       true, false},
      {[](ActionDialog& f) { f.routineWidthField_->setText("x"); }, "ShowMemo(0,12,0,30,c:\\config.sys)", false, true,
       true, false},
      {[](ActionDialog& f) { f.memoFileButton_->click(); }, "ShowMemo(0,12,0,30,/doc/LISEZMOI.TXT)", false, true, true,
       false},
      {[](ActionDialog& f) { f.routineGroup_->Item(4)->click(); }, "HideMemo", false, false, false, false},
      {[](ActionDialog& f) { f.routineGroup_->Item(5)->click(); }, "AutoInstall(Selvarune)", false, false, false, true},
      {[](ActionDialog& f) { f.groupNameField_->setText("Jeux"); }, "AutoInstall(Jeux)", false, false, false, true},
      {[](ActionDialog& f) { f.routineGroup_->Item(0)->click(); }, "Flush", false, false, false, false},
  };
  // One answer only: the first click on the file button gets it, and the second finds none left,
  // which counts as a cancelled choice.
  fileDialogs.answers = {"/doc/LISEZMOI.TXT"};
  auto entry = Choose(static_cast<int>(ActionKind::Routine), [&] {
    for (const Step& step : steps) {
      step.act(form);
      EXPECT_EQ(form.routineCommandField_->text().toStdString(), step.command);
      // isVisible is true only while the parents are shown as well, so these checks have to run
      // inside the showing and not after it.
      EXPECT_EQ(form.mediaTypeGroup_->isVisible(), step.type) << step.command;
      EXPECT_EQ(form.coordinatesBox_->isVisible(), step.coordinates) << step.command;
      EXPECT_EQ(form.memoFileButton_->isVisible(), step.fileName) << step.command;
      EXPECT_EQ(form.memoFileLabel_->isVisible(), step.fileName) << step.command;
      EXPECT_EQ(form.groupNameField_->isVisible(), step.group) << step.command;
      if (step.fileName) testing::Screenshot(form, "action_routine_memo");
      if (step.type && step.coordinates) testing::Screenshot(form, "action_routine_mediabar");
      if (step.group) testing::Screenshot(form, "action_routine_autoinstall");
    }
    // A cancelled file choice rebuilds the command all the same.
    form.routineGroup_->Item(3)->click();
    // A text the builder would never produce, so that the rebuilt command can be told from one
    // left alone.
    form.routineCommandField_->setText("rien");
    form.memoFileButton_->click();
    EXPECT_EQ(form.routineCommandField_->text().toStdString(), "ShowMemo(0,12,0,30,/doc/LISEZMOI.TXT)");
    // Typed over the builder's command while ShowMemo is still selected. The entry must take the
    // text of the field, not the selected routine.
    form.routineCommandField_->setText("Flush");
  });
  EXPECT_EQ(Line(entry), "Routine(Flush)");
  ASSERT_EQ(fileDialogs.asked.size(), 2u);
  EXPECT_EQ(fileDialogs.asked[0].filter, "Tout fichier|*.*|Fichiers Texte|*.TXT");
}

// The file dialogs speak windows-1252 and the fields hold Unicode, so the chosen path has to be
// converted on its way in.
TEST_F(ActionDialogTest, BrowseButtonsSetTheirFilterAndTarget) {
  struct Case {
    ActionKind page;
    // Pointers to members, so that one loop can press a different button and read a different
    // field per page. They are applied as `(form.*c.button)`; the parentheses are needed because
    // `->` binds tighter than `.*`.
    QToolButton* ActionDialog::*button;
    QLineEdit* ActionDialog::*target;
    const char* filter;
  };
  // Filters are caption and pattern pairs split by bars, with semicolons between patterns. The
  // Exec caption is cut in two after \xE9 because a hex escape takes in all hex digits that
  // follow, and the next letter, c, is one.
  const std::vector<Case> cases = {
      {ActionKind::BMP, &ActionDialog::browseBmpButton_, &ActionDialog::bmpFileField_, "Image Windows|*.BMP"},
      {ActionKind::WAV, &ActionDialog::browseWavButton_, &ActionDialog::wavFileField_, "Echantillon|*.WAV"},
      {ActionKind::MID, &ActionDialog::browseMidButton_, &ActionDialog::midFileField_, "S\xE9quence MIDI|*.MID"},
      {ActionKind::ANIM, &ActionDialog::browseAnimButton_, &ActionDialog::animFileField_,
       "Toutes Video|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV"},
      {ActionKind::Exec, &ActionDialog::browseProgramButton_, &ActionDialog::commandLineField_,
       "Fichiers ex\xE9"
       "cutables|*.EXE;*.COM;*.BAT|Tout fichier|*.*"},
  };
  for (const Case& c : cases) {
    fileDialogs.asked.clear();
    // Split for the same reason as above: the d of "dia" would otherwise become part of the
    // escape.
    fileDialogs.answers = {
        "/m\xE9"
        "dia/fichier"};
    Choose(static_cast<int>(c.page), [&] {
      (form.*c.button)->click();
      EXPECT_EQ((form.*c.target)->text(), QString::fromUtf8("/média/fichier"));
    });
    // One click must ask once. The list is emptied at each turn, so index 0 is the request of this
    // page.
    ASSERT_EQ(fileDialogs.asked.size(), 1u);
    EXPECT_EQ(fileDialogs.asked[0].filter, c.filter);
    EXPECT_EQ(fileDialogs.asked[0].title, "Choix d'un fichier");
  }
}

// A media path below the arbo's folder loses that folder and gets backslashes: with demo.arb in
// /jeux/demo, /jeux/demo/images/FOND.BMP is stored as images\FOND.BMP. A path elsewhere is left as
// it came, slashes included.
TEST_F(ActionDialogTest, MediaChosenInsideTheArbosFolderAreStoredRelativeDosStyle) {
  arbo.fileName = "/jeux/demo/demo.arb";
  struct Case {
    ActionKind page;
    QToolButton* ActionDialog::*button;
    QLineEdit* ActionDialog::*target;
    const char* chosen;
    const char* stored;
  };
  const Case cases[] = {
      {ActionKind::BMP, &ActionDialog::browseBmpButton_, &ActionDialog::bmpFileField_, "/jeux/demo/images/FOND.BMP",
       "images\\FOND.BMP"},
      {ActionKind::WAV, &ActionDialog::browseWavButton_, &ActionDialog::wavFileField_, "/jeux/demo/son.wav", "son.wav"},
      {ActionKind::ANIM, &ActionDialog::browseAnimButton_, &ActionDialog::animFileField_, "/jeux/autre/film.avi",
       "/jeux/autre/film.avi"},  // outside: as chosen
      {ActionKind::Exec, &ActionDialog::browseProgramButton_, &ActionDialog::commandLineField_, "/jeux/demo/outil.exe",
       "/jeux/demo/outil.exe"},  // a command line stays whole
  };
  for (const Case& c : cases) {
    fileDialogs.answers = {c.chosen};
    Choose(static_cast<int>(c.page), [&] {
      (form.*c.button)->click();
      EXPECT_EQ((form.*c.target)->text().toStdString(), c.stored) << c.chosen;
    });
  }
  // An arbo never saved has no folder yet.
  arbo.fileName = "Untitled.Arb";
  fileDialogs.answers = {"/jeux/demo/images/FOND.BMP"};
  Choose(static_cast<int>(ActionKind::BMP), [&] {
    form.browseBmpButton_->click();
    EXPECT_EQ(form.bmpFileField_->text().toStdString(), "/jeux/demo/images/FOND.BMP");
  });
}

// The first browse opens in the arbo's folder, not the one the editor started from.
TEST_F(ActionDialogTest, TheFirstBrowseOpensInTheArbosFolder) {
  arbo.fileName = "/jeux/demo/demo.arb";
  fileDialogs.answers = {"/jeux/demo/images/FOND.BMP"};
  Choose(static_cast<int>(ActionKind::BMP), [&] { form.browseBmpButton_->click(); });
  // A cancelled choice is enough here, since the fake records the starting path whatever it
  // answers.
  fileDialogs.answers = {std::nullopt};
  Choose(static_cast<int>(ActionKind::BMP), [&] { form.browseBmpButton_->click(); });
  ASSERT_EQ(fileDialogs.asked.size(), 2u);
  EXPECT_EQ(fileDialogs.asked[0].initialPath, "/jeux/demo/");
  // The last choice is remembered as a full path, although the field itself holds it relative to
  // the arbo.
  EXPECT_EQ(fileDialogs.asked[1].initialPath, "/jeux/demo/images/FOND.BMP");  // then where the last one was
}

// The same drag is stored in two ways. Call keeps the two corners in the order they were dragged,
// even from bottom right to top left; the routine keeps a corner with width and height, so 30,40
// to 130,60 becomes 30,40,100,20.
TEST_F(ActionDialogTest, RectanglePickersWriteBackAndLeaveTheBackground) {
  // Kept for comparison: the picker frames the current rectangle on its background and must put
  // the plain picture back when it closes.
  const Bitmap before = picker.Background();
  bool boutonHidden = false;
  auto drag = [&](QPoint from, QPoint to) {
    // `from` and `to` are copied because `drag` has returned by the time the picker shows; what is
    // captured by reference lives in the test body and is still there. The picker closes on the
    // release, so no button is pressed.
    WhenShown([&, from, to] {
      boutonHidden = !picker.buttonItem_->isVisible();
      EXPECT_NE(picker.Background(), before);  // the rectangle in force is framed
      QTest::mousePress(picker.canvas_, Qt::LeftButton, {}, from);
      QTest::mouseMove(picker.canvas_, to);
      QTest::mouseRelease(picker.canvas_, Qt::LeftButton, {}, to);
    });
  };
  auto call = Choose(static_cast<int>(ActionKind::Call), [&] {
    // Gives the picker a rectangle to frame, which the background check in `drag` needs, and one
    // that differs from the drag so that the write-back shows.
    form.callX1Field_->setText("10");
    form.callY1Field_->setText("10");
    form.callX2Field_->setText("50");
    form.callY2Field_->setText("40");
    // Must come before the click, which opens the picker and returns only when it has closed.
    drag({200, 150}, {120, 90});
    form.pickBackgroundButton_->click();
  });
  EXPECT_TRUE(boutonHidden);
  EXPECT_TRUE(picker.buttonItem_->isVisible());
  EXPECT_EQ(picker.Background(), before);
  EXPECT_EQ(Line(call), "Call(MENU,,200,150,120,90)");

  auto routine = Choose(static_cast<int>(ActionKind::Routine), [&] {
    form.routineGroup_->Item(1)->click();
    drag({30, 40}, {130, 60});
    form.pickCoordinatesButton_->click();
  });
  EXPECT_EQ(Line(routine), "Routine(ShowMediaBar(Wav,30,40,100,20))");
  EXPECT_EQ(picker.Background(), before);

  // Cancel in the picker changes nothing.
  auto kept = Choose(static_cast<int>(ActionKind::Routine), [&] {
    // Escape closes the picker without a rectangle, and the numbers from the previous drag must
    // still be in the command.
    WhenShown([&] { QTest::keyClick(&picker, Qt::Key_Escape); });
    form.pickCoordinatesButton_->click();
  });
  EXPECT_EQ(Line(kept), "Routine(ShowMediaBar(Wav,30,40,100,20))");
}

TEST_F(ActionDialogTest, PlacingAPictureOrAText) {
  // The file isn't among the existing paths, so the button answers with a message and no picker
  // step is registered. The entry keeps the name as typed and the position 0,0.
  auto missing = Choose(static_cast<int>(ActionKind::BMP), [&] {
    form.bmpFileField_->setText("NOPE.BMP");
    form.placePictureButton_->click();
  });
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Fichier introuvable\nNOPE.BMP"});
  EXPECT_EQ(Line(missing), "BMP(0,0,NOPE.BMP,16384)");

  // Both fakes need the file: `paths` for the check that it exists, `images` for the picture whose
  // size the picker shows.
  paths.existing.insert("BOUTON.BMP");
  images.pictures["BOUTON.BMP"] = Bitmap(64, 32, 0xFFFF0000u);
  auto placed = Choose(static_cast<int>(ActionKind::BMP), [&] {
    form.bmpFileField_->setText("BOUTON.BMP");
    WhenShown([&] {
      EXPECT_FALSE(picker.buttonItem_->isVisible());
      EXPECT_EQ(picker.picturePiece_->size(), QSize(64, 32));
      // A press alone places the piece and ends the picker; the point pressed becomes the
      // position, 10,20 here.
      QTest::mousePress(picker.canvas_, Qt::LeftButton, {}, QPoint(10, 20));
    });
    form.placePictureButton_->click();
  });
  EXPECT_EQ(Line(placed), "BMP(10,20,BOUTON.BMP,16384)");

  fonts.answer = Font{.faceName = "Arial", .style = 3, .height = -16, .size = 12, .colour = 255};
  auto text = Choose(static_cast<int>(ActionKind::Text), [&] {
    // The font is chosen before the text is placed, so that the picker has to show the new face
    // and not the initial System.
    form.chooseFontButton_->click();
    WhenShown([&] {
      EXPECT_EQ(picker.textPiece_->text().toStdString(), "Selvarune");
      EXPECT_EQ(picker.textPiece_->font().family().toStdString(), "Arial");
      QTest::mousePress(picker.canvas_, Qt::LeftButton, {}, QPoint(70, 80));
    });
    form.placeTextButton_->click();
  });
  // After the text and the face come height, size, colour and style, which is not the order of the
  // fields in Font: -16, 12, 255, 3.
  EXPECT_EQ(Line(text), "Text(70,80,Selvarune,Arial,-16,12,255,3)");
  ASSERT_EQ(fonts.offered.size(), 1u);
  EXPECT_EQ(fonts.offered[0].faceName, "System");
  EXPECT_EQ(fonts.offered[0].height, -13);

  // The font stays the dialog's current font; a cancelled font dialog keeps it.
  fonts.answer.reset();
  auto again = Choose(static_cast<int>(ActionKind::Text), [&] { form.chooseFontButton_->click(); });
  EXPECT_EQ(Line(again), "Text(70,80,Selvarune,Arial,-16,12,255,3)");
}

// The list is sorted by name but the entry stores the index in the cursor table, so row and stored
// value differ: Smiley is stored as 48.
TEST_F(ActionDialogTest, CursorListPreviewsAndStoresTheTableIndex) {
  auto entry = Choose(static_cast<int>(ActionKind::Curseur), [&] {
    EXPECT_EQ(form.cursorList_->count(), CursorTable::kCount);
    EXPECT_EQ(form.cursorList_->currentRow(), 0);
    SelectRow(form.cursorList_, "Smiley");
    // The preview follows the mouse: over the list the selected cursor is shown, and outside it
    // cursor 0, the arrow, comes back. Mouse events of a list go to its viewport, hence the
    // target.
    QTest::mouseMove(form.cursorList_->viewport(), QPoint(20, 20));
    // Guards the back() below. It ends only this callback if it fails, and OK is still pressed
    // afterwards, so the dialog doesn't stay open.
    ASSERT_FALSE(cursors.selected.empty());
    EXPECT_EQ(cursors.selected.back(), 48);
    EXPECT_TRUE(cursorTable.IsLoaded(48));
    QTest::mouseMove(form.cursorList_->parentWidget(), QPoint(400, 100));
    EXPECT_EQ(cursors.selected.back(), 0);
    // Goes back over the list so that the dialog closes while the preview is on, which gives the
    // check after it something to undo.
    QTest::mouseMove(form.cursorList_->viewport(), QPoint(20, 30));
  });
  EXPECT_EQ(Line(entry), "Curseur(48)");
  EXPECT_EQ(cursors.selected.back(), 0);  // the arrow is back once the dialog closes
  // Sorted regardless of letter case and accents, "_Standard" first.
  auto row = [this](const char* name) {
    // value(0) yields a null item when nothing matches, where indexing an empty list would be
    // undefined.
    return form.cursorList_->row(form.cursorList_->findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0));
  };
  EXPECT_EQ(row("_Standard"), 0);
  EXPECT_EQ(row("Aide1"), 1);
  // Plain code order would put è after every unaccented letter, and so Flèche2 after Fleur. With
  // the accent ignored, c against u decides.
  EXPECT_LT(row("Flèche2"), row("Fleur"));
  EXPECT_LT(row("FlècheSO1"), row("Fleur"));
  EXPECT_LT(row("Smiley"), row("Télé"));
  EXPECT_LT(row("Télé"), row("Trèfle"));
}

// Annuler and closing the window both give a null entry. Neither resets the form: the page and the
// file name set before the first cancel are what a later OK returns.
TEST_F(ActionDialogTest, CancelGivesNoneAndControlsKeepTheirState) {
  WhenShown([this] {
    form.ShowPage(static_cast<int>(ActionKind::WAV));
    form.wavFileField_->setText("son.wav");
    form.cancelButton_->click();
  });
  EXPECT_EQ(form.ChooseAction(arbo), nullptr);
  WhenShown([this] { form.close(); });
  EXPECT_EQ(form.ChooseAction(arbo), nullptr);
  auto entry = Choose(-1);  // the page and its fields are as they were left
  EXPECT_EQ(Line(entry), "WAV(son.wav,0)");
}

// Texts that need quoting are taken and written between quotes; one that holds
// both quote characters is refused on OK, and the dialog shows again as it was
// left, for the author to mend it or cancel.
TEST_F(ActionDialogTest, ATextNoQuotingCanCarryIsRefusedAndTheDialogShowsAgain) {
  struct Case {
    ActionKind kind;
    std::function<void(ActionDialog&, const char*)> type;
    const char* refused;  // windows-1252
    const char* mended;
    const char* line;
  };
  const std::vector<Case> cases = {
      {ActionKind::Text, [](ActionDialog& f, const char* t) { f.messageField_->setText(QStringFrom1252(t)); },
       "Dis \"oui\", l'ami", "Dis oui, l'ami", "Text(40,50,\"Dis oui, l'ami\",System,-13,10,0,0)"},
      {ActionKind::Exec, [](ActionDialog& f, const char* t) { f.commandLineField_->setText(QStringFrom1252(t)); },
       "\"C:\\Mes jeux\\jeu.exe\" 'a'", "\"C:\\Mes jeux\\jeu.exe\" a", "Exec('\"C:\\Mes jeux\\jeu.exe\" a',0)"},
      {ActionKind::ReDefVar, [](ActionDialog& f, const char* t) { f.assignmentField_->setText(QStringFrom1252(t)); },
       "s$=l'\xE9t\xE9 (\"chaud\"", "s$=l'\xE9t\xE9 (chaud)", "ReDefVar(s$=l'\xE9t\xE9 (chaud))"},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    std::string shownAgain;
    // Runs its callback at each showing, with `n` counting from 1, and must stay alive through
    // ChooseAction. The first showing enters the refused text; the second reads back what is
    // there, then mends it.
    testing::OnEachShow steps(form, [&](int n) {
      if (n == 1) {
        form.ShowPage(static_cast<int>(c.kind));
        c.type(form, c.refused);
      } else {
        // Reads the field of the page now showing, so a dialog that came back on another page
        // would fail the comparison too.
        shownAgain =
            ToWindows1252(form.PageIndex() == static_cast<int>(ActionKind::Text)   ? form.messageField_->text()
                          : form.PageIndex() == static_cast<int>(ActionKind::Exec) ? form.commandLineField_->text()
                                                                                   : form.assignmentField_->text());
        c.type(form, c.mended);
      }
      form.okButton_->click();
    });
    const auto entry = form.ChooseAction(arbo);
    EXPECT_EQ(steps.Shows(), 2) << c.refused;
    EXPECT_EQ(shownAgain, c.refused);
    ASSERT_EQ(boxes.shown.size(), 1u) << c.refused;
    EXPECT_EQ(boxes.shown[0].text, std::string("Texte impossible \xE0 enregistrer : ") + c.refused +
                                       "\nIl contient ' et \" avec une virgule, une parenth\xE8se ou un espace au "
                                       "bord ; retirez l'un des deux guillemets.");
    // The mended texts show the three outcomes: one with only ' is put between ", one with only "
    // is put between ', and the assignment is written without added quotes.
    EXPECT_EQ(Line(entry), c.line);
  }
  // Cancel after a refusal gives no entry.
  testing::OnEachShow steps(form, [&](int n) {
    if (n == 1) {
      form.messageField_->setText(QStringLiteral("\"a\", 'b'"));
      form.okButton_->click();
    } else {
      form.cancelButton_->click();
    }
  });
  // The loop above ended on the ReDefVar page, so the Text page has to be chosen before the dialog
  // shows; the callback fills only its message field.
  form.ShowPage(static_cast<int>(ActionKind::Text));
  EXPECT_EQ(form.ChooseAction(arbo), nullptr);
  EXPECT_EQ(steps.Shows(), 2);
}

}  // namespace
}  // namespace selvarune
