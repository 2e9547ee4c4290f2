#pragma once
// The row of tabs under a notebook. Until the author first clicks a tab, none
// is drawn highlighted, whatever page the notebook shows.

#include <QTabBar>

namespace selvarune {

class TabRow : public QTabBar {
 public:
  using QTabBar::QTabBar;
  bool Highlighted() const noexcept { return highlighted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool highlighted_ = false;
};

}  // namespace selvarune
