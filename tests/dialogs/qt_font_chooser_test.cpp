/*
 * Opens the font chooser's modal dialog, presses its buttons from a queued step and compares the
 * optional Font returned with the one passed in. ShownDialog looks the window up as Qt's active
 * modal widget, so it is of use only inside a step, while Choose is blocking.
 */
#include "dialogs/qt_font_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>

#include "dialogs/dialog_test_support.h"

namespace selvarune {
namespace {

using testing::WhenShown;

// Null when no modal window is up or when it is not a QDialog.
QDialog* ShownDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

TEST(QtFontChooserTest, OkGivesTheShownFontWithItsColourAndCancelGivesNone) {
  testing::TestApplication();
  QtFontChooser chooser(96);
  Font current;
  current.faceName = "DejaVu Sans";
  current.SetSize(12);
  // Red sits in the low byte here, whereas Qt's QRgb keeps it in the third.
  current.colour = 0x0000FF;  // red
  current.style = kFontItalic | kFontUnderline;
  WhenShown([] {
    QDialog* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->findChild<QFontDialog*>(), nullptr);
    testing::Screenshot(*dialog, "font_dialog");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  const auto font = chooser.Choose(current);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->faceName, "DejaVu Sans");
  EXPECT_EQ(font->size, 12);
  // 12 * 96 / 72 = 16; the minus sign follows the Windows convention for a height measured on the
  // characters.
  EXPECT_EQ(font->height, -16);
  EXPECT_EQ(font->colour, 0x0000FF);
  EXPECT_EQ(font->style, kFontItalic | kFontUnderline);

  WhenShown([] { ShownDialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); });
  EXPECT_FALSE(chooser.Choose(current).has_value());
}

// Accepting the dialog untouched must give back the name that came in, not the face Qt substitutes
// for it.
TEST(QtFontChooserTest, AFaceThisSystemLacksStaysUnlessAnotherIsChosen) {
  testing::TestApplication();
  QtFontChooser chooser(96);
  Font current;  // "System"
  WhenShown([] { ShownDialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
  auto font = chooser.Choose(current);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->faceName, "System");

  WhenShown([] {
    QDialog* dialog = ShownDialog();
    dialog->findChild<QFontDialog*>()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  font = chooser.Choose(current);
  ASSERT_TRUE(font.has_value());
  // Checks only that the old name gave way, not which face replaced it.
  EXPECT_NE(font->faceName, "System");
}

}  // namespace
}  // namespace selvarune
