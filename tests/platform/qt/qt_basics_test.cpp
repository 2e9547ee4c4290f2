// The Qt implementations of message boxes, input query, file dialogs, fonts,
// display facts and the application, driven by scripted answers.

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "platform/headless/known_font_catalog.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_font_family.h"
#include "platform/qt/qt_french_texts.h"
#include "platform/qt/qt_input_query.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

using testing::ModalAnswers;
using testing::TestApplication;

// Checks what the Qt dialogs show and return by answering them in code while they block. A test
// that opens a dialog queues callbacks with ModalAnswers::Then and then makes the blocking call;
// the callbacks receive the open modal widgets in queue order, copy what they show into local
// variables and press a button, and the comparisons mostly follow once the call has returned. The
// message boxes are built on the fixture's QtApplication, and the input query and file dialogs are
// built on those boxes, which show their refusals. Box and query texts go in and come out as
// windows-1252 bytes while the widgets hold Unicode, so expected strings appear in both forms.
// Name filters, French texts, fonts, screen facts and code page conversion are checked without a
// dialog.
class QtBasicsTest : public ::testing::Test {
 protected:
  // gtest constructs the fixture, members included, before it calls SetUp, so the member
  // constructors cannot count on this call having been made for their test.
  void SetUp() override { TestApplication(); }
  QtApplication application;
  // Declared after application because members are initialised in declaration order and the boxes
  // take a reference to it.
  QtMessageBoxes boxes{application};
};

// The text mixes three kinds of line break: "\n\r", "\n" and a lone "\r". Each must come out as
// one "\n", so the four pieces make four lines with no blank one between them. The byte \xE8 must
// arrive as è.
TEST_F(QtBasicsTest, MessageBoxShowsTheTextWithItsLineBreaksAndGivesTheButtonClicked) {
  ModalAnswers answers;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Runs while Show below is still blocking, which is why it is queued first. An ASSERT here
  // leaves only the lambda, not the test.
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(boxes.Show("Suppression\n\rd'une sc\xE8ne ?\nOui\rNon", "", BoxButtons::YesNoCancel, BoxIcon::Question),
            BoxAnswer::No);
  EXPECT_EQ(text, QString::fromUtf8("Suppression\nd'une scène ?\nOui\nNon"));
  EXPECT_EQ(title, QStringLiteral("Selvarune"));  // no caption: the application's title
  EXPECT_EQ(icon, QMessageBox::Question);
}

// AskSafely is told which answer does no harm and must make that button the default, so that a
// stray Enter picks it. The second half shows the contrast: a plain Show with OkCancel keeps Ok as
// its default.
TEST_F(QtBasicsTest, AQuestionThatDestroysHasTheSafeAnswerAsDefault) {
  ModalAnswers answers;
  QMessageBox::StandardButton asked = QMessageBox::NoButton, plain = QMessageBox::NoButton;
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    asked = box->standardButton(box->defaultButton());
    // Clicking the default button stands for pressing Enter, so the answer returned is tied to the
    // default just recorded.
    box->defaultButton()->click();
  });
  EXPECT_EQ(boxes.AskSafely("Voulez-vous effacer?", "", BoxButtons::YesNo, BoxIcon::Question, BoxAnswer::No),
            BoxAnswer::No);
  EXPECT_EQ(asked, QMessageBox::No);
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    plain = box->standardButton(box->defaultButton());
    box->defaultButton()->click();
  });
  EXPECT_EQ(boxes.Show("Continuer ?", "", BoxButtons::OkCancel, BoxIcon::Question), BoxAnswer::Ok);
  EXPECT_EQ(plain, QMessageBox::Ok);
}

