/*
 * Turns milliseconds into time-of-day steps and back, and holds WaitTick's caller until the step
 * changes.
 */
#include "player/wait_tick.h"

#include "platform/clock.h"

namespace selvarune {
namespace {

// One step is 65536 periods of the 1193182 Hz timer: 65536000 / 1193182 ms.
constexpr std::uint64_t kStepNumerator = 65536000;
constexpr std::uint64_t kStepDenominator = 1193182;

}  // namespace

std::uint64_t TimeOfDayStep(std::uint64_t milliseconds) noexcept {
  return milliseconds * kStepDenominator / kStepNumerator;
}

std::uint64_t TimeOfDayStepStart(std::uint64_t step) noexcept {
  // Rounded up, so the result falls in its own step: step 1 starts at 55, as 54 still gives step
  // 0.
  return (step * kStepNumerator + kStepDenominator - 1) / kStepDenominator;
}

WaitTick::WaitTick(Clock& clock) : clock_(clock), last_(TimeOfDayStep(clock.Milliseconds())) {}

void WaitTick::operator()() {
  for (;;) {
    const std::uint64_t now = TimeOfDayStep(clock_.Milliseconds());
    if (now != last_) {
      // Steps missed meanwhile are dropped, not caught up.
      last_ = now;
      return;
    }
    clock_.SleepUntil(TimeOfDayStepStart(last_ + 1));
  }
}

}  // namespace selvarune
