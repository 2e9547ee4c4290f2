/*
 * Runs a modal dialog made of an embedded QFontDialog and a colour button, and turns the result
 * back into a Font. The current font goes in through ToQFont, the style names are then put in the
 * interface's language, and the family as shown is noted so that an untouched face can be told
 * from a new one on OK. Nothing is written to the current font, and a cancel returns no font.
 */
#include "dialogs/qt_font_chooser.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "dialogs/qt_conversions.h"
#include "platform/qt/qt_font_family.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

void ShowColour(QPushButton& button, const QColor& colour) {
  QPixmap swatch(32, 14);
  swatch.fill(colour);
  button.setIcon(QIcon(swatch));
  button.setIconSize(swatch.size());
}

// The style list shows its names in the interface's language; the dialog
// still looks the fonts up by their own names, which the list keeps.
class ShownStyles : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return StyleNameShown(QStyledItemDelegate::displayText(value, locale));
  }
};

void ShowStylesInTheInterfaceLanguage(QFontDialog& fonts) {
  // The dialog's lists and fields come family, style, size.
  const QList<QListView*> lists = fonts.findChildren<QListView*>();
  const QList<QLineEdit*> fields = fonts.findChildren<QLineEdit*>();
  // The widgets are found by their rank inside Qt's dialog. If it is built otherwise and has fewer
  // of them, the styles keep their own names.
  if (lists.size() < 2 || fields.size() < 2) return;
  lists[1]->setItemDelegate(new ShownStyles(lists[1]));
  QLineEdit* style = fields[1];
  const auto translate = [style] {
    const QString shown = StyleNameShown(style->text());
    if (shown == style->text()) return;
    // Without the blocker, setText would emit textChanged, run this function again from within
    // itself, and let other listeners of the field take the translated words for a style name.
    const QSignalBlocker blocker(style);
    style->setText(shown);
  };
  QObject::connect(style, &QLineEdit::textChanged, style, translate);
  // The first style was filled in before the connection existed, so it is translated here by hand.
  translate();
}

}  // namespace

QString StyleNameShown(const QString& style) {
  // Built once, the table holds only the source words; tr runs at each call, so the result follows
  // the language in force.
  static const QHash<QString, const char*> words = {
      {QStringLiteral("Regular"), QT_TRANSLATE_NOOP("QtFontChooser", "Normal")},
      {QStringLiteral("Normal"), QT_TRANSLATE_NOOP("QtFontChooser", "Normal")},
      {QStringLiteral("Book"), QT_TRANSLATE_NOOP("QtFontChooser", "Normal")},
      {QStringLiteral("Roman"), QT_TRANSLATE_NOOP("QtFontChooser", "Romain")},
      {QStringLiteral("Bold"), QT_TRANSLATE_NOOP("QtFontChooser", "Gras")},
      {QStringLiteral("Italic"), QT_TRANSLATE_NOOP("QtFontChooser", "Italique")},
      {QStringLiteral("Oblique"), QT_TRANSLATE_NOOP("QtFontChooser", "Oblique")},
      {QStringLiteral("Light"), QT_TRANSLATE_NOOP("QtFontChooser", "Maigre")},
      {QStringLiteral("ExtraLight"), QT_TRANSLATE_NOOP("QtFontChooser", "Extra-maigre")},
      {QStringLiteral("Thin"), QT_TRANSLATE_NOOP("QtFontChooser", "Fin")},
      {QStringLiteral("Medium"), QT_TRANSLATE_NOOP("QtFontChooser", "Moyen")},
      {QStringLiteral("SemiBold"), QT_TRANSLATE_NOOP("QtFontChooser", "Demi-gras")},
      {QStringLiteral("Semibold"), QT_TRANSLATE_NOOP("QtFontChooser", "Demi-gras")},
      {QStringLiteral("DemiBold"), QT_TRANSLATE_NOOP("QtFontChooser", "Demi-gras")},
      {QStringLiteral("ExtraBold"), QT_TRANSLATE_NOOP("QtFontChooser", "Extra-gras")},
      {QStringLiteral("Black"), QT_TRANSLATE_NOOP("QtFontChooser", "Noir")},
      {QStringLiteral("Condensed"), QT_TRANSLATE_NOOP("QtFontChooser", "Condensé")},
  };
  // Each word is looked up by itself, with its exact case: "SemiBold Italic" gives "Demi-gras
  // italique" in French, and a word not in the table stays as it is. An empty style gives an empty
  // text.
  QStringList parts = style.split(QChar(u' '), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const char* word = words.value(parts[i], nullptr);
    QString shown = word == nullptr ? parts[i] : QtFontChooser::tr(word);
    // French writes "Gras italique"; English keeps fontconfig's "Bold Italic".
    if (i > 0 && shown != parts[i]) shown = shown.toLower();
    parts[i] = shown;
  }
  return parts.join(QChar(u' '));
}

std::optional<Font> QtFontChooser::Choose(const Font& current) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(tr("Police"));
  auto* layout = new QVBoxLayout(&dialog);
  // The font dialog embedded as a widget: its face, style, size and effects.
  auto* fonts = new QFontDialog(&dialog);
  fonts->setWindowFlags(Qt::Widget);
  // The outer dialog has its own OK and Cancel. Qt's own version of the dialog is required, as a
  // native one could not be embedded and would have no child lists to translate.
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  QFont initial = ToQFont(current);
  // A known point size replaces the pixel height set by ToQFont; a size of 0 or less leaves that
  // height in force.
  if (current.size > 0) initial.setPointSize(current.size);
  fonts->setCurrentFont(initial);
  ShowStylesInTheInterfaceLanguage(*fonts);
  // A face this system lacks ("System") shows as the one it is drawn with.
  const QString shownFamily = FamilyWithoutFoundry(fonts->currentFont().family());
  layout->addWidget(fonts);

  QColor colour = ToQColor(current.colour);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel(tr("Couleur :"), &dialog));
  auto* colourButton = new QPushButton(&dialog);
  ShowColour(*colourButton, colour);
  colourRow->addWidget(colourButton);
  colourRow->addStretch();
  layout->addLayout(colourRow);
  // The captures by reference hold because the button can be clicked only while exec runs below,
  // when these locals still exist. A cancelled colour dialog returns an invalid colour, and the
  // former one stays.
  QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
    const QColor chosen = QColorDialog::getColor(colour, &dialog, tr("Couleur"));
    if (chosen.isValid()) {
      colour = chosen;
      ShowColour(*colourButton, colour);
    }
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  const QFont chosen = fonts->currentFont();
  Font font;
  // The author's face stays unless another was chosen.
  // Stored as the family name that fontconfig, the analysis and the player read back.
  const QString family = FamilyWithoutFoundry(chosen.family());
  font.faceName = family == shownFamily ? current.faceName : ShortString(ToWindows1252(family));
  // Qt gives a point size of -1 for a font sized in pixels. The pixel size then goes in as a
  // negative height: 13 pixels become -13, which ToQFont reads back as 13.
  if (chosen.pointSize() > 0) {
    font.SetSize(static_cast<std::int16_t>(chosen.pointSize()), pixelsPerInch_);
  } else {
    font.SetHeight(static_cast<std::int16_t>(-chosen.pixelSize()), pixelsPerInch_);
  }
  font.colour = ToColourReference(colour);
  font.style =
      static_cast<std::uint8_t>((chosen.bold() ? kFontBold : 0) | (chosen.italic() ? kFontItalic : 0) |
                                (chosen.underline() ? kFontUnderline : 0) | (chosen.strikeOut() ? kFontStrikeOut : 0));
  return font;
}

}  // namespace selvarune
