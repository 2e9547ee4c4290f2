/*
 * Turns text pictures into Qt cursors and keeps the application's override cursor in step with the
 * state of the run. Load fills the table that Select chooses from. Select and SetHidden record
 * what is wanted, and Apply alone works out the change to make in Qt, with overriding_ telling
 * whether an override of ours is in place.
 */
#include "platform/qt/qt_cursors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <string>
#include <vector>

#include "platform/cursor_text.h"

namespace selvarune {

std::optional<QCursor> CursorFromText(std::string_view text) {
  const auto picture = ReadCursorText(text);
  if (!picture) return std::nullopt;
  constexpr int kSize = CursorPicture::kSize;
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const char c = picture->rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      image.setPixel(x, y, c == '#' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0x00000000u);
    }
  }
  return QCursor(QPixmap::fromImage(image), picture->hotX, picture->hotY);
}

QtCursors::~QtCursors() {
  if (overriding_) QGuiApplication::restoreOverrideCursor();
}

bool QtCursors::Load(int number) {
  if (number == 0) return true;
  const auto cursor = CursorFromText(CursorImageText(number));
  if (!cursor) return false;
  loaded_[number] = *cursor;
  return true;
}

void QtCursors::Select(int number) {
  // A number that was not loaded leaves the cursor as it is. This keeps current_ at 0 or at a key
  // of loaded_, which the at() in Apply relies on.
  if (number != 0 && loaded_.find(number) == loaded_.end()) return;
  current_ = number;
  Apply();
}

void QtCursors::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  Apply();
}

void QtCursors::Apply() {
  std::optional<QCursor> wanted;
  if (hidden_) {
    wanted = QCursor(Qt::BlankCursor);
  } else if (current_ != 0) {
    wanted = loaded_.at(current_);
  }
  if (!wanted) {
    if (overriding_) QGuiApplication::restoreOverrideCursor();
    overriding_ = false;
  } else if (overriding_) {
    // Qt stacks override cursors: changing the top one keeps ours a single entry, so one restore
    // removes it.
    QGuiApplication::changeOverrideCursor(*wanted);
  } else {
    QGuiApplication::setOverrideCursor(*wanted);
    overriding_ = true;
  }
}

}  // namespace selvarune
