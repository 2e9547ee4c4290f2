// On a high-density screen the editor scales by the screen's factor: its
// windows twice as many device pixels at a factor of 2, their texts still
// whole. The scaled windows run in a child test program started with
// QT_SCALE_FACTOR=2 (Qt reads it once, when the application starts).

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include "editor_dialogs_fixture.h"
#include "support/program_run.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

// The texts that do not fit their control: a label's line (or its wrapped
// lines), a check box's or radio button's caption beside its mark.
Strings CutTexts(const QWidget& window) {
  Strings cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height() + 1
                                        : metrics.horizontalAdvance(label->text()) <= room.width();
    if (!fits) cut.push_back("label " + label->text().toStdString() + " in " + std::to_string(room.width()));
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
    if (qobject_cast<const QCheckBox*>(button) == nullptr && qobject_cast<const QRadioButton*>(button) == nullptr)
      continue;
    if (button->sizeHint().width() > button->width()) {
      cut.push_back("button " + button->text().toStdString() + " in " + std::to_string(button->width()));
    }
  }
  return cut;
}

class ScaledEditorTest : public EditorDialogsTest {
 protected:
  void SetUp() override {
    if (std::getenv("SELVARUNE_SCALED_CHILD") == nullptr) {
      GTEST_SKIP() << "run by HighDensityTest.TheEditorScalesByTheScreensFactor, at a factor of 2";
    }
    EditorDialogsTest::SetUp();
  }
};

TEST_F(ScaledEditorTest, WindowsTakeTwiceTheDevicePixelsAndTheirTextsStayWhole) {
  AddScene("MENU");
  Find<QPushButton>(*form, "firstSurfaceButton")->click();
  form->show();
  ASSERT_DOUBLE_EQ(form->devicePixelRatioF(), 2.0);
  // The client area keeps its own size in the window's units, twice that in device pixels.
  EXPECT_EQ(form->centralWidget()->size(), QSize(635, 403));
  EXPECT_EQ(form->centralWidget()->grab().size(), QSize(1270, 806));
  EXPECT_EQ(CutTexts(*form), Strings{});

  condition_dialog.show();
  EXPECT_EQ(condition_dialog.grab().size(), condition_dialog.size() * 2);
  EXPECT_EQ(CutTexts(condition_dialog), Strings{});
  condition_dialog.hide();

  action_dialog.show();
  EXPECT_EQ(action_dialog.grab().size(), QSize(483, 224) * 2);
  for (int page = 0; page < action_dialog.pages_->count(); ++page) {
    action_dialog.ShowPage(page);
    SCOPED_TRACE(page);
    EXPECT_EQ(CutTexts(*action_dialog.pages_->currentWidget()), Strings{});
  }
  action_dialog.hide();
}

TEST(HighDensityTest, TheEditorScalesByTheScreensFactor) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const ProgramOutcome outcome =
      RunProgram(self, {"--gtest_filter=ScaledEditorTest.*"},
                 {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=2", "SELVARUNE_SCALED_CHILD=1"}, 60);
  EXPECT_EQ(outcome.code, 0) << outcome.out << outcome.err;
  EXPECT_NE(outcome.out.find("[  PASSED  ] 1 test."), std::string::npos) << outcome.out;
}

}  // namespace
}  // namespace selvarune::testing
