#include "dialogs/number_field.h"

#include <QLineEdit>

#include "model/text_operations.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {

std::int16_t CanonicalNumber(std::string_view text) noexcept { return Low16(IntegerOr(text, 0)); }

namespace {

// The start of a number being typed that is no number yet: "-" before its
// digits (and "$", "-$" before hexadecimal ones). It stays until the field is
// left, and stands for 0 meanwhile.
bool IsNumberBeingTyped(const QString& text) {
  return text == QStringLiteral("-") || text == QStringLiteral("$") || text == QStringLiteral("-$");
}

}  // namespace

void MakeNumberField(QLineEdit* edit, std::function<void(std::int16_t)> afterChange) {
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
    if (IsNumberBeingTyped(edit->text())) edit->setText(QStringLiteral("0"));
  });
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, afterChange](const QString& text) {
    // A minus typed beside the 0 of an empty field starts a negative number.
    if (text == QStringLiteral("0-") || text == QStringLiteral("-0")) {
      edit->setText(QStringLiteral("-"));
      edit->setCursorPosition(1);
      return;
    }
    if (IsNumberBeingTyped(text)) {
      if (afterChange) afterChange(0);  // what it reads as, meanwhile
      return;
    }
    const int caret = edit->cursorPosition();
    const std::int16_t number = CanonicalNumber(ShortString(ToWindows1252(text)).View());
    const QString canonical = QString::number(number);
    if (canonical != text) {
      // Rewriting the text runs this rule again, nested; it then finds the text
      // canonical and only repeats the tail below.
      edit->setText(canonical);
      edit->setCursorPosition(number == 0 ? 1 : std::min(caret, static_cast<int>(canonical.size())));
      return;
    }
    if (afterChange) afterChange(number);
  });
}

std::int16_t NumberOf(const QLineEdit* edit) {
  return CanonicalNumber(ShortString(ToWindows1252(edit->text())).View());
}

void SetNumber(QLineEdit* edit, int value) { edit->setText(QString::number(value)); }

}  // namespace selvarune
