#pragma once
// What kiosk mode adds to the Qt run window: the focus taken back when
// another window takes it, the pointer hidden after a few seconds without
// movement and shown again on movement, and every move and press told (for
// the idle watch and the operator's corner taps), wherever it falls; input in
// the boxes over the run counts as a move.

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace selvarune {

class QtCursors;

class QtKioskGuard : public QObject {
 public:
  // `hideAfterSeconds` 0: the pointer always shows.
  QtKioskGuard(QWidget& window, QtCursors& cursors, int hideAfterSeconds, std::function<void()> onMove,
               std::function<void(int x, int y)> onPress);
  ~QtKioskGuard() override;

  // The pointer has not moved for the time given (what the hiding timer calls).
  void PointerResting();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the pointer again; `tell`: a move the run may not see (off the picture).
  void PointerMoved(bool tell);

  QWidget& window_;
  QtCursors& cursors_;
  int hideAfterMs_;
  std::function<void()> onMove_;
  std::function<void(int, int)> onPress_;
  QTimer hideTimer_;
};

}  // namespace selvarune
