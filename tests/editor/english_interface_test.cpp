// The editor in English: every menu, window, dialog page and box it builds,
// walked for any text still in French; and the choice of the language.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "dialogs/qt_font_chooser.h"
#include "editor/about_box.h"
#include "editor/analysis_window.h"
#include "editor/cd_preparation_dialog.h"
#include "editor/hint_router.h"
#include "editor/kiosk_settings_dialog.h"
#include "editor/progress_box.h"
#include "editor/scene_graph_window.h"
#include "editor_dialogs_fixture.h"
#include "platform/interface_texts.h"
#include "platform/qt/qt_input_query.h"
#include "platform/qt/qt_interface_language.h"
#include "platform/qt/qt_message_boxes.h"
#include "support/test_folder.h"

namespace selvarune::testing {
namespace {

// Reads the translation catalogue, builds the editor with its English texts and compares what its
// widgets and boxes show with both sides of that catalogue. The language is set in a base class
// constructed before the fixture's dialogs, since a window keeps the texts it was built with. The
// window tests first bring the editor into a state with more to show, then let a FrenchTexts
// collect suspicious texts, and turn these into failures at the end. The closing tests need no
// window: they run tables of cases through the language choice and the filling of arguments.
struct Catalogue {
  std::set<QString> french;   // the sources translated into something else
  std::set<QString> english;  // every translation
};

// Relies on a source coming before its translation in the file, as the last source read is the one
// compared. A file that won't open is reported with EXPECT, because ASSERT can't be used in a
// function that returns a value.
Catalogue ReadCatalogue() {
  QFile file(qEnvironmentVariable("SELVARUNE_SOURCE_DIR") + "/resources/translations/selvarune_en.ts");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  Catalogue catalogue;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    // A false result only means that a closing tag was met, so the loop goes on; atEnd() alone
    // ends it, after the last tag or on an XML error.
    if (!xml.readNextStartElement()) continue;
    // IncludeChildElements takes in the text of nested tags, which would otherwise be an error and
    // stop the reading.
    if (xml.name() == QStringLiteral("source")) source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (xml.name() == QStringLiteral("translation")) {
      const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      catalogue.english.insert(translation);
      // A text that is the same in both languages stays out of the French set: seeing it on screen
      // proves nothing.
      if (translation != source) catalogue.french.insert(source);
    }
  }
  return catalogue;
}

// The cursors' names are words of the script, the same in every language.
std::set<QString> CursorNames() {
  std::set<QString> names;
  // The table is read from 0 up to the first empty name, which serves as its end.
  for (int i = 0; !CursorTable::Name(i).empty(); ++i) names.insert(QStringFrom1252(CursorTable::Name(i)));
  return names;
}

// What no English text holds: French letters and the small French words.
bool LooksFrench(const QString& text) {
  // The accented letters count anywhere in a text, the small words only as whole words: "le" is
  // found in "Le son" but not in "File". The pattern is static, so it is compiled once for the
  // many texts checked.
  static const QRegularExpression french(QString::fromUtf8("[éèêëàâçîïôûùœ«»]|\\b(de|du|des|la|le|les|une?|et|ou|"
                                                           "pour|sur|est|dans|avec|sans|aucune?|fichier)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  return french.match(text).hasMatch();
}

// Gathers the texts a window shows (captions, titles, tips, hints, items) and
// names each French one with where it was seen.
class FrenchTexts {
 public:
  // Known good texts are let through first, so an English translation or a cursor name is accepted
  // even if it looks French. The rest fails either as a catalogue source or by its look.
  void Check(const QString& text, const QString& where) {
    if (text.trimmed().isEmpty()) return;
    // The mnemonic mark can stand inside a word: "Fic&hier" would hide "fichier" from the pattern.
    // The catalogue is searched with the mark still in place, as its texts carry it too.
    const QString plain = QString(text).remove(QChar(u'&'));
    if (catalogue_.english.contains(text) || cursorNames_.contains(text)) return;
    // The catalogue finds French without accents or small words, such as "Annuler", which the
    // pattern misses; the pattern finds texts that never reached the catalogue. The trimmed lookup
    // also catches a source shown with spaces around it.
    if (catalogue_.french.contains(text) || catalogue_.french.contains(text.trimmed()) || LooksFrench(plain)) {
      found_.push_back(where + ": \"" + text + "\"");
    }
  }
  void CheckAction(QAction* action, const QString& where) {
    Check(action->text(), where + " item");
    // Without a tip of its own, a QAction gives its text as the tip. An empty string is passed
    // then, so that one French caption isn't reported twice.
    Check(action->toolTip() == QString(action->text()).remove(QChar(u'&')) ? QString() : action->toolTip(),
          where + " tip");
    Check(HintRouter::HintOf(action), where + " hint");
    // Submenus are followed to any depth, and the place grows with them, as in "File > Export", to
    // lead to the item.
    if (QMenu* menu = action->menu()) CheckMenu(menu, where + " > " + action->text());
  }
  void CheckMenu(QMenu* menu, const QString& where) {
    Check(menu->title(), where);
    for (QAction* action : menu->actions()) CheckAction(action, where);
  }
  // findChildren() goes down through all levels and includes hidden widgets, so pages and tabs not
  // in front are checked without being shown.
  void CheckWindow(QWidget& window) {
    const QString name = window.metaObject()->className() + QStringLiteral(" ") + window.objectName();
    CheckWidget(&window, name);
    for (QWidget* child : window.findChildren<QWidget*>()) CheckWidget(child, name);
  }
  const std::vector<QString>& Found() const { return found_; }

 private:
  void CheckWidget(QWidget* widget, const QString& window) {
    const QString where = window + " / " + widget->metaObject()->className() + " " + widget->objectName();
    // A child widget can hold a window title too, but only a real window displays it.
    if (widget->isWindow()) Check(widget->windowTitle(), where + " title");
    Check(widget->toolTip(), where + " tip");
    Check(widget->accessibleName(), where + " accessible name");
    Check(HintRouter::HintOf(widget), where + " hint");
    // Each cast gives null for a widget of another kind, so the generic checks above apply to
    // every widget and these only where they fit.
    if (auto* label = qobject_cast<QLabel*>(widget)) Check(label->text(), where);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(button->text(), where);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) Check(group->title(), where);
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) Check(tabs->tabText(i), where + " tab");
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) Check(combo->itemText(i), where + " item");
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) Check(list->item(i)->text(), where + " item");
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      for (int i = 0; i < tree->columnCount(); ++i) Check(tree->headerItem()->text(i), where + " column");
      // The iterator also visits nested items, and gives null after the last one.
      for (QTreeWidgetItemIterator item(tree); *item != nullptr; ++item) {
        for (int i = 0; i < tree->columnCount(); ++i) Check((*item)->text(i), where + " row");
      }
    }
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      for (QAction* action : bar->actions()) CheckAction(action, where);
    }
    for (QAction* action : widget->actions()) CheckAction(action, where);
  }

  // Read anew for each FrenchTexts, so SELVARUNE_SOURCE_DIR must be set wherever one is made.
  Catalogue catalogue_ = ReadCatalogue();
  std::set<QString> cursorNames_ = CursorNames();
  std::vector<QString> found_;
};

