#pragma once
// The UI queue of the headless mode: posted work falls due on the virtual
// timeline at the time it is posted.

#include <functional>
#include <utility>

#include "platform/headless/virtual_timeline.h"
#include "platform/media/ui_queue.h"

namespace selvarune {

class TimelineQueue : public UiQueue {
 public:
  explicit TimelineQueue(VirtualTimeline& timeline) : timeline_(timeline) {}
  void Post(std::function<void()> work) override { timeline_.Post(std::move(work)); }

 private:
  VirtualTimeline& timeline_;
};

}  // namespace selvarune
