/*
 * Derives the phase from a single stored time, the last input, compared with the caller's clock in
 * milliseconds.
 */
#include "kiosk/idle_watch.h"

namespace selvarune {

bool IdleWatch::Input(std::uint64_t now) noexcept {
  const bool dismissed = At(now) == Phase::Warning;
  // Once the reset is due, input no longer postpones it; only Restarted does.
  if (At(now) != Phase::ResetDue) lastInput_ = now;
  return dismissed;
}

IdleWatch::Phase IdleWatch::At(std::uint64_t now) const noexcept {
  if (!Enabled() || now < WarningAt()) return Phase::Attended;
  return now < ResetAt() ? Phase::Warning : Phase::ResetDue;
}

int IdleWatch::SecondsLeft(std::uint64_t now) const noexcept {
  if (now >= ResetAt()) return 0;
  // Rounds up: 1 ms left gives 1000 / 1000 = 1, so 0 appears only at the reset.
  return static_cast<int>((ResetAt() - now + 999) / 1000);
}

}  // namespace selvarune
