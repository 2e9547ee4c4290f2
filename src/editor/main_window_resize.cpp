// The main window enlarged: it opens at its own size, and any room added by
// the author goes to the lists, the right-hand column getting the width and
// the bottom lists the height, the Script page all of it; the tips of cut
// lines follow the lists' widths.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "editor/action_list_commands.h"
#include "editor/main_window.h"

namespace selvarune {

void MainWindow::NoteGrowingControls() {
  // How each control follows the added width (dx) and height (dy).
  enum : int { kWider = 1, kRight = 2, kTaller = 4, kDown = 8 };
  const std::pair<QWidget*, int> controls[] = {
      {pages_, kWider | kTaller},     {scriptMemo_, kWider | kTaller}, {pageTabs_, kWider | kDown},
      {helpLine_, kWider | kDown},    {sceneBox_, kWider | kTaller},   {surfaceBox_, kWider},
      {accessibleNameField_, kWider},
  };
  for (const auto& [control, how] : controls) growing_.push_back({control, control->geometry(), how});
  for (const ActionListPanel& panel : actionLists_) {
    const int box = (panel.wider ? kWider : 0) | (panel.taller ? kTaller : 0);
    if (box == 0) continue;
    growing_.push_back({panel.box, panel.box->geometry(), box});
    if (!panel.wider) continue;
    growing_.push_back({panel.header, panel.header->geometry(), kWider});
    for (QWidget* button : {panel.addButton, panel.removeButton})
      growing_.push_back({button, button->geometry(), kRight});
  }
}

void MainWindow::FitControlsTo(const QSize& client) {
  const int dx = std::max(0, client.width() - kClientWidth);
  const int dy = std::max(0, client.height() - kClientHeight);
  for (const GrowingControl& c : growing_) {
    QRect r = c.base;
    if (c.how & 1) r.setWidth(r.width() + dx);
    if (c.how & 2) r.moveLeft(r.left() + dx);
    if (c.how & 4) r.setHeight(r.height() + dy);
    if (c.how & 8) r.moveTop(r.top() + dy);
    const int width = c.control->width();
    c.control->setGeometry(r);
    // Lines cut at the old width may show whole now, and the other way round.
    auto* list = qobject_cast<QListWidget*>(c.control);
    if (list != nullptr && list->width() != width) RefreshEntryTips(*list);
  }
}

}  // namespace selvarune
