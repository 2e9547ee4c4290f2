#pragma once
// For the Qt window tests: a step run each time a window shows, from a fresh
// event once its modal loop runs. For a dialog that shows again after a
// refused OK, which ModalAnswers answers only once. Header only: the support
// library stays free of Qt.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace selvarune::testing {

class OnEachShow : public QObject {
 public:
  // `step(n)` runs at the n-th showing (1, 2, ...).
  OnEachShow(QWidget& window, std::function<void(int)> step) : step_(std::move(step)) {
    window.installEventFilter(this);
  }
  int Shows() const { return shows_; }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      const int n = ++shows_;
      QTimer::singleShot(0, this, [this, n] { step_(n); });
    }
    return false;
  }

 private:
  std::function<void(int)> step_;
  int shows_ = 0;
};

}  // namespace selvarune::testing
