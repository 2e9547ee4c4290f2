/*
 * Watches edit fields and, when an edit brings in characters windows-1252 lacks, takes them out
 * and then shows the refusal. Line edits are mended as a whole text, plain-text edits only over
 * the stretch just inserted. The boxes are held by reference and must outlive the fields.
 */
#include "platform/qt/qt_windows1252_entry.h"

#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <string>

#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The text without the characters windows-1252 lacks; line breaks stay.
QString Kept(const QString& text) {
  QString kept;
  for (const char32_t codePoint : text.toUcs4()) {
    // QTextCursor gives line breaks as paragraph separators, which windows-1252 lacks; without
    // this test a pasted text would lose its lines.
    if (codePoint == QChar::ParagraphSeparator || UnicodeToWindows1252(codePoint)) {
      kept += QString::fromUcs4(&codePoint, 1);
    }
  }
  return kept;
}

void Refuse(MessageBoxes& boxes, const std::string& refusal) {
  boxes.Show(refusal, "", BoxButtons::Ok, BoxIcon::Warning);
}

}  // namespace

void RefuseCharactersOutside1252(QLineEdit& edit, MessageBoxes& boxes) {
  // textEdited comes from the user's edits and not from setText, so the mending below does not
  // call this again.
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit, &boxes](const QString& text) {
    const std::string refusal = RefusalOfCharactersOutside1252(text);
    if (refusal.empty()) return;
    const int caret = edit.cursorPosition();
    const QString kept = Kept(text);
    edit.setText(kept);
    // Moves the caret back by what was removed: one refused character typed after "ab" in "abc"
    // leaves the caret at 3, and 3 - (4 - 3) = 2 puts it back after "ab".
    edit.setCursorPosition(std::max(0, caret - static_cast<int>(text.size() - kept.size())));
    Refuse(boxes, refusal);
  });
}

void RefuseCharactersOutside1252(QPlainTextEdit& edit, MessageBoxes& boxes) {
  // Set while the handler changes the document itself, as insertText raises contentsChange again.
  auto mending = std::make_shared<bool>(false);
  QTextDocument* document = edit.document();
  QObject::connect(
      document, &QTextDocument::contentsChange, &edit,
      [document, &boxes, mending](int position, int /*removed*/, int added) {
        if (*mending || added <= 0) return;
        QTextCursor inserted(document);
        inserted.setPosition(position);
        // The character count includes the document's final separator, so the last position is one
        // less, and the reported length may reach past it.
        inserted.setPosition(std::min(position + added, document->characterCount() - 1), QTextCursor::KeepAnchor);
        const QString text = inserted.selectedText();
        std::string refusal = RefusalOfCharactersOutside1252(QString(text).remove(QChar::ParagraphSeparator));
        if (refusal.empty()) return;
        *mending = true;
        inserted.insertText(Kept(text));
        *mending = false;
        Refuse(boxes, refusal);
      });
}

void RefuseCharactersOutside1252In(QWidget& window, MessageBoxes& boxes) {
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) RefuseCharactersOutside1252(*edit, boxes);
  for (QPlainTextEdit* edit : window.findChildren<QPlainTextEdit*>()) RefuseCharactersOutside1252(*edit, boxes);
}

}  // namespace selvarune
