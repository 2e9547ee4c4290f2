#include "platform/qt/qt_cursors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <sstream>
#include <string>
#include <vector>

namespace selvarune {

std::optional<QCursor> CursorFromText(std::string_view text) {
  std::istringstream in{std::string(text)};
  int hotX = -1;
  int hotY = -1;
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.rfind("# ", 0) == 0) continue;  // rows hold no spaces
    if (line.rfind("hotspot ", 0) == 0) {
      std::istringstream numbers(line.substr(8));
      numbers >> hotX >> hotY;
      continue;
    }
    rows.push_back(line);
  }
  constexpr int kSize = 32;
  if (rows.size() != kSize || hotX < 0 || hotY < 0 || hotX >= kSize || hotY >= kSize) return std::nullopt;
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  for (int y = 0; y < kSize; ++y) {
    if (rows[static_cast<std::size_t>(y)].size() != kSize) return std::nullopt;
    for (int x = 0; x < kSize; ++x) {
      switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        case '.': image.setPixel(x, y, 0x00000000u); break;
        case '#': image.setPixel(x, y, 0xFF000000u); break;
        case 'o': image.setPixel(x, y, 0xFFFFFFFFu); break;
        default: return std::nullopt;
      }
    }
  }
  return QCursor(QPixmap::fromImage(image), hotX, hotY);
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
    QGuiApplication::changeOverrideCursor(*wanted);
  } else {
    QGuiApplication::setOverrideCursor(*wanted);
    overriding_ = true;
  }
}

}  // namespace selvarune
