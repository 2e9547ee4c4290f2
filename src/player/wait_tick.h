#pragma once
// The pacing of the slow transition effects: one step per tick of a
// time-of-day clock that moves in steps of 65536 / 1193182 seconds (about
// 55 ms, 18.2 per second), the speed arbos are timed for. The ticks are counted
// on the platform clock, so a virtual clock makes the waits take no time.

#include <cstdint>

namespace selvarune {

class Clock;

// The time-of-day step that a clock reading (milliseconds) falls in, and the
// first millisecond of a step.
std::uint64_t TimeOfDayStep(std::uint64_t milliseconds) noexcept;
std::uint64_t TimeOfDayStepStart(std::uint64_t step) noexcept;

class WaitTick {
 public:
  // Reads the clock: the first wait compares with the value read now.
  explicit WaitTick(Clock& clock);
  // Waits, handling no event, until the clock shows another value than at the
  // previous wait.
  void operator()();

 private:
  Clock& clock_;
  std::uint64_t last_;
};

}  // namespace selvarune
