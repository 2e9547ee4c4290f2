#pragma once
// The real clock: the system's monotonic clock. A wait holds the thread and
// takes no events, as the slow effects and blocking plays must.

#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace selvarune {

class SteadyClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
  }
  void SleepUntil(std::uint64_t when) override {
    std::this_thread::sleep_until(start_ + std::chrono::milliseconds(when));
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace selvarune
