/*
 * Counts corner taps in a sliding time window and wrong PINs towards a lock, with the caller
 * passing in the time.
 */
#include "kiosk/operator_exit.h"

namespace selvarune {

bool CornerTaps::Tap(int x, int y, std::uint64_t now) {
  if (x < 0 || y < 0 || x >= kCornerSize || y >= kCornerSize) {
    taps_.clear();  // a tap elsewhere is a visitor's, not the operator's
    return false;
  }
  // The tap just added has age 0, so the loop below stops before the deque is empty.
  taps_.push_back(now);
  while (now - taps_.front() > kWithinMs) taps_.pop_front();
  if (static_cast<int>(taps_.size()) < kTapsNeeded) return false;
  taps_.clear();
  return true;
}

int PinAttempts::LockSecondsLeft(std::uint64_t now) const noexcept {
  // Adding 999 rounds up: 1 ms left shows as 1 s.
  return Locked(now) ? static_cast<int>((lockedUntil_ - now + 999) / 1000) : 0;
}

void PinAttempts::Wrong(std::uint64_t now) noexcept {
  if (++wrong_ < kAttemptsAllowed) return;
  wrong_ = 0;
  lockedUntil_ = now + kLockMs;
}

}  // namespace selvarune
