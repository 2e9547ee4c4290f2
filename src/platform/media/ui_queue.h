#pragma once
// Work handed to the UI thread, run there later as an ordinary event, in the
// order posted. Post may be called from any thread.

#include <functional>

namespace selvarune {

class UiQueue {
 public:
  virtual ~UiQueue() = default;
  virtual void Post(std::function<void()> work) = 0;
};

}  // namespace selvarune
