#include "player/wait_tick.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace selvarune {
namespace {

// A clock that wakes early: each sleep moves it only part of the way.
class EarlyWakingClock : public Clock {
 public:
  explicit EarlyWakingClock(std::uint64_t start) : now(start) {}
  std::uint64_t Milliseconds() const override { return now; }
  void SleepUntil(std::uint64_t when) override {
    ++sleeps;
    if (when > now) now += (when - now + 1) / 2;
  }
  std::uint64_t now;
  int sleeps = 0;
};

TEST(WaitTick, StepsAreThoseOfTheTimeOfDayClock) {
  EXPECT_EQ(TimeOfDayStep(0), 0u);
  EXPECT_EQ(TimeOfDayStep(54), 0u);
  EXPECT_EQ(TimeOfDayStep(55), 1u);
  EXPECT_EQ(TimeOfDayStepStart(1), 55u);
  EXPECT_EQ(TimeOfDayStepStart(182), 9997u);  // 18.2 steps a second
  for (std::uint64_t step : {1u, 2u, 17u, 1000u, 1573040u}) {
    EXPECT_EQ(TimeOfDayStep(TimeOfDayStepStart(step)), step);
    EXPECT_EQ(TimeOfDayStep(TimeOfDayStepStart(step) - 1), step - 1);
  }
}

TEST(WaitTick, EachWaitEndsAtTheNextChangeEvenWhenSleepsEndEarly) {
  EarlyWakingClock clock(40);  // the first step is already 40 ms old
  WaitTick waitTick(clock);
  waitTick();
  EXPECT_EQ(clock.now, 55u);
  waitTick();
  EXPECT_EQ(clock.now, TimeOfDayStepStart(2));
  EXPECT_GT(clock.sleeps, 2);
}

}  // namespace
}  // namespace selvarune
