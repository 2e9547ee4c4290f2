#pragma once
// Work posted to the Qt event loop of the UI thread, from any thread. What is
// still waiting when the queue goes is dropped.

#include <QObject>

#include "platform/media/ui_queue.h"

namespace selvarune {

class QtUiQueue : public UiQueue {
 public:
  void Post(std::function<void()> work) override;

 private:
  QObject receiver_;  // lives in the UI thread; its queued calls die with it
};

}  // namespace selvarune
