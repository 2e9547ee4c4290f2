#pragma once
// The operator's ways out: five taps in the top-left corner within a few
// seconds, and the PIN box that locks after three wrong PINs.

#include <cstdint>
#include <deque>

namespace selvarune {

class CornerTaps {
 public:
  static constexpr int kCornerSize = 40;  // pixels, from the window's top-left
  static constexpr int kTapsNeeded = 5;
  static constexpr std::uint64_t kWithinMs = 3000;

  // A press at x, y (window coordinates). True on the fifth tap within the
  // time; the count then starts again.
  bool Tap(int x, int y, std::uint64_t now);

 private:
  std::deque<std::uint64_t> taps_;
};

class PinAttempts {
 public:
  static constexpr int kAttemptsAllowed = 3;
  static constexpr std::uint64_t kLockMs = 60000;

  bool Locked(std::uint64_t now) const noexcept { return lockedUntil_ > now; }
  // Seconds of the lock left (rounded up).
  int LockSecondsLeft(std::uint64_t now) const noexcept;
  void Wrong(std::uint64_t now) noexcept;
  void Right() noexcept { wrong_ = 0; }

 private:
  int wrong_ = 0;
  std::uint64_t lockedUntil_ = 0;
};

}  // namespace selvarune
