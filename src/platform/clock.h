#pragma once
// Time. The real clock follows the system's monotonic clock; the headless
// virtual clock moves only when told, so waits take no real time.

#include <cstdint>

namespace selvarune {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t Milliseconds() const = 0;  // since an arbitrary start
  // Returns once Milliseconds() has reached `when` (a virtual clock jumps there).
  virtual void SleepUntil(std::uint64_t when) = 0;
};

}  // namespace selvarune
