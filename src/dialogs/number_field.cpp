#include "dialogs/number_field.h"

#include <QLineEdit>

#include "dialogs/text_conversion.h"
#include "model/text_operations.h"

namespace selvarune {

std::int16_t CanonicalNumber(std::string_view text) noexcept {
  const auto value = static_cast<std::uint32_t>(IntegerOr(text, 0));
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFu));
}

void MakeNumberField(QLineEdit* edit, std::function<void(std::int16_t)> afterChange) {
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, afterChange](const QString& text) {
    const int caret = edit->cursorPosition();
    const std::int16_t number = CanonicalNumber(FromQString(text).View());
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

std::int16_t NumberOf(const QLineEdit* edit) { return CanonicalNumber(FromQString(edit->text()).View()); }

}  // namespace selvarune
