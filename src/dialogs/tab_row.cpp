#include "dialogs/tab_row.h"

#include <QPaintEvent>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace selvarune {

void TabRow::paintEvent(QPaintEvent* event) {
  if (highlighted_) {
    QTabBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  for (int index = 0; index < count(); ++index) {
    if (!isTabVisible(index)) continue;
    QStyleOptionTab option;
    initStyleOption(&option, index);
    if (!option.rect.intersects(event->rect())) continue;
    option.state &= ~QStyle::State_Selected;
    option.position = QStyleOptionTab::Middle;
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
}

void TabRow::showEvent(QShowEvent* event) {
  QTabBar::showEvent(event);
  ShowWholeTabs();
}

void TabRow::ShowWholeTabs() {
  const int current = currentIndex();
  int cut = -1;
  for (int index = 0; index < count(); ++index) {
    const QRect tab = tabRect(index);
    if (tab.right() >= 0) {
      if (tab.left() < 0) cut = index;
      break;
    }
  }
  if (current < 0 || cut < 0 || cut + 1 >= current) return;
  // The row scrolls only to bring a tab into sight, to the edge it came from:
  // past the end, then back to the tab after the cut one, which then starts the
  // row (after the style's narrow mark for the tabs scrolled away).
  const QSignalBlocker blocker(this);
  setCurrentIndex(count() - 1);
  setCurrentIndex(cut + 1);
  setCurrentIndex(current);
}

void TabRow::mousePressEvent(QMouseEvent* event) {
  if (!highlighted_) {
    highlighted_ = true;
    update();
  }
  QTabBar::mousePressEvent(event);
}

}  // namespace selvarune
