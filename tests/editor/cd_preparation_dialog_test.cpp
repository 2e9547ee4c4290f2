/*
 * Tests the dialog that gathers an arbo's files into folders for a CD, from its layout and hints
 * to the files it writes. Each test gets its own temporary tree, in which the folders A and B play
 * the part of two drives. Five folder lists follow one drive selector, and Request turns the
 * controls into what the gathering needs. PrepareCd runs the dialog modally, so the tests queue
 * their actions with WhenShown before calling it, and its result tells whether the CD was
 * prepared.
 */
#include "editor/cd_preparation_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "editor/directory_list.h"
#include "editor/hint_router.h"
#include "editor/progress_box.h"
#include "platform/desktop/desktop_paths.h"
#include "support/fake_platform.h"
#include "support/qt_modal_answers.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Runs `step` once the dialog's modal loop has started (the dialog is reused,
// so it is the same window at every opening).
void WhenShown(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

// Turns a path into the form the widgets use, so that expected and shown folders can be compared
// as strings.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

class CdPreparationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    // The process number and the test's name keep apart runs that happen at the same time;
    // remove_all then clears what an interrupted run with the same name left behind.
    root = fs::temp_directory_path() / ("selvarune-cd_preparation_dialog-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    for (const char* folder : {"A/sub", "B/sons", "B/cd/IMAGES", "bin", "src"}) fs::create_directories(root / folder);
    // The name on disk is in mixed case, while the arbo in the last test asks for FOND.BMP; the
    // gathering has to match the two.
    std::ofstream(root / "src" / "Fond.bmp") << "BM";
    // The second argument replaces the machine's mounted folders, so A is drive 0 and B drive 1 on
    // whatever system the tests run.
    form = std::make_unique<CdPreparationDialog>(nullptr, QStringList{Q(root / "A"), Q(root / "B")});
  }
  void TearDown() override {
    // The dialog goes first, as its folder lists are still looking at the tree about to be
    // deleted.
    form.reset();
    fs::remove_all(root);
  }

  // The five lists in a fixed order, for rules that hold for all of them.
  std::vector<DirectoryList*> Lists() const {
    return {form->imagesFolderList_, form->videosFolderList_, form->soundsFolderList_, form->musicFolderList_,
            form->executableFolderList_};
  }

  fs::path root;
  std::unique_ptr<CdPreparationDialog> form;
};

