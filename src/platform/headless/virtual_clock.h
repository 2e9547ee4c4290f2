#pragma once
// A clock that moves only when told: waits jump to their end at once, unless paced.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/clock.h"

namespace selvarune {

class VirtualClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override { return now_; }
  void SleepUntil(std::uint64_t when) override {
    if (when <= now_) return;
    if (pacing_) pacing_(when - now_);
    now_ = when;
  }
  // Each wait's length is handed to `pacing` before the clock moves on (where
  // the run is also shown, the wait really takes its time there).
  void SetPacing(std::function<void(std::uint64_t milliseconds)> pacing) { pacing_ = std::move(pacing); }
  void Advance(std::uint64_t milliseconds) noexcept { now_ += milliseconds; }

 private:
  std::uint64_t now_ = 0;
  std::function<void(std::uint64_t)> pacing_;
};

}  // namespace selvarune
