/*
 * Runs the Qt font dialog for real and checks how a Font survives the trip through it. Each test
 * builds a chooser for 96 dots per inch, queues a step that finds the open dialog and presses a
 * button, then calls Choose, which blocks until that press. The parts covered are size, colour and
 * style, the French style names, and a face name the system does not have.
 */
#include "dialogs/qt_font_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "dialogs/dialog_test_support.h"

namespace selvarune {
namespace {

using testing::WhenShown;

// Gives null when no modal dialog is open, so it is meant for steps that run while Choose is
// blocking.
QDialog* ShownDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

TEST(QtFontChooserTest, OkGivesTheShownFontWithItsColourAndCancelGivesNone) {
  testing::TestApplication();
  QtFontChooser chooser(96);
  Font current;
  current.faceName = "DejaVu Sans";
  current.SetSize(12);
  // Red sits in the low byte here, the reverse of the usual RRGGBB reading.
  current.colour = 0x0000FF;  // red
  current.style = kFontItalic | kFontUnderline;
  WhenShown([] {
    QDialog* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    // The font dialog is a child inside the window shown, and the OK and Cancel buttons are looked
    // up from that outer window.
    ASSERT_NE(dialog->findChild<QFontDialog*>(), nullptr);
    testing::Screenshot(*dialog, "font_dialog");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  const auto font = chooser.Choose(current);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->faceName, "DejaVu Sans");
  EXPECT_EQ(font->size, 12);
  // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels; the negative sign is the Windows
  // convention for character height without internal leading.
  EXPECT_EQ(font->height, -16);
  EXPECT_EQ(font->colour, 0x0000FF);
  EXPECT_EQ(font->style, kFontItalic | kFontUnderline);

  WhenShown([] { ShownDialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); });
  EXPECT_FALSE(chooser.Choose(current).has_value());
}

// The styles show in French; the font chosen is the one the list names.
TEST(QtFontChooserTest, TheStylesShowInFrench) {
  EXPECT_EQ(StyleNameShown(QStringLiteral("Bold Italic")), QStringLiteral("Gras italique"));
  EXPECT_EQ(StyleNameShown(QStringLiteral("Regular")), QStringLiteral("Normal"));
  testing::TestApplication();
  QtFontChooser chooser(96);
  Font current;
  current.faceName = "DejaVu Sans";
  current.style = kFontBold;
  QStringList shown;
  QString field;
  WhenShown([&] {
    QDialog* dialog = ShownDialog();
    // Relies on the order in which QFontDialog creates its children: the second list, like the
    // second line edit further down, belongs to the styles.
    const QList<QListView*> lists = dialog->findChild<QFontDialog*>()->findChildren<QListView*>();
    ASSERT_GE(lists.size(), 2);
    QAbstractItemModel* styles = lists[1]->model();
    // The text is asked from the delegate, not the model, because translation happens at display
    // time.
    for (int row = 0; row < styles->rowCount(); ++row)
      shown << qobject_cast<QStyledItemDelegate*>(lists[1]->itemDelegate())
                   ->displayText(styles->index(row, 0).data(), QLocale());
    field = dialog->findChild<QFontDialog*>()->findChildren<QLineEdit*>()[1]->text();
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  const auto font = chooser.Choose(current);
  EXPECT_TRUE(shown.contains(QStringLiteral("Gras"))) << shown.join(QChar(u',')).toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("Bold")));
  EXPECT_EQ(field, QStringLiteral("Gras"));
  ASSERT_TRUE(font.has_value());
  // The French label must not leak into the result: "Gras" still comes back as the bold flag.
  EXPECT_EQ(font->style, kFontBold);
}

TEST(QtFontChooserTest, AFaceThisSystemLacksStaysUnlessAnotherIsChosen) {
  testing::TestApplication();
  QtFontChooser chooser(96);
  // The default face name is one Qt has to replace with another font for display.
  Font current;  // "System"
  WhenShown([] { ShownDialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
  auto font = chooser.Choose(current);
  ASSERT_TRUE(font.has_value());
  // OK without a change returns the name that was given, not the substitute Qt showed, so an
  // author's font is not lost by opening the dialog.
  EXPECT_EQ(font->faceName, "System");

  WhenShown([] {
    QDialog* dialog = ShownDialog();
    dialog->findChild<QFontDialog*>()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  font = chooser.Choose(current);
  ASSERT_TRUE(font.has_value());
  EXPECT_NE(font->faceName, "System");
}

}  // namespace
}  // namespace selvarune