TEST_F(CdPreparationTest, ControlsCaptionsAndHints) {
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Préparation pour CD"));
  EXPECT_EQ(form->size(), QSize(321, 408));
  EXPECT_EQ(form->toolTip(), QString::fromUtf8("Pensez à faire des backups! :=)"));
  // The label has no hint of its own, so the router answers with the one of the dialog around it.
  EXPECT_EQ(HintRouter::HintOf(form->imagesLabel_), QString::fromUtf8("Pensez à faire des backups! :=)"));
  // One row per control. A null caption means the text is not checked, and an empty rectangle
  // leaves out the geometry, as for the three check boxes.
  const struct {
    QWidget* control;
    const char* caption;  // nullptr: none to check
    const char* hint;
    QRect geometry;
  } rows[] = {
      {form->imagesFolderList_, nullptr, "Accès au répertoire qui contiendra les images", {8, 16, 145, 97}},
      {form->videosFolderList_, nullptr, "Accès au répertoire qui recevra les animations", {168, 16, 145, 97}},
      {form->soundsFolderList_,
       nullptr,
       "Accès au répertoire qui contiendra les échantillons sonores",
       {8, 136, 145, 97}},
      {form->musicFolderList_,
       nullptr,
       "Définition du répertoire où seront copiés les fichiers Midi",
       {168, 136, 145, 97}},
      {form->executableFolderList_,
       nullptr,
       "Répertoire dans lequel seront générés le script et le Run-Time",
       {8, 256, 145, 97}},
      {form->driveSelector_, nullptr, "Cette unité contiendra l'image des répertoires du CD", {168, 256, 145, 22}},
      {form->generateButton_,
       "&Générer",
       "Lance la recopie des fichiers utilisés vers les répertoires adéquats",
       {152, 280, 81, 33}},
      {form->cancelButton_, nullptr, "Retourne sous Selvarune", {240, 280, 81, 33}},
      {form->executableNameField_,
       nullptr,
       "Nom du fichier généré : 8 caractères maxi suivis de .EXE",
       {168, 336, 129, 24}},
      {form->clearTargetsBox_,
       "Effacer le contenu des répertoires destination",
       "Vide le contenu des répertoires précités avant de lancer la recopie",
       {}},
      {form->moveDataBox_,
       "Déplacer les données copiées (dangereux)",
       "Supprime du répertoire source les fichiers qui sont copiés",
       {}},
      {form->autorunBox_,
       "Générer un CD-Rom autoexécutable => Win95",
       "Crée un fichier spécial pour CD se lançant automatiquement",
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hint);
    EXPECT_EQ(row.control->toolTip(), QString::fromUtf8(row.hint));
    EXPECT_EQ(HintRouter::HintOf(row.control), QString::fromUtf8(row.hint));
    if (!row.geometry.isNull()) {
      EXPECT_EQ(row.control->geometry(), row.geometry);
    }
    if (row.caption != nullptr) {
      // QAbstractButton is the common base of push buttons and check boxes, so one cast serves
      // each row that has a caption.
      const auto* button = qobject_cast<QAbstractButton*>(row.control);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
    }
  }
  const std::pair<QLabel*, const char*> labels[] = {
      {form->imagesLabel_, "Répertoire des images"},
      {form->videosLabel_, "Répertoire des vidéos"},
      {form->soundsLabel_, "Répertoires des sons"},
      {form->musicLabel_, "Répertoire musiques"},
      {form->executableFolderLabel_, "Répertoire de l'exécutable"},
      {form->driveLabel_, "Unité disque dur :"},
      {form->executableNameLabel_, "Nom de l'exécutable"},
  };
  for (const auto& [label, caption] : labels) EXPECT_EQ(label->text(), QString::fromUtf8(caption));
  EXPECT_EQ(form->moveDataBox_->pos(), QPoint(0, 376));
  EXPECT_EQ(form->executableNameField_->text(), QStringLiteral("Go.Exe"));
  for (QCheckBox* box : {form->clearTargetsBox_, form->moveDataBox_, form->autorunBox_}) EXPECT_FALSE(box->isChecked());
  // Saves a picture of the dialog when this environment variable names a folder; getenv returns
  // null when it is not set, and the test then writes nothing.
  if (const char* folder = std::getenv("SELVARUNE_SCREENSHOTS"))
    form->grab().save(QString(folder) + "/cd_preparation_dialog.png");
}

TEST_F(CdPreparationTest, PickingADriveMovesTheListsNotOnIt) {
  for (DirectoryList* list : Lists()) EXPECT_EQ(list->Directory(), Q(root / "A"));
  // The first argument is the top of the tree shown and the second the folder selected in it, so
  // this list now stands deeper than the drive's root.
  form->imagesFolderList_->ShowFolder(Q(root / "A"), Q(root / "A" / "sub"));
  form->driveSelector_->setCurrentIndex(0);  // the drive they are on: nothing changes
  // Called directly because setCurrentIndex sends no signal when the index does not change. A list
  // already on the drive must keep its folder and not jump back to the root.
  form->MoveListsToDrive();
  EXPECT_EQ(form->imagesFolderList_->Directory(), Q(root / "A" / "sub"));
  for (DirectoryList* list : Lists()) EXPECT_EQ(list->DriveRoot(), Q(root / "A"));

  // Places one list on B beforehand, to tell it apart from the four that the change of drive has
  // to move.
  form->soundsFolderList_->ShowFolder(Q(root / "B"), Q(root / "B" / "sons"));

  form->driveSelector_->setCurrentIndex(1);                                 // signals MoveListsToDrive
  EXPECT_EQ(form->soundsFolderList_->Directory(), Q(root / "B" / "sons"));  // already on B: left alone
  for (DirectoryList* list :
       {form->imagesFolderList_, form->videosFolderList_, form->musicFolderList_, form->executableFolderList_}) {
    // A moved list starts at the root of the new drive, since its former folder does not exist
    // there.
    EXPECT_EQ(list->Directory(), Q(root / "B"));
    EXPECT_EQ(list->DriveRoot(), Q(root / "B"));
  }
  EXPECT_EQ(form->DriveOf(Q(root / "B" / "sons")), Q(root / "B"));
  // "Bis" begins with the letter of B but is not inside it. DriveOf must compare whole folder
  // names and answers an empty string when no drive holds the path.
  EXPECT_EQ(form->DriveOf(Q(root / "Bis")), QString());
}

