#include "dialogs/number_field.h"

#include <QLineEdit>

#include "platform/qt/qt_windows1252.h"
#include "model/text_operations.h"

namespace selvarune {

std::int16_t CanonicalNumber(std::string_view text) noexcept {
  return Low16(IntegerOr(text, 0));
}

void MakeNumberField(QLineEdit* edit, std::function<void(std::int16_t)> afterChange) {
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, afterChange](const QString& text) {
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

std::int16_t NumberOf(const QLineEdit* edit) { return CanonicalNumber(ShortString(ToWindows1252(edit->text())).View()); }

}  // namespace selvarune
