#pragma once
// A clock that moves only when told: waits jump to their end at once.

#include <cstdint>

#include "platform/clock.h"

namespace selvarune {

class VirtualClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override { return now_; }
  void SleepUntil(std::uint64_t when) override {
    if (when > now_) now_ = when;
  }
  void Advance(std::uint64_t milliseconds) noexcept { now_ += milliseconds; }

 private:
  std::uint64_t now_ = 0;
};

}  // namespace selvarune
