#include "dialogs/tab_row.h"

#include <QPaintEvent>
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

void TabRow::mousePressEvent(QMouseEvent* event) {
  if (!highlighted_) {
    highlighted_ = true;
    update();
  }
  QTabBar::mousePressEvent(event);
}

}  // namespace selvarune