// Two lines go in and two must be shown; a wrapped first line would make it three. The literal is
// split before its last "e" because a hex escape takes in every hex digit that follows, and \xE9e
// would be read as one escape.
TEST_F(QtBasicsTest, LinesOfASensibleLengthAreNotWrappedAgain) {
  // The fourth tip: its first line is wider than Qt's own wrapping width.
  const char* tip =
      "FIRSTPARAM et SECONDPARAM renvoient les deux premiers param\xE8tres de ligne de commande\n"
      "/NOINST est pass\xE9 si le prog est lanc\xE9 depuis l'ic\xF4ne install\xE9"
      "e";
  ModalAnswers answers;
  int shownLines = 0;
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    // This is the object name Qt itself gives the text label inside a QMessageBox.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // Integer division drops any remainder, so a few pixels of margin below one line's spacing do
    // not count as a further line.
    shownLines = label->height() / label->fontMetrics().lineSpacing();
    box->button(QMessageBox::Ok)->click();
  });
  boxes.Show(tip, "", BoxButtons::Ok, BoxIcon::Information);
  EXPECT_EQ(shownLines, 2);
}

// Where there is a Cancel button, closing means Cancel; with Yes and No it means No, and a lone Ok
// is all that can be answered. The two sets with Abort give Ignore, although Qt's own rule would
// pick Abort there, the one button with the reject role. The choice therefore cannot be left to
// Qt.
TEST_F(QtBasicsTest, ClosingABoxGivesTheCancelLikeAnswerOfItsButtons) {
  const std::pair<BoxButtons, BoxAnswer> cases[] = {
      {BoxButtons::Ok, BoxAnswer::Ok},
      {BoxButtons::OkCancel, BoxAnswer::Cancel},
      {BoxButtons::YesNo, BoxAnswer::No},
      {BoxButtons::YesNoCancel, BoxAnswer::Cancel},
      {BoxButtons::AbortIgnore, BoxAnswer::Ignore},
      {BoxButtons::AbortRetryIgnore, BoxAnswer::Ignore},
      {BoxButtons::RetryCancel, BoxAnswer::Cancel},
  };
  for (const auto& [buttons, expected] : cases) {
    ModalAnswers answers;
    answers.Then([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(boxes.Show("x", "Titre", buttons, BoxIcon::None), expected) << static_cast<int>(buttons);
  }
}

// Button texts are gathered in the fixed order of the list in the callback, not in their order on
// screen, so the style's layout cannot change the result. AbortRetryIgnore, for example, joins to
// "&Abandonner|&Réessayer|&Ignorer". The & marks the keyboard mnemonic and is part of the text.
// These literals are UTF-8, unlike the windows-1252 texts given to Show.
TEST_F(QtBasicsTest, ButtonsSpeakTheLanguageOfTheTexts) {
  const std::pair<BoxButtons, const char*> cases[] = {
      {BoxButtons::Ok, "OK"},
      {BoxButtons::OkCancel, "OK|Annuler"},
      {BoxButtons::YesNo, "&Oui|&Non"},
      {BoxButtons::YesNoCancel, "&Oui|&Non|Annuler"},
      {BoxButtons::AbortIgnore, "&Abandonner|&Ignorer"},
      {BoxButtons::AbortRetryIgnore,
       "&Abandonner|&R\xC3\xA9"
       "essayer|&Ignorer"},
      {BoxButtons::RetryCancel,
       "&R\xC3\xA9"
       "essayer|Annuler"},
  };
  for (const auto& [buttons, expected] : cases) {
    ModalAnswers answers;
    QStringList texts;
    answers.Then([&texts](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      for (const QMessageBox::StandardButton each :
           {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort, QMessageBox::Retry,
            QMessageBox::Ignore, QMessageBox::Cancel}) {
        // QMessageBox::button gives null for a standard button the box does not have, which leaves
        // just the ones present.
        if (QAbstractButton* button = box->button(each)) texts << button->text();
      }
      modal->close();
    });
    boxes.Show("x", "", buttons, BoxIcon::None);
    EXPECT_EQ(texts.join(QChar(u'|')), QString::fromUtf8(expected)) << static_cast<int>(buttons);
  }
}

TEST_F(QtBasicsTest, QtsOwnDialogTextsComeInFrench) {
  // The translator is asked directly and not installed, so the other tests' widgets keep their
  // texts. The three lookups use the contexts under which Qt files its file dialog, font dialog
  // and standard button texts.
  const std::unique_ptr<QTranslator> french = FrenchQtTexts();
  ASSERT_NE(french, nullptr) << "scripts/install-deps installs Qt's French texts";
  EXPECT_EQ(french->translate("QFileDialog", "File &name:"), QStringLiteral("&Nom de fichier :"));
  EXPECT_EQ(french->translate("QFontDialog", "&Size"), QStringLiteral("&Taille"));
  EXPECT_EQ(french->translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

// ShowError takes no caption, so the window title can only come from SetTitle. The title must also
// read back unchanged through Title.
TEST_F(QtBasicsTest, ErrorBoxHasTheErrorIconAndTheApplicationTitle) {
  application.SetTitle("Mon arbo");
  ModalAnswers answers;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    icon = box->icon();
    title = box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  boxes.ShowError("Division par z\xE9ro");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(title, QStringLiteral("Mon arbo"));
  EXPECT_EQ(application.Title(), "Mon arbo");
}

// Both answers are queued before either call: the first Ask meets the one that edits and presses
// ok, the second the one that presses cancel. Cancel gives nullopt, which a caller can tell from
// an empty text entered with ok.
TEST_F(QtBasicsTest, InputQueryGivesTheEditedTextOnOkAndNothingOnCancel) {
  QtInputQuery query{boxes};
  ModalAnswers answers;
  QString caption, prompt, initial;
  answers.Then([&](QWidget* modal) {
    caption = modal->windowTitle();
    prompt = modal->findChild<QLabel*>(QStringLiteral("prompt"))->text();
    auto* field = modal->findChild<QLineEdit*>(QStringLiteral("field"));
    initial = field->text();
    // Typed as Unicode, it must come back from Ask as windows-1252: è as the byte \xE8 and é as
    // \xE9.
    field->setText(QString::fromUtf8("Scène été"));
    // For the eye: build/default/screenshots/input_query.png.
    const QString folder = qEnvironmentVariable("SELVARUNE_BINARY_DIR", QStringLiteral(".")) + "/screenshots";
    // QPixmap::save does not create folders. Neither result is checked, so a picture that cannot
    // be written does not fail the test.
    QDir().mkpath(folder);
    modal->grab().save(folder + "/input_query.png");
    modal->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  });
  answers.Then([](QWidget* modal) { modal->findChild<QPushButton*>(QStringLiteral("cancel"))->click(); });
  EXPECT_EQ(query.Ask("Ajout d'une sc\xE8ne", "Rentrer le nom\n\rde la sc\xE8ne", "SCENE1"),
            std::optional<std::string>("Sc\xE8ne \xE9t\xE9"));
  EXPECT_EQ(caption, QString::fromUtf8("Ajout d'une scène"));
  EXPECT_EQ(prompt, QString::fromUtf8("Rentrer le nom\nde la scène"));
  EXPECT_EQ(initial, QStringLiteral("SCENE1"));
  EXPECT_EQ(query.Ask("c", "p", "x"), std::nullopt);
}

// "Ajout variable" and the other queries refuse what windows-1252 lacks as it is typed.
TEST_F(QtBasicsTest, InputQueryRefusesCharactersTheArboCannotHold) {
  // The first answer works in the query and the second in the message box that the refused
  // character opens. After the refusal the query is still usable: ok returns "N=", the text as it
  // was before the key.
  QtInputQuery query{boxes};
  ModalAnswers answers;
  QString refusal;
  answers.Then([](QWidget* modal) {
    auto* field = modal->findChild<QLineEdit*>(QStringLiteral("field"));
    field->setText(QStringLiteral("N="));
    // Puts the cursor after "N=" with nothing selected, since a typed character would replace a
    // selection.
    field->end(false);
    // The character goes in as a key press, the way typing does, and not through setText, which
    // replaces the text from code. The key code is 0 because the line edit takes the character
    // from the event's text.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u2713"));
    QApplication::sendEvent(field, &typed);
    modal->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  });
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    refusal = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(query.Ask("Ajout variable", "Nom=valeur", ""), std::optional<std::string>("N="));
  EXPECT_TRUE(refusal.contains(QStringLiteral("U+2713"))) << refusal.toStdString();
}

// Descriptions and patterns alternate between the bars, and a semicolon between patterns becomes a
// space: "Images|*.bmp;*.dib|Tout|*.*" gives the two filters "Images (*.bmp *.dib)" and "Tout
// (*.*)". An empty string gives an empty list, not one empty filter.
TEST(QtNameFiltersTest, TurnsDescriptionAndPatternPairsIntoQtFilters) {
  EXPECT_EQ(QtNameFilters("Script d'arbo|*.arb"), QStringList{QStringLiteral("Script d'arbo (*.arb)")});
  EXPECT_EQ(QtNameFilters("Images|*.bmp;*.dib|Tout|*.*"),
            (QStringList{QStringLiteral("Images (*.bmp *.dib)"), QStringLiteral("Tout (*.*)")}));
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

// Gives each test its own temporary folder, removed with the fixture, and a request for arbo
// scripts that the tests adjust before opening a dialog. In turns a plain file name into its full
// path in that folder.
class QtFileDialogsTest : public QtBasicsTest {
 protected:
  std::string In(const char* name) const { return (folder.path() + QChar(u'/') + QLatin1String(name)).toStdString(); }
  QTemporaryDir folder;
  QtFileDialogs dialogs{boxes};
  FileDialogRequest request{"", "Script d'arbo|*.arb", "", "arb"};
};

// The name field shows just the file name of the initial path. The added extension is the
// request's "arb", not the "Arb" of the name that was replaced.
TEST_F(QtFileDialogsTest, SaveAddsTheLowerCaseExtensionToANameWithoutOne) {
  request.initialPath = In("Untitled.Arb");
  ModalAnswers answers;
  QString shownName;
  answers.Then([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    shownName = name->text();
    name->setText(QStringLiteral("nouvelle"));
    // QFileDialog makes accept protected, while QDialog has it public, hence the cast. The call is
    // virtual, so the file dialog's own checks still run.
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(dialogs.Save(request), std::optional<std::string>(In("nouvelle.arb")));
  EXPECT_EQ(shownName, QStringLiteral("Untitled.Arb"));
}

TEST_F(QtFileDialogsTest, SaveAsksBeforeOverwritingAnExistingFile) {
  std::ofstream(In("vieille.arb")) << "x";
  request.initialPath = In("vieille.arb");
  for (const bool replace : {false, true}) {
    ModalAnswers answers;
    bool asked = false;
    // Accepting an existing name brings up the question, so the second answer handles a box opened
    // on top of the save dialog.
    answers.Then([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    answers.Then([&, replace](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      asked = true;
      box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
      if (!replace) {
        // The save dialog stays open after No; cancel it.
        QTimer::singleShot(20, [] { qobject_cast<QFileDialog*>(QApplication::activeModalWidget())->reject(); });
      }
    });
    const auto chosen = dialogs.Save(request);
    EXPECT_TRUE(asked);
    EXPECT_EQ(chosen, replace ? std::optional<std::string>(In("vieille.arb")) : std::nullopt);
  }
}

// Accepting 日本 must open an error box and make Save return nothing, because neither character
// exists in windows-1252. With systemPaths set, the same name is accepted, comes back in UTF-8 and
// still gets the default extension.
TEST_F(QtFileDialogsTest, ANameTheArboCodePageCannotHoldIsRefused) {
  request.initialPath = In("Untitled.Arb");
  ModalAnswers answers;
  QString error;
  answers.Then([](QWidget* modal) {
    modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8("日本"));
    static_cast<QDialog*>(modal)->accept();
  });
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    // French typography puts no-break spaces before some punctuation; they are made plain here so
    // that the comparisons can use ordinary ones.
    error = box->text().replace(QChar(0x00A0), QChar(u' '));
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(dialogs.Save(request), std::nullopt);
  EXPECT_TRUE(error.startsWith(QString::fromUtf8("Nom de fichier impossible à utiliser")));
  // The name shows, its characters named: no "??".
  EXPECT_TRUE(error.contains(QStringLiteral("<U+65E5><U+672C>"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("U+65E5, U+672C"))) << error.toStdString();
  EXPECT_FALSE(error.contains(QStringLiteral("??")));

  // A file no arbo text names keeps the file system's own name.
  request.systemPaths = true;
  answers.Then([](QWidget* modal) {
    modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8("日本"));
    static_cast<QDialog*>(modal)->accept();
  });
  EXPECT_EQ(dialogs.Save(request),
            std::optional<std::string>((folder.path() + QString::fromUtf8("/日本.arb")).toStdString()));
}

TEST_F(QtFileDialogsTest, TheListsNameFoldersAndFileTypesInFrench) {
  // As the editor's main sets it.
  const QLocale before;
  // The default locale is shared by the whole process, so it is put back right after the dialog
  // closes and before the comparisons. A failed ASSERT in the callback leaves only the callback,
  // so the restoring line is still reached.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QDir(folder.path()).mkdir(QStringLiteral("images"));
  std::ofstream(In("fond.bmp")) << "BM";
  request.initialPath = In("fond.bmp");
  request.filter = "Tout fichier|*.*";
  ModalAnswers answers;
  QString folderType;
  QString pictureType;
  QString pictureSize;
  answers.Then([&](QWidget* modal) {
    auto* model = modal->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // The folder is read in the background.
    const QString images = folder.path() + QStringLiteral("/images");
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->index(images).isValid(); }, 5000));
    const QModelIndex picture = model->index(folder.path() + QStringLiteral("/fond.bmp"));
    folderType = model->type(model->index(images));
    pictureType = model->type(picture);
    auto* details = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    auto* shown = qobject_cast<QAbstractProxyModel*>(details->model());
    ASSERT_NE(shown, nullptr);
    // Column 1 of QFileSystemModel is the size. It is read through the proxy that feeds the view,
    // so this is the text the list displays: the two bytes "BM" must read "2 octets".
    pictureSize = shown->mapFromSource(picture.siblingAtColumn(1)).data().toString();
    static_cast<QDialog*>(modal)->reject();
  });
  dialogs.Open(request);
  QLocale::setDefault(before);
  EXPECT_EQ(pictureSize, QStringLiteral("2 octets"));
  EXPECT_EQ(folderType, QStringLiteral("Dossier"));
  EXPECT_FALSE(pictureType.isEmpty());
  // The French wording for the picture type is not pinned down; it only has to exist and differ
  // from the English description.
  EXPECT_NE(pictureType, QStringLiteral("Windows BMP image"));
}

// The folder proposed is there to be chosen, even before it exists; made for
// the dialog, it goes again when another is chosen or the dialog cancelled.
TEST_F(QtFileDialogsTest, TheFolderDialogOpensOnTheFolderProposed) {
  request.initialPath = In("jeu-web");
  QDir(folder.path()).mkdir(QStringLiteral("autre"));
  struct Case {
    const char* typed;  // nullptr: cancelled
    std::optional<std::string> chosen;
    bool proposedRemains;
  };
  // Three ways out of the dialog: accept it untouched, type another folder, cancel. The folder
  // proposed may outlast the first alone. "autre" is typed without a path and must resolve beside
  // "jeu-web", so the dialog works from their common parent.
  for (const Case& c : {Case{"", In("jeu-web"), true}, Case{"autre", In("autre"), false}, Case{nullptr, {}, false}}) {
    SCOPED_TRACE(c.typed != nullptr ? c.typed : "cancelled");
    // Every case must start with the proposed folder missing, and the first case leaves it behind.
    // On the first pass there is nothing to remove.
    QDir(In("jeu-web").c_str()).removeRecursively();
    ModalAnswers answers;
    answers.Then([&c](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      if (c.typed == nullptr) return dialog->reject();
      if (*c.typed != '\0') dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(c.typed);
      static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.Folder(request), c.chosen);
    EXPECT_EQ(QFileInfo::exists(In("jeu-web").c_str()), c.proposedRemains);
  }
}

// The first answer accepts without touching anything, so the file of the initial path must already
// be selected when the dialog opens. The second cancels the same request.
TEST_F(QtFileDialogsTest, OpenGivesAnExistingFileAndNothingOnCancel) {
  std::ofstream(In("DEMO.ARB")) << "x";
  request.initialPath = In("DEMO.ARB");
  ModalAnswers answers;
  QStringList filters;
  answers.Then([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    filters = dialog->nameFilters();
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_FALSE(dialog->filter().testFlag(QDir::CaseSensitive));  // *.arb matches DEMO.ARB
    static_cast<QDialog*>(dialog)->accept();
  });
  answers.Then([](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
  EXPECT_EQ(dialogs.Open(request), std::optional<std::string>(In("DEMO.ARB")));
  EXPECT_EQ(filters, QStringList{QStringLiteral("Script d'arbo (*.arb)")});
  EXPECT_EQ(dialogs.Open(request), std::nullopt);
}

TEST_F(QtBasicsTest, FontCatalogKnowsInstalledFacesAndTheWindowsFacesMappedToStandIns) {
  const KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  EXPECT_TRUE(fonts.IsInstalled("DejaVu Sans"));
  EXPECT_TRUE(fonts.IsInstalled("System"));
  EXPECT_TRUE(fonts.IsInstalled("MS Sans Serif"));
  EXPECT_TRUE(fonts.IsInstalled("Arial"));
  EXPECT_TRUE(fonts.IsInstalled("Courier New"));
  EXPECT_FALSE(fonts.IsInstalled("monsieur"));
  // Fontconfig's own matching ignores case, so the catalogue has to do the exact comparison
  // itself.
  EXPECT_FALSE(fonts.IsInstalled("dejavu sans"));  // names are compared exactly
  EXPECT_FALSE(fonts.IsInstalled(""));
}

// The editor, the analysis, rewrite and the player share one catalogue: every
// family Qt can draw counts in it under the name the font dialog stores, and
// that name draws in that family.
TEST_F(QtBasicsTest, EveryFamilyQtDrawsCountsUnderTheNameTheFontDialogStores) {
  // Qt adds the foundry in brackets when several foundries supply a family of the same name. That
  // suffix must go, and a name without one must stay as it is.
  EXPECT_EQ(FamilyWithoutFoundry(QStringLiteral("Nimbus Sans [urw]")), QStringLiteral("Nimbus Sans"));
  EXPECT_EQ(FamilyWithoutFoundry(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
  const KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  int checked = 0;
  for (const QString& listed : QFontDatabase::families()) {
    // QFontInfo tells the family really used for drawing. A listed name that resolves to another
    // family is skipped, as is one with characters outside windows-1252; the rest must be in the
    // catalogue.
    const QString family = FamilyWithoutFoundry(listed);
    // Not aliases ("Sans Serif"), nor names no arbo can write.
    if (FamilyWithoutFoundry(QFontInfo(QFont(family)).family()) != family) continue;
    if (!CharactersOutside1252(family).empty()) continue;
    ++checked;
    EXPECT_TRUE(fonts.IsInstalled(ToWindows1252(family))) << family.toStdString();
  }
  // Without this, a machine where every family was skipped would pass with nothing compared.
  EXPECT_GT(checked, 0);
  // The opposite direction: a family the catalogue counts as installed must also be known to Qt,
  // or text set in it would be drawn in some other face.
  for (const std::string& family : KnownFontCatalog::InstalledFamilies()) {
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringFrom1252(family))) << family;
  }
  EXPECT_FALSE(fonts.IsInstalled("DejaVu Sans [PfEd]"));  // Qt's own spelling is not a face name
}

TEST_F(QtBasicsTest, DisplayFactsComeFromThePrimaryScreen) {
  QtDisplayFacts display;
  EXPECT_EQ(display.ScreenWidth(), 800);  // the offscreen screen
  EXPECT_EQ(display.ScreenHeight(), 800);
  EXPECT_EQ(display.BitsPerPixel(), 32);
  EXPECT_EQ(display.Planes(), 1);
  EXPECT_EQ(display.PixelsPerInch(), 96);
  // The caption height is only required to be positive, with no exact figure expected as for the
  // screen facts above.
  EXPECT_GT(display.CaptionHeight(), 0);
}

// Bytes 1 to 255 must survive the round trip, including the few, such as 0x81, to which
// windows-1252 assigns no character. Byte 0x80 must become €, which sets this code page apart from
// Latin-1, and a character outside it becomes a single "?".
TEST(QtWindows1252Test, ConvertsEveryByteBothWays) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(ToWindows1252(QStringFrom1252(all)), all);
  EXPECT_EQ(QStringFrom1252("\x80\xE9"), QString::fromUtf8("€é"));
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("日")), "?");
}

}  // namespace
}  // namespace selvarune