// The texts in English from the start: the windows take theirs when built.
struct InEnglish {
  // The order matters: the application comes first, then the override, and only then the choice of
  // language that the override is to decide.
  InEnglish() {
    TestApplication();
    setenv("SELVARUNE_LANG", "en", 1);
    texts = std::make_unique<InterfaceTexts>(ChosenInterfaceLanguage());
  }
  // The environment belongs to the whole process, so the override is taken out before later tests
  // run in it.
  ~InEnglish() { unsetenv("SELVARUNE_LANG"); }
  std::unique_ptr<InterfaceTexts> texts;
};

// InEnglish must stay the first base: bases are built in the order listed, and the dialogs are
// members of the second. The other way round they would be built before the English texts are in
// place.
class EnglishEditorTest : protected InEnglish, public EditorDialogsTest {
 protected:
  void ExpectNoFrench(const FrenchTexts& texts) {
    // ADD_FAILURE doesn't stop the test, so one run lists all the French texts found.
    for (const QString& text : texts.Found()) ADD_FAILURE() << text.toStdString();
  }
};

TEST_F(EnglishEditorTest, TheEnglishTextsAreFoundInTheBuildTree) {
  // The fixture's other tests start with the same ASSERT: without the translations they stop
  // there, instead of listing every text of the editor as French.
  ASSERT_TRUE(texts->Found());
  EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - Multimedia arbo generator.")))
      << form->windowTitle().toStdString();
  EXPECT_EQ(Find<QMenu>(*form, "fileMenu")->title(), QStringLiteral("&File"));
}

