// The clocks of kiosk mode, on given times: the idle watch, the operator's
// corner taps and PIN lock, the supervisor's back-off and the daily time.

#include <gtest/gtest.h>

#include <vector>

#include "kiosk/idle_watch.h"
#include "kiosk/operator_exit.h"
#include "kiosk/restart_backoff.h"

namespace selvarune {
namespace {

TEST(IdleWatchTest, WarnsCountsDownAndResetsUnlessInputComes) {
  IdleWatch watch(120, 20, 1000);
  EXPECT_EQ(watch.At(120999), IdleWatch::Phase::Attended);
  EXPECT_EQ(watch.At(121000), IdleWatch::Phase::Warning);
  EXPECT_EQ(watch.SecondsLeft(121000), 20);
  EXPECT_EQ(watch.SecondsLeft(140001), 1);
  EXPECT_TRUE(watch.Input(130000));  // the warning dismissed
  EXPECT_EQ(watch.At(249999), IdleWatch::Phase::Attended);
  EXPECT_FALSE(watch.Input(200000));  // an ordinary input
  EXPECT_EQ(watch.At(320000), IdleWatch::Phase::Warning);
  EXPECT_EQ(watch.At(340000), IdleWatch::Phase::ResetDue);
  EXPECT_FALSE(watch.Input(340000));  // too late: the reset comes
  EXPECT_EQ(watch.At(340000), IdleWatch::Phase::ResetDue);
  watch.Restarted(341000);
  EXPECT_EQ(watch.At(341000), IdleWatch::Phase::Attended);
}

TEST(IdleWatchTest, NoIdleTimeMeansNeverReset) {
  const IdleWatch watch(0, 20, 0);
  EXPECT_EQ(watch.At(1'000'000'000), IdleWatch::Phase::Attended);
}

TEST(CornerTapsTest, FiveTapsInTheCornerWithinThreeSeconds) {
  CornerTaps taps;
  for (std::uint64_t t : {0, 500, 1000, 1500}) EXPECT_FALSE(taps.Tap(39, 0, t));
  EXPECT_TRUE(taps.Tap(0, 39, 2999));
  EXPECT_FALSE(taps.Tap(0, 0, 3100));  // counting starts again

  CornerTaps slow;  // the first tap falls out of the three seconds
  for (std::uint64_t t : {0, 1000, 2000, 2900}) slow.Tap(5, 5, t);
  EXPECT_FALSE(slow.Tap(5, 5, 3001));
  EXPECT_TRUE(slow.Tap(5, 5, 3200));

  CornerTaps elsewhere;  // a visitor's tap in between spoils the count
  for (std::uint64_t t : {0, 100, 200, 300}) elsewhere.Tap(5, 5, t);
  EXPECT_FALSE(elsewhere.Tap(40, 5, 400));
  EXPECT_FALSE(elsewhere.Tap(5, 5, 500));
}

TEST(PinAttemptsTest, ThreeWrongPinsLockForAMinute) {
  PinAttempts pins;
  pins.Wrong(0);
  pins.Wrong(1000);
  EXPECT_FALSE(pins.Locked(1000));
  pins.Wrong(2000);
  EXPECT_TRUE(pins.Locked(2000));
  EXPECT_EQ(pins.LockSecondsLeft(2000), 60);
  EXPECT_TRUE(pins.Locked(61999));
  EXPECT_FALSE(pins.Locked(62000));
  pins.Wrong(63000);
  pins.Right();  // a right PIN forgets the wrong ones
  pins.Wrong(64000);
  pins.Wrong(65000);
  EXPECT_FALSE(pins.Locked(65000));
}

TEST(RestartBackoffTest, DoublesToAMinuteAndForgivesAfterTenGoodMinutes) {
  RestartBackoff backoff;
  std::vector<std::uint64_t> waits;
  for (int i = 0; i < 8; ++i) waits.push_back(backoff.AfterDeath(5000));
  EXPECT_EQ(waits, (std::vector<std::uint64_t>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
  EXPECT_EQ(backoff.AfterDeath(10 * 60 * 1000 - 1), 60000u);
  EXPECT_EQ(backoff.AfterDeath(10 * 60 * 1000), 1000u);
  EXPECT_EQ(backoff.AfterDeath(0), 2000u);
}

TEST(RestartBackoffTest, TheDailyTimeIsTheNextOne) {
  const int four = 4 * 3600;
  EXPECT_EQ(MillisecondsUntilTimeOfDay(four, four - 60), 60000u);
  EXPECT_EQ(MillisecondsUntilTimeOfDay(four, four), 24u * 3600 * 1000);
  EXPECT_EQ(MillisecondsUntilTimeOfDay(four, four + 1), (24u * 3600 - 1) * 1000);
}

}  // namespace
}  // namespace selvarune
