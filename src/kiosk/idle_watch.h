#pragma once
// When a visitor has walked away: after `idleSeconds` without input a warning
// counts down `warningSeconds`; input dismisses it; at zero the piece resets.

#include <cstdint>

namespace selvarune {

class IdleWatch {
 public:
  enum class Phase { Attended, Warning, ResetDue };

  IdleWatch(int idleSeconds, int warningSeconds, std::uint64_t now) noexcept
      : idleMs_(static_cast<std::uint64_t>(idleSeconds) * 1000),
        warningMs_(static_cast<std::uint64_t>(warningSeconds) * 1000),
        lastInput_(now) {}

  // Any input of the visitor. True when it dismissed the warning.
  bool Input(std::uint64_t now) noexcept;
  // The phase at `now`; ResetDue stays until Restarted.
  Phase At(std::uint64_t now) const noexcept;
  // The whole seconds the warning has left at `now` (rounded up).
  int SecondsLeft(std::uint64_t now) const noexcept;
  // The piece was reset: the visitor's time starts again.
  void Restarted(std::uint64_t now) noexcept { lastInput_ = now; }
  // Whether the run is watched at all (idle_seconds not 0).
  bool Enabled() const noexcept { return idleMs_ > 0; }
  std::uint64_t WarningAt() const noexcept { return lastInput_ + idleMs_; }
  std::uint64_t ResetAt() const noexcept { return lastInput_ + idleMs_ + warningMs_; }

 private:
  std::uint64_t idleMs_;
  std::uint64_t warningMs_;
  std::uint64_t lastInput_;
};

}  // namespace selvarune
