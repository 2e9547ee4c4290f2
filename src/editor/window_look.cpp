#include "editor/window_look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "dialogs/dialog_look.h"

namespace selvarune {

// The same font as the condition, action and picker dialogs.
void ApplyEditorLook(QWidget& window) { ApplyDialogLook(window); }

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window.frameGeometry().size();
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace selvarune
