/*
 * Gives the editor's windows their shared look: the dialogs' font, an icon painted in code, and a
 * centred position. The functions keep no state between calls, and the icon is painted anew at
 * each call.
 */
#include "editor/window_look.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "dialogs/dialog_look.h"

namespace selvarune {

// The same font as the condition, action and picker dialogs.
void ApplyEditorLook(QWidget& window) { ApplyDialogLook(window); }

QIcon EditorIcon() {
  // The desktop icon's drawing (resources/desktop/selvarune.svg), at 64 pixels.
  QPixmap pixmap(64, 64);
  // A new QPixmap has undefined contents; without this the corners outside the rounded square
  // could show anything.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kNavy);
  painter.drawRoundedRect(2, 2, 60, 60, 10, 10);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2.5));
  painter.drawEllipse(QPointF(32, 30), 25, 25);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x00, 0x80, 0x00));
  // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn from the right-hand
  // side: the upper half of the ellipse, from y = 40 down to y = 52, where the trunk starts.
  painter.drawChord(QRectF(10, 40, 44, 24), 0, 180 * 16);
  const QColor trunk(0x80, 0x80, 0x00);
  auto line = [&](double width, QPointF from, QPointF to) {
    painter.setPen(QPen(trunk, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
  };
  line(5, {32, 52}, {32, 34});
  line(3.5, {32, 36}, {22, 24});
  line(3.5, {32, 36}, {42, 24});
  for (const auto& [from, to] : {std::pair{QPointF(22, 24), QPointF(16, 16)},
                                 {QPointF(22, 24), QPointF(25, 13)},
                                 {QPointF(42, 24), QPointF(39, 13)},
                                 {QPointF(42, 24), QPointF(48, 16)}}) {
    line(2.2, from, to);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::yellow);
  // Drawn after the branches, so that the discs cover the line ends.
  for (const QPointF leaf : {QPointF(16, 16), QPointF(25, 13), QPointF(39, 13), QPointF(48, 16)}) {
    painter.drawEllipse(leaf, 3.2, 3.2);
  }
  painter.setBrush(Qt::cyan);
  for (const QPointF node : {QPointF(22, 24), QPointF(42, 24)}) painter.drawEllipse(node, 2.4, 2.4);
  // Painting must be over before the pixmap is handed to the icon.
  painter.end();
  return QIcon(pixmap);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // move() places the frame, title bar included, so the frame's size is the one to halve. On a
  // free area of 1920 x 1040 at the origin, a 400 x 200 frame goes to (759, 419).
  const QSize size = window.frameGeometry().size();
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace selvarune
