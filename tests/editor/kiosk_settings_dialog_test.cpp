// "Mode kiosque…": the settings beside the arbo shown, changed and written
// back without losing the file's other lines; bad values shown again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>

#include "editor/kiosk_settings_dialog.h"
#include "kiosk/kiosk_settings.h"
#include "model/arbo.h"
#include "support/fake_platform.h"
#include "support/program_run.h"
#include "support/qt_modal_answers.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Runs KioskSettingsDialog on an ini file in a fresh folder, then compares the bytes on disk with
// what a step did to the widgets. Edit is modal and returns only once a button has closed the
// dialog, so each test queues its step in a ModalAnswers before calling Edit, and the step runs
// inside that call. The arbo supplies the scene names offered, and the recorded message boxes show
// whether a value was refused.
class KioskSettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing::FreshTestFolder("kiosk_dialog");
    for (const char* name : {"ACCUEIL", "BOUCLE"}) arbo.scenes.push_back(std::make_unique<Scene>(name));
  }
  void TearDown() override { fs::remove_all(folder); }

  // Declared before the dialog because members are built in declaration order, and Qt needs its
  // application object before a widget can be constructed.
  QApplication& qt = testing::TestApplication();
  fs::path folder;
  Arbo arbo;
  testing::FakeMessageBoxes boxes;
  KioskSettingsDialog dialog;
};

TEST_F(KioskSettingsDialogTest, ShowsTheFileAndWritesTheChangesKeepingTheRest) {
  const fs::path file = folder / "expo.kiosk.ini";
  // Just three keys are present, so every other value the step reads from the widgets is a
  // default.
  std::ofstream(file) << "; salle 2\n[kiosk]\nidle_seconds = 60\npin_hash = $y$j9T$sel$empreinte\nattract = BOUCLE\n";
  testing::ModalAnswers answers;
  answers.Then([this](QWidget*) {
    EXPECT_EQ(dialog.idleField_->value(), 60);
    EXPECT_EQ(dialog.warningField_->value(), 20);
    EXPECT_EQ(dialog.attractBox_->currentText(), "BOUCLE");
    EXPECT_EQ(dialog.chordField_->text(), "Ctrl+Alt+Shift+F12");
    EXPECT_TRUE(dialog.pinLabel_->text().startsWith(QString::fromUtf8("défini")));
    dialog.idleField_->setValue(90);
    dialog.endBox_->setCurrentIndex(1);
    // Entry 0 stands for no scene, which is written as an empty "attract = " rather than by
    // dropping the line.
    dialog.attractBox_->setCurrentIndex(0);
    dialog.restartAtField_->setText("04:00");
    dialog.okButton_->click();
  });
  ASSERT_TRUE(dialog.Edit(file.string(), arbo, boxes));
  // Keys already in the file keep their place, with the comment and pin_hash untouched; the
  // missing ones follow in a fixed order, even those left at their default such as
  // idle_warning_seconds = 20.
  EXPECT_EQ(testing::FileBytes(file),
            "; salle 2\n[kiosk]\nidle_seconds = 90\npin_hash = $y$j9T$sel$empreinte\nattract = \n"
            "idle_warning_seconds = 20\nend = quit\nexit_chord = Ctrl+Alt+Shift+F12\nwatchdog_seconds = 30\n"
            "restart_at = 04:00\nlog = \nstatus = \n");
  EXPECT_TRUE(boxes.shown.empty());
}

// Keys a file may lack are written only once changed, each as the player reads it.
TEST_F(KioskSettingsDialogTest, ThePointerTheLogSizeAndTheVisitorsAccessAreWrittenOnceChanged) {
  const fs::path file = folder / "expo.kiosk.ini";
  std::ofstream(file) << "[kiosk]\nspeak = yes\n";
  testing::ModalAnswers answers;
  answers.Then([this](QWidget*) {
    EXPECT_EQ(dialog.cursorHideField_->value(), 3);
    EXPECT_EQ(dialog.logSizeField_->value(), 1024);
    EXPECT_FALSE(dialog.accessibleBox_->isChecked());
    EXPECT_TRUE(dialog.speakBox_->isChecked());
    dialog.cursorHideField_->setValue(0);
    dialog.accessibleBox_->setChecked(true);
    dialog.speakBox_->setChecked(false);
    dialog.okButton_->click();
  });
  ASSERT_TRUE(dialog.Edit(file.string(), arbo, boxes));
  const std::string written = testing::FileBytes(file);
  // The newlines around each pattern make it match a whole line only, so a longer key or value
  // cannot pass for it.
  for (const char* line : {"\nspeak = no\n", "\ncursor_hide_seconds = 0\n", "\naccessible = yes\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line << written;
  // The size still shows its default of 1024 and the file had no such key, so no line is added for
  // it.
  EXPECT_EQ(written.find("log_max_kb"), std::string::npos) << written;
  // Reading the text back through the settings parser proves that 0, yes and no are understood,
  // beyond being spelled as expected.
  const auto read = ParseKioskSettings(written, "expo.kiosk.ini");
  ASSERT_TRUE(read.settings) << read.error;
  EXPECT_TRUE(read.settings->accessible);
  EXPECT_FALSE(read.settings->speak);
  EXPECT_EQ(read.settings->cursorHideSeconds, 0);
}

TEST_F(KioskSettingsDialogTest, ABadValueIsToldAndTheDialogShowsAgainAndCancelWritesNothing) {
  const fs::path file = folder / "expo.kiosk.ini";
  // No file is created here: Edit opens on a path that does not exist and shows defaults, with no
  // PIN defined.
  testing::ModalAnswers answers;
  answers.Then([this](QWidget*) {
    EXPECT_TRUE(dialog.pinLabel_->text().startsWith("aucun"));
    dialog.restartAtField_->setText("25:00");
    dialog.okButton_->click();
    // The same dialog shows again: answered from its second showing's loop.
    QTimer::singleShot(0, &dialog, [this] {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.restartAtField_->text(), "25:00");  // as the author left it
      dialog.cancelButton_->click();
    });
  });
  // Cancel decides the result even though OK was clicked first: the refused attempt leaves one
  // message naming the key, and no file.
  EXPECT_FALSE(dialog.Edit(file.string(), arbo, boxes));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(boxes.Texts()[0].find("restart_at"), std::string::npos) << boxes.Texts()[0];
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace selvarune
