#include "platform/qt/qt_kiosk_guard.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

#include "platform/qt/qt_cursors.h"

namespace selvarune {

QtKioskGuard::QtKioskGuard(QWidget& window, QtCursors& cursors, int hideAfterSeconds, std::function<void()> onMove,
                           std::function<void(int, int)> onPress)
    : window_(window),
      cursors_(cursors),
      hideAfterMs_(hideAfterSeconds * 1000),
      onMove_(std::move(onMove)),
      onPress_(std::move(onPress)) {
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, [this] { PointerResting(); });
  window_.setMouseTracking(true);
  // The application's events: the boxes over the run take input too.
  qApp->installEventFilter(this);
  if (hideAfterMs_ > 0) hideTimer_.start(hideAfterMs_);
}

QtKioskGuard::~QtKioskGuard() {
  qApp->removeEventFilter(this);
  cursors_.SetHidden(false);
}

void QtKioskGuard::PointerResting() {
  if (hideAfterMs_ > 0) cursors_.SetHidden(true);
}

void QtKioskGuard::PointerMoved(bool tell) {
  cursors_.SetHidden(false);
  if (hideAfterMs_ > 0) hideTimer_.start(hideAfterMs_);
  if (tell) onMove_();
}

bool QtKioskGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) {
    // Input in a box over the run (the PIN box, a box of the piece) is the
    // visitor's too; the run window's own children pass it on to the window.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() == &window_) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
      PointerMoved(true);  // the pointer shows over the box too
    } else if (type == QEvent::KeyPress) {
      onMove_();
    }
    return QObject::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::MouseMove: PointerMoved(true); break;
    case QEvent::MouseButtonPress: {
      // The press itself reaches the run, which decides whether it answered the warning.
      PointerMoved(false);
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      onPress_(at.x(), at.y());
      break;
    }
    case QEvent::TouchBegin: PointerMoved(false); break;
    case QEvent::WindowDeactivate:
      // Another window took the focus: the run takes it back, as far as the
      // window manager lets it (a box of the run itself keeps it).
      QTimer::singleShot(300, &window_, [this] {
        if (!window_.isVisible() || QApplication::activeModalWidget() != nullptr ||
            QApplication::activePopupWidget() != nullptr)
          return;
        window_.raise();
        window_.activateWindow();
      });
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace selvarune