TEST_F(CdPreparationTest, TheDriveListOffersTheMountedFoldersWithTheCurrentOnePicked) {
  // Built without a list of drives, so it reads those of the real machine. The checks therefore
  // ask for properties, such as each entry being a folder, and not for fixed names.
  CdPreparationDialog mounted;
  ASSERT_GT(mounted.driveSelector_->count(), 0);
  for (int i = 0; i < mounted.driveSelector_->count(); ++i) {
    EXPECT_TRUE(QFileInfo(mounted.driveSelector_->itemText(i)).isDir())
        << mounted.driveSelector_->itemText(i).toStdString();
  }
  EXPECT_GE(mounted.driveSelector_->findText(QStringLiteral("/")), 0);
  // The expected drive comes from DriveOf, so the test holds whether the home folder lies on "/"
  // or on a mount of its own.
  EXPECT_EQ(mounted.driveSelector_->currentText(), mounted.DriveOf(QDir::homePath()));
  EXPECT_EQ(mounted.executableFolderList_->Directory(), QDir::homePath());  // not "/"
}

TEST_F(CdPreparationTest, TheFirstOpeningShowsTheArbosFolderAndTheDialogsHintComesBack) {
  testing::FakeMessageBoxes boxes;
  DesktopPaths paths;
  Arbo arbo;
  // Only the folder part has to exist: the dialog opens on B/cd although no jeu.arb was written
  // there.
  arbo.fileName = (root / "B" / "cd" / "jeu.arb").string();
  QString helpLine;
  // The router hands each hint to this callback, which stands for the editor's help line.
  HintRouter router([&helpLine](const QString& hint) { helpLine = hint; });
  std::vector<QString> shown;
  WhenShown([&] {
    // Read while the dialog is open, and checked after it closes. The size check further down
    // fails if this step never ran.
    for (DirectoryList* list : Lists()) shown.push_back(list->Directory());
    // Over a control, then back over the dialog: the dialog's own hint, as its tip.
    QEvent enter(QEvent::Enter);
    // Sends the enter and leave events by hand, so the result does not depend on where the real
    // pointer is.
    QCoreApplication::sendEvent(form->generateButton_, &enter);
    EXPECT_EQ(helpLine, form->generateButton_->toolTip());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->generateButton_, &leave);
    EXPECT_EQ(helpLine, form->toolTip());
    // Ends the modal loop; without it PrepareCd would not return. A rejected dialog makes it
    // return false.
    form->reject();
  });
  EXPECT_FALSE(form->PrepareCd(arbo, (root / "bin" / "selvarune").string(), {paths, boxes}, nullptr));
  ASSERT_EQ(shown.size(), 5u);
  for (const QString& folder : shown) EXPECT_EQ(folder, Q(root / "B" / "cd"));
  // The selector must agree with the lists: B/cd lies on B, although the dialog was built on A.
  EXPECT_EQ(form->driveSelector_->currentText(), Q(root / "B"));
}

TEST_F(CdPreparationTest, AListOpensTheWayToItsFolderAndSelectsIt) {
  fs::create_directories(root / "A" / "sub" / "deep");
  DirectoryList& list = *form->musicFolderList_;
  list.ShowFolder(Q(root / "A"), Q(root / "A" / "sub" / "deep"));
  const auto* model = static_cast<const QFileSystemModel*>(list.model());
  // QFileSystemModel reads folders in the background, so the way down to "deep" opens some time
  // after ShowFolder returns. The wait lasts up to five seconds and ends as soon as "sub" is
  // expanded.
  EXPECT_TRUE(QTest::qWaitFor([&] { return list.isExpanded(model->index(Q(root / "A" / "sub"))); }, 5000));
  EXPECT_EQ(model->filePath(list.currentIndex()), Q(root / "A" / "sub" / "deep"));
  // The tree still starts at A, so the user can climb back up from the selected folder.
  EXPECT_EQ(model->filePath(list.rootIndex()), Q(root / "A"));
  EXPECT_EQ(list.Directory(), Q(root / "A" / "sub" / "deep"));
}

