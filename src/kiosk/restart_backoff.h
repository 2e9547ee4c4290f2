#pragma once
// How long the supervisor waits before starting a player that died: 1 s,
// doubling at each death up to 60 s, back to 1 s after 10 minutes of good running.

#include <cstdint>

namespace selvarune {

class RestartBackoff {
 public:
  static constexpr std::uint64_t kFirstMs = 1000;
  static constexpr std::uint64_t kLongestMs = 60000;
  static constexpr std::uint64_t kGoodRunMs = 10 * 60 * 1000;

  // The wait before the next start, given how long the run that died lasted.
  std::uint64_t AfterDeath(std::uint64_t ranMs) noexcept;

 private:
  std::uint64_t next_ = kFirstMs;
};

// Milliseconds from `secondsSinceMidnight` (local time) to the next
// `targetSeconds` of the day; a full day when they are equal.
std::uint64_t MillisecondsUntilTimeOfDay(int targetSeconds, int secondsSinceMidnight) noexcept;

}  // namespace selvarune
