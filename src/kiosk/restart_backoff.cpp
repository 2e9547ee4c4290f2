/*
 * Works out two delays: the growing wait after a player's death, and the time left until a given
 * time of day.
 */
#include "kiosk/restart_backoff.h"

#include <algorithm>

namespace selvarune {

std::uint64_t RestartBackoff::AfterDeath(std::uint64_t ranMs) noexcept {
  if (ranMs >= kGoodRunMs) next_ = kFirstMs;
  // In a row of short runs: 1, 2, 4, 8, 16, 32, then 60 s.
  const std::uint64_t wait = next_;
  next_ = std::min(next_ * 2, kLongestMs);
  return wait;
}

std::uint64_t MillisecondsUntilTimeOfDay(int targetSeconds, int secondsSinceMidnight) noexcept {
  constexpr int kDay = 24 * 3600;
  int seconds = (targetSeconds - secondsSinceMidnight) % kDay;
  // From 23:00 to 04:00 the difference is -68400 s; adding a day gives 18000.
  if (seconds <= 0) seconds += kDay;
  return static_cast<std::uint64_t>(seconds) * 1000;
}

}  // namespace selvarune