TEST_F(CdPreparationTest, ReopensAsItWasLeftAndCancelDoesNothing) {
  testing::FakeMessageBoxes boxes;
  DesktopPaths paths;
  Arbo arbo;
  // Changes a field, a box and a folder, then cancels. Cancelling stops the gathering but does not
  // put the controls back.
  WhenShown([this] {
    form->executableNameField_->setText(QStringLiteral("Jeu.exe"));
    form->moveDataBox_->setChecked(true);
    form->executableFolderList_->ShowFolder(Q(root / "B"), Q(root / "B" / "cd"));
    form->cancelButton_->click();
  });
  EXPECT_FALSE(form->PrepareCd(arbo, (root / "bin" / "selvarune").string(), {paths, boxes}, nullptr));
  GatherRequest seen;
  WhenShown([&] {
    // Request reads the controls as they stand at the second opening, before anything touches
    // them, so it shows what was kept from the first.
    seen = form->Request();
    form->reject();
  });
  EXPECT_FALSE(form->PrepareCd(arbo, (root / "bin" / "selvarune").string(), {paths, boxes}, nullptr));
  EXPECT_EQ(seen.executableName, "Jeu.exe");
  EXPECT_TRUE(seen.options.moveSources);
  EXPECT_FALSE(seen.options.clearTargets);
  EXPECT_EQ(seen.folders.executable, root / "B" / "cd");
  EXPECT_TRUE(boxes.shown.empty());
  // The player would be written under the name typed without its extension, "Jeu" for "Jeu.exe";
  // its absence shows that cancelling copied nothing.
  EXPECT_FALSE(fs::exists(root / "B" / "cd" / "Jeu"));
}

TEST_F(CdPreparationTest, GenererGathersWithThePlayerBesideTheProgram) {
  Arbo arbo;
  // The arbo's folder is where its pictures are looked for, and src holds the Fond.bmp made in
  // SetUp.
  arbo.fileName = (root / "src" / "demo.arb").string();
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("INTRO"));
  arbo.startScene = &scene;
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = ActionKind::BMP;
  entry->text = "FOND.BMP";
  scene.init.push_back(std::move(entry));
  DesktopPaths paths;
  std::vector<GatherProgress> steps;

  // One run of the dialog: sets the pictures' folder to IMAGES and the other four to B/cd, then
  // clicks Générer. The boxes are a parameter so that the messages of the failed and the
  // successful run stay apart.
  auto generate = [&](testing::FakeMessageBoxes& boxes) {
    WhenShown([this] {
      form->imagesFolderList_->ShowFolder(Q(root / "B"), Q(root / "B" / "cd" / "IMAGES"));
      for (DirectoryList* list :
           {form->videosFolderList_, form->soundsFolderList_, form->musicFolderList_, form->executableFolderList_}) {
        list->ShowFolder(Q(root / "B"), Q(root / "B" / "cd"));
      }
      form->generateButton_->click();
    });
    // The path tells where the program is, and the player is looked for in that same folder; no
    // file named selvarune has to exist.
    return form->PrepareCd(arbo, (root / "bin" / "selvarune").string(), {paths, boxes},
                           [&](const GatherProgress& step) { steps.push_back(step); });
  };

  testing::FakeMessageBoxes missing;
  // Without the player the run fails with one message, and no Go.arb is left in the destination.
  EXPECT_FALSE(generate(missing));
  ASSERT_EQ(missing.shown.size(), 1u);
  EXPECT_NE(missing.shown[0].text.find("selvarune-run est introuvable"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "B" / "cd" / "Go.arb"));

  std::ofstream(root / "bin" / "selvarune-run") << "player";
  testing::FakeMessageBoxes boxes;
  EXPECT_TRUE(generate(boxes));
  ProgressBox progressBox;
  // The folders chosen in the run before are still in the reused dialog, so a click is enough.
  // This run goes over files already there and must succeed too.
  WhenShown([this] { form->generateButton_->click(); });  // again, with the progress box
  EXPECT_TRUE(form->PrepareCd(arbo, (root / "bin" / "selvarune").string(), {paths, boxes}, progressBox));
  // The box hides itself at the end but keeps its last lines, which show README.txt as step 4 of
  // 4.
  EXPECT_FALSE(progressBox.isVisible());
  EXPECT_EQ(progressBox.firstLine_->text(), QStringLiteral("README.txt"));
  EXPECT_EQ(progressBox.secondLine_->text(), QStringLiteral("4 / 4"));
  // The copy keeps the spelling found on disk, not the FOND.BMP of the entry. "Go.Exe" in the name
  // field gives the two files Go and Go.arb.
  EXPECT_TRUE(fs::exists(root / "B" / "cd" / "IMAGES" / "Fond.bmp"));
  EXPECT_TRUE(fs::exists(root / "B" / "cd" / "Go"));
  EXPECT_TRUE(fs::exists(root / "B" / "cd" / "Go.arb"));
  ASSERT_FALSE(steps.empty());
  // The picture is the first file reported.
  EXPECT_EQ(steps.front().currentFile, "Fond.bmp");
  EXPECT_EQ(boxes.shown.back().icon, BoxIcon::Information);
}

}  // namespace
}  // namespace selvarune