TEST_F(EnglishEditorTest, TheMainWindowItsMenusAndEveryDialogPageSpeakEnglish) {
  ASSERT_TRUE(texts->Found());
  AddScene("MENU");
  // The surface has to exist before its zone is moved further down, where surfaces[0] is used
  // directly.
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  form->RefreshEditor();
  FrenchTexts french;
  french.CheckWindow(*form);
  french.CheckWindow(action_dialog);  // every page: they are all built at once
  french.CheckWindow(condition_dialog);
  french.CheckWindow(zone_picker);
  french.CheckWindow(run_settings_dialog);
  AboutBox about;
  french.CheckWindow(about);
  ProgressBox progress;
  french.CheckWindow(progress);
  CdPreparationDialog cd;
  french.CheckWindow(cd);
  // Findings of every kind the arbo gives: a jump to nowhere, a scene never
  // reached, a variable never read, a zone outside the area.
  AddScene("LOST");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "NOWHERE");
  arbo.AddVariable("SCORE", "0");
  arbo.scenes[0]->surfaces[0]->x1 = 700;
  arbo.scenes[0]->surfaces[0]->x2 = 800;
  AnalysisWindow analysis(paths, fonts);
  analysis.Analyse(arbo);
  // One finding for each kind prepared above; more are allowed. An empty tree would let the walk
  // below pass without having checked a row.
  EXPECT_GE(analysis.findingList_->topLevelItemCount(), 4);
  french.CheckWindow(analysis);
  // The kiosk settings of a file not written yet: their defaults, nothing saved on Cancel.
  ModalAnswers answers;
  // Queued before Edit(), which doesn't return while its dialog is open. The answer has to close
  // the dialog, and AllGiven() then shows that it really appeared.
  answers.Then([&french](QWidget* modal) {
    french.CheckWindow(*modal);
    modal->close();
  });
  KioskSettingsDialog kiosk;
  EXPECT_FALSE(kiosk.Edit(qEnvironmentVariable("SELVARUNE_BINARY_DIR").toStdString() + "/no-such-folder/demo.kiosk",
                          arbo, boxes));
  EXPECT_TRUE(answers.AllGiven());
  ExpectNoFrench(french);
}

TEST_F(EnglishEditorTest, TheBoxesOfTheEditorsCommandsSpeakEnglish) {
  ASSERT_TRUE(texts->Found());
  // A variable without assignment, a tip, the check of an empty arbo, then of
  // one whose scene goes to a missing one and is never reached, and a file
  // that is no arbo.
  queries.answers = {"SCORE"};
  form->AddVariable();
  Find<QAction>(*form, "tipsItem")->trigger();
  Find<QAction>(*form, "verifyItem")->trigger();
  AddScene("MENU");
  AddScene("LOST");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "NOWHERE");
  Find<QAction>(*form, "verifyItem")->trigger();
  // The stream below has a block of its own, so it is closed and its bytes are written before the
  // editor opens the file.
  const ScratchFile picture("english_boxes_picture.arb");
  { std::ofstream(picture.Path(), std::ios::binary) << "BM not an arbo"; }
  files.answers = {picture.Path()};
  Find<QAction>(*form, "openItem")->trigger();
  // ASSERT rather than EXPECT, because shown[3] is read next and must exist.
  ASSERT_GE(boxes.shown.size(), 6U);
  // The variable, the tip and the first check leave one box each, 0 to 2, so 3 is the first box of
  // the second check.
  EXPECT_EQ(boxes.shown[3].text, "MENU - Init\nScene NOWHERE called but missing");
  FrenchTexts french;
  for (const ShownBox& box : boxes.shown) {
    french.Check(QStringFrom1252(box.text), QStringLiteral("box"));
    french.Check(QStringFrom1252(box.caption), QStringLiteral("box caption"));
  }
  ExpectNoFrench(french);
}

TEST_F(EnglishEditorTest, FontStylesKeepTheirEnglishNames) {
  ASSERT_TRUE(texts->Found());
  EXPECT_EQ(StyleNameShown(QStringLiteral("Bold Italic")), QStringLiteral("Bold Italic"));
  EXPECT_EQ(StyleNameShown(QStringLiteral("Book")), QStringLiteral("Regular"));
  EXPECT_EQ(StyleNameShown(QStringLiteral("SemiBold Condensed")), QStringLiteral("Semibold Condensed"));
}

