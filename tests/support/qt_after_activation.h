#pragma once
// For the Qt run window tests: work run once the run has begun. Input sent
// while the window is still being put on the screen would come before the
// run begins. Header only: the support library stays free of Qt.

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace selvarune::testing {

// Polls from `window`'s event loop until `begun` holds, then runs `work` once.
inline void AfterActivation(QObject& window, std::function<bool()> begun, std::function<void()> work) {
  auto* poll = new QTimer(&window);
  QObject::connect(poll, &QTimer::timeout, &window, [poll, begun = std::move(begun), work = std::move(work)] {
    if (!begun()) return;
    poll->stop();
    poll->deleteLater();
    work();
  });
  poll->start(10);
}

}  // namespace selvarune::testing
