#pragma once
// The row of tabs under a notebook. Until the author first clicks a tab, none
// is drawn highlighted, whatever page the notebook shows.

#include <QTabBar>

namespace selvarune {

class TabRow : public QTabBar {
 public:
  using QTabBar::QTabBar;
  bool Highlighted() const noexcept { return highlighted_; }
  // Scrolls the row so that its first tab in sight shows whole, the current one still in sight.
  void ShowWholeTabs();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool highlighted_ = false;
};

}  // namespace selvarune