TEST_F(EnglishEditorTest, QtsOwnBoxesAndTheInputQueryHaveEnglishButtons) {
  ASSERT_TRUE(texts->Found());
  QtMessageBoxes qtBoxes(application);
  FrenchTexts french;
  ModalAnswers answers;
  const auto walkAndClose = [&french](QWidget* modal) {
    french.CheckWindow(*modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // Not every set of buttons has a Cancel. A QMessageBox that finds no button to stand for
      // Escape ignores close(), so reject() ends it.
      box->button(QMessageBox::Cancel) != nullptr ? box->button(QMessageBox::Cancel)->click() : box->reject();
    } else {
      modal->close();
    }
  };
  for (const BoxButtons buttons : {BoxButtons::OkCancel, BoxButtons::YesNoCancel, BoxButtons::AbortRetryIgnore,
                                   BoxButtons::RetryCancel, BoxButtons::RecoverIgnore}) {
    // One answer is queued for each box, so a box that never opens leaves an answer over and fails
    // AllGiven().
    answers.Then(walkAndClose);
    qtBoxes.Show("Hello", "Title", buttons, BoxIcon::Question);
  }
  QtInputQuery query(qtBoxes);
  answers.Then(walkAndClose);
  query.Ask("Name", "Type a name:", "");
  EXPECT_TRUE(answers.AllGiven());
  ExpectNoFrench(french);
}

// The English screenshot of the README, under build/<preset>/screenshots/.
TEST_F(EnglishEditorTest, Screenshot) {
  ASSERT_TRUE(texts->Found());
  // Without the variable the pictures go below the current folder.
  const QString folder = qEnvironmentVariable("SELVARUNE_BINARY_DIR", QStringLiteral(".")) + "/screenshots";
  QDir().mkpath(folder);
  AddScene("MENU");
  AddScene("GAME");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "GAME");
  AddJump(arbo.scenes[1]->init, ActionKind::Goto, "MENU");
  queries.answers.push_back("SCORE=0");
  form->AddVariable();
  // AddJump() writes straight into the arbo, behind the window's back; the refresh brings the new
  // entries into the lists before the picture is taken.
  form->RefreshEditor();
  form->show();
  form->ShowHint(HintRouter::LongPart(HintRouter::HintOf(Find<QListWidget>(*form, "initList"))));
  form->grab().save(folder + "/main_window_english.png");
  // The picture isn't compared with anything: the test is there to produce it.
  SUCCEED();
}

// An override of "fr" or "en" wins. Otherwise the list is read in order and other languages are
// skipped: with "de-DE", "en-GB" the first is passed over and the second gives English. If neither
// language turns up, or the list is empty, French is chosen.
TEST(InterfaceLanguageTest, TheOverrideThenTheFirstFrenchOrEnglishLanguageChoose) {
  struct Case {
    const char* override;
    QStringList languages;
    InterfaceLanguage expected;
  };
  const Case cases[] = {
      {"", {QStringLiteral("C")}, InterfaceLanguage::French},
      {"", {}, InterfaceLanguage::French},
      {"", {QStringLiteral("en-US"), QStringLiteral("en")}, InterfaceLanguage::English},
      {"", {QStringLiteral("fr-FR"), QStringLiteral("en-US")}, InterfaceLanguage::French},
      {"", {QStringLiteral("de-DE"), QStringLiteral("en-GB")}, InterfaceLanguage::English},
      {"", {QStringLiteral("de-DE")}, InterfaceLanguage::French},
      {"fr", {QStringLiteral("en-US")}, InterfaceLanguage::French},
      {"en", {QStringLiteral("C")}, InterfaceLanguage::English},
      {"de", {QStringLiteral("en-US")}, InterfaceLanguage::English},  // an unknown override is ignored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InterfaceLanguageFor(QString::fromLatin1(c.override), c.languages), c.expected)
        << c.override << " " << c.languages.join(QChar(u',')).toStdString();
  }
}

// In French the core's marked texts are their own bytes, and arguments go in
// their places in one pass.
TEST(InterfaceTextsTest, FrenchTextsStayAsWrittenAndArgumentsFillTheirPlaces) {
  // The è is the single byte E8 in windows-1252. The escape ends there because "n" is no
  // hexadecimal digit; a letter from a to f would have been read as part of it.
  EXPECT_EQ(SELVARUNE_TEXT("MainWindow", "Scène"), std::string("Sc\xE8ne"));
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* expected;
  };
  // Places count from 1 and may stand in any order. A "%" with no number after it is plain text,
  // so "100 %" comes back whole and its argument goes unused.
  const Case cases[] = {
      {"ligne %1 : %2", {"3", "Goto"}, "ligne 3 : Goto"},
      {"%2 puis %1", {"a", "b"}, "b puis a"},
      {"%1", {"%2"}, "%2"},            // an argument is not read again
      {"%1 et %3", {"x"}, "x et %3"},  // nothing for %3: it stays
      {"100 %", {"x"}, "100 %"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithArguments(c.pattern, c.arguments), c.expected) << c.pattern;
}

}  // namespace
}  // namespace selvarune::testing
