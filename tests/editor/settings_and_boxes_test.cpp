// The run-settings dialog, the about box's unfolding and the progress box; and
// screenshots of every editor window for the eye.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/about_box.h"
#include "editor/progress_box.h"
#include "editor_fixture.h"

namespace selvarune::testing {
namespace {

// The defaults agree with flags of 5, the value a cancelled dialog leaves further down: the depth
// number 1 for 256 colours, plus 4 for full screen.
TEST_F(EditorTest, SettingsDialogShowsTheDefaultsAtStart) {
  run_settings_dialog.Fill(arbo);
  EXPECT_EQ(Text(run_settings_dialog.widthField_), "640");
  EXPECT_EQ(Text(run_settings_dialog.heightField_), "480");
  EXPECT_TRUE(run_settings_dialog.colours256Button_->isChecked());
  EXPECT_TRUE(run_settings_dialog.fullScreenBox_->isChecked());
  EXPECT_EQ(Text(run_settings_dialog.titleField_), "Selvarune");
  // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
  // and the c of "cution" is one.
  EXPECT_EQ(ToWindows1252(run_settings_dialog.windowTitle()),
            "Param\xE9trage d'ex\xE9"
            "cution de l'arborescence");
}

// Bits 0 and 1 hold the depth as a number from 0 to 3, and bit 2 is full screen. Apply rewrites
// these three, keeps bits 3 to 7 and clears the high byte.
TEST_F(EditorTest, SettingsFlagsAreComputedOnTheSixteenBitFlags) {
  struct Case {
    std::uint16_t flags;
    int depthButton;  // 0 to 3
    bool fullScreen;
    const char* width;
    std::uint16_t expectedFlags;
    std::int16_t expectedWidth;
  };
  // 261 is 256 + 5, so losing the high byte leaves 5. 0xFF with depth 0 and no full screen loses
  // its low three bits and gives 0xF8. Text that is not a whole number, such as "80x", is stored
  // as 0, while "-20" is kept as it is.
  const Case cases[] = {
      {5, 3, false, "640", 3, 640},   // True Color, windowed
      {261, 1, true, "640", 5, 640},  // bits 8-15 cleared
      {0xFF, 0, false, "80x", 0xF8, 0},
      {5, 2, true, "-20", 6, -20},
  };
  // The dialog and the arbo are reused from case to case, so Fill has to replace whatever the case
  // before left in the controls.
  for (const Case& c : cases) {
    arbo.flags = c.flags;
    run_settings_dialog.Fill(arbo);
    QRadioButton* depths[] = {run_settings_dialog.colours16Button_, run_settings_dialog.colours256Button_,
                              run_settings_dialog.colours65535Button_, run_settings_dialog.trueColourButton_};
    depths[c.depthButton]->setChecked(true);
    run_settings_dialog.fullScreenBox_->setChecked(c.fullScreen);
    run_settings_dialog.widthField_->setText(QString::fromLatin1(c.width));
    run_settings_dialog.titleField_->setText(QString());
    run_settings_dialog.Apply(arbo);
    EXPECT_EQ(arbo.flags, c.expectedFlags) << c.flags;
    EXPECT_EQ(arbo.width, c.expectedWidth) << c.width;
    EXPECT_EQ(arbo.title, "");
  }
}

// "Accessible" and "Voix" are bits 3 and 4 of the flags, which the editor's runs follow.
TEST_F(EditorTest, SettingsAccessibleAndVoiceAreTwoFlags) {
  struct Case {
    std::uint16_t flags;
    bool accessible;
    bool voice;
    std::uint16_t expectedFlags;
  };
  // Starting from 29, unticking both boxes takes off 8 and 16 and leaves 5. Starting from 53,
  // ticking both gives 5 + 8 + 16 + 32 = 61: bit 5 has neither box and must come through Apply
  // unchanged.
  for (const Case& c : {Case{5, true, false, 13}, Case{5 | 8 | 16, false, false, 5}, Case{5 | 8, false, true, 21},
                        Case{5 | 16 | 32, true, true, 61}}) {
    arbo.flags = c.flags;
    run_settings_dialog.Fill(arbo);
    EXPECT_EQ(run_settings_dialog.accessibleBox_->isChecked(), (c.flags & 8) != 0) << c.flags;
    EXPECT_EQ(run_settings_dialog.voiceBox_->isChecked(), (c.flags & 16) != 0) << c.flags;
    run_settings_dialog.accessibleBox_->setChecked(c.accessible);
    run_settings_dialog.voiceBox_->setChecked(c.voice);
    run_settings_dialog.Apply(arbo);
    EXPECT_EQ(arbo.flags, c.expectedFlags) << c.flags;
  }
}

// A size no run can show is still stored, with a line under the fields that says so.
TEST_F(EditorTest, SettingsDialogWarnsOfAnEmptyDrawingArea) {
  arbo.width = 0;
  run_settings_dialog.Fill(arbo);
  // The dialog is never shown here, so isVisible would be false whatever the label's state;
  // isHidden tells whether the label itself was hidden.
  EXPECT_FALSE(run_settings_dialog.areaWarning_->isHidden());
  EXPECT_NE(Text(run_settings_dialog.areaWarning_).find("Zone d'affichage vide (largeur 0, hauteur 480)"),
            std::string::npos);
  // Neither Fill nor Apply runs between these edits, so the warning has to follow the text of the
  // fields by itself.
  run_settings_dialog.widthField_->setText(QStringLiteral("640"));
  EXPECT_TRUE(run_settings_dialog.areaWarning_->isHidden());
  run_settings_dialog.heightField_->setText(QStringLiteral("80x"));
  EXPECT_FALSE(run_settings_dialog.areaWarning_->isHidden());
  run_settings_dialog.Apply(arbo);
  EXPECT_EQ(arbo.height, 0);
}

// The script reads titles back in capitals: they show so while typed.
TEST_F(EditorTest, SettingsTitleShowsInCapitalsAsTyped) {
  run_settings_dialog.Fill(arbo);
  run_settings_dialog.titleField_->clear();
  // Real key events are sent because setText would skip the path that typing takes, and the
  // capitals must show during typing.
  QTest::keyClicks(run_settings_dialog.titleField_, QStringLiteral("Mon Jeu"));
  EXPECT_EQ(Text(run_settings_dialog.titleField_), "MON JEU");
  run_settings_dialog.Apply(arbo);
  EXPECT_EQ(arbo.title, "MON JEU");
}

TEST_F(EditorTest, SettingsDialogAppliesOnOkOnlyThroughTheMenu) {
  // Cancel comes first, while the arbo still holds its defaults, so 5 and 640 prove that nothing
  // was written. The OK pass then turns 5 into 3: depth 3 with the full screen bit off.
  for (const bool ok : {false, true}) {
    ModalAnswers answers;
    // The answer is queued before EditRunSettings opens the dialog, since the test gets control
    // back after the dialog has closed.
    answers.Then([ok](QWidget* modal) {
      auto* dialog = dynamic_cast<RunSettingsDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->trueColourButton_->setChecked(true);
      dialog->fullScreenBox_->setChecked(false);
      dialog->widthField_->setText(QStringLiteral("800"));
      (ok ? dialog->okButton_ : dialog->cancelButton_)->click();
    });
    form->EditRunSettings();
    EXPECT_EQ(arbo.flags, ok ? 3 : 5);
    EXPECT_EQ(arbo.width, ok ? 800 : 640);
  }
}

TEST_F(EditorTest, AboutBoxUnfoldsColumnByColumnAndClosesOnAClickOrItsCloseButton) {
  AboutBox about;
  const QImage& picture = about.Picture();
  ASSERT_EQ(picture.size(), QSize(320, 240));
  // The picture must have a colour table of 2 to 16 entries; an image without a table reports 0
  // and would fail the second check.
  EXPECT_LE(picture.colorCount(), 16);
  EXPECT_GT(picture.colorCount(), 1);
  int steps = 0;
  bool mirrorBandRight = true;
  about.onStep = [&](int step) {
    steps = step;
    if (step == 100) {
      // Window column i shows picture column i + 14 for i = 100, up to i + 15 showing i - 1.
      for (int j = 1; j <= 16; ++j) {
        // The band is 16 columns wide and reversed: j = 1 compares window column 100 with picture
        // column 114, and j = 16 compares 115 with 99. Each pair adds up to 214, so column 107
        // shows itself.
        const int window = 100 + j - 1;
        const int source = 100 + 15 - j;
        for (int y = 0; y < 240; y += 7) {
          // A flag gathers the result, so a wrong band gives one failure after the run instead of
          // one for each sampled pixel.
          if (about.Canvas().pixel(window, y) != picture.pixel(source, y)) mirrorBandRight = false;
        }
      }
    }
  };
  // The whole unfolding runs inside this call, one step per picture column, which is why the step
  // count can be checked on the next line.
  about.Activated();
  EXPECT_EQ(steps, 320);
  EXPECT_TRUE(mirrorBandRight);
  // Once the last step is done, no mirrored column may remain: the canvas equals the picture along
  // the sampled row.
  for (int x = 0; x < 320; x += 13) {
    EXPECT_EQ(about.Canvas().pixel(x, 120), picture.pixel(x, 120)) << x;
  }
  EXPECT_FALSE(about.pictureLabel_->isHidden());

  ModalAnswers answers;
  bool stayedOpen = false;
  answers.Then([&](QWidget* modal) {
    auto* box = dynamic_cast<AboutBox*>(modal);
    // Escape must leave the box open, so stayedOpen is read before CloseOnClick ends exec with
    // Accepted.
    box->reject();  // Escape
    stayedOpen = box->isVisible();
    box->CloseOnClick();
  });
  about.onStep = nullptr;
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_TRUE(stayedOpen);
  // No minimise or maximise button; the close button a window manager may show closes it.
  EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  ModalAnswers again;  // the same window: answered by a new script
  // By default a QDialog turns a close event into reject, which this box answers by staying open,
  // so closing the window needs its own way to Accepted.
  again.Then([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

TEST_F(EditorTest, ProgressBoxHasItsTwoCentredLines) {
  ProgressBox progress;
  EXPECT_EQ(ToWindows1252(progress.windowTitle()), "Traitement en cours ...");
  EXPECT_EQ(Text(progress.firstLine_), "Label1");
  EXPECT_EQ(progress.secondLine_->width(), 318);
  EXPECT_TRUE(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(progress.size(), QSize(318, 38));
}

// Screenshots under build/default/screenshots/ for the eye; checks only that
// the windows have their client sizes and that no caption is cut.
TEST_F(EditorTest, Screenshots) {
  // Without the environment variable the pictures go under the current directory.
  const QString folder = qEnvironmentVariable("SELVARUNE_BINARY_DIR", QStringLiteral(".")) + "/screenshots";
  QDir().mkpath(folder);
  form->show();
  form->grab().save(folder + "/main_window_start.png");
  AddScene("SEULE");
  form->grab().save(folder + "/main_window_scene_without_surface.png");
  arbo.ClearArbo();
  // The arbo takes ownership of the scene; the reference stays in use after JEU is appended, so
  // adding a scene must not move the earlier ones.
  Scene& menu = arbo.AppendScene(std::make_unique<Scene>("MENU"));
  arbo.AppendScene(std::make_unique<Scene>("JEU"));
  arbo.startScene = &menu;
  AddJump(menu.init, ActionKind::Goto, "JEU");
  AddJump(menu.glob, ActionKind::Call, "JEU");
  Surface& surface = arbo.AppendSurface(menu, arbo.NewSurface());
  AddJump(surface.actions, ActionKind::Goto, "JEU");
  arbo.AppendSurface(menu, arbo.NewSurface());
  arbo.AddVariable("SCORE", "0");
  AddJump(arbo.globalActions, ActionKind::Goto, "MENU");
  // The arbo was changed directly, behind the form's back, so the form has to be told to read it
  // again before the grab.
  form->RefreshEditor();
  EXPECT_EQ(form->centralWidget()->size(), QSize(635, 403));
  form->grab().save(folder + "/main_window_arbo.png");
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  form->grab().save(folder + "/main_window_script.png");
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  run_settings_dialog.Fill(arbo);
  run_settings_dialog.show();
  EXPECT_EQ(run_settings_dialog.size(), QSize(371, 106));
  run_settings_dialog.grab().save(folder + "/run_settings_dialog.png");
  AboutBox about;
  about.show();
  about.grab().save(folder + "/about_box.png");
  ProgressBox progress;
  progress.show();
  progress.grab().save(folder + "/progress_box.png");

  // Every label and button of the windows shows its whole caption.
  for (QWidget* window : std::initializer_list<QWidget*>{form.get(), &run_settings_dialog}) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      // Labels that carry a picture or no text have no caption to measure.
      if (label->text().isEmpty() || label->pixmap().isNull() == false) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width() + 1)
          << label->text().toStdString();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      // A push button may use its full width, while the other kinds give up 18 pixels for their
      // indicator: a check box 100 wide has 82 left for its text.
      const int room = qobject_cast<const QPushButton*>(button) != nullptr ? button->width() : button->width() - 18;
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room) << button->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace selvarune::testing
