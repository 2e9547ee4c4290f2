#pragma once
// What kiosk mode shows the visitor and the operator over the run. Texts are
// windows-1252, like every text of a run.

#include <optional>
#include <string>

namespace selvarune {

inline constexpr const char* kStillThereText = "\xCAtes-vous encore l\xE0 ?";
inline constexpr const char* kContinueText = "Continuer";
inline constexpr const char* kPinPromptText = "Code op\xE9rateur :";
inline constexpr const char* kKioskCaption = "Mode kiosque";

inline std::string PinLockedText(int secondsLeft) {
  return "Trop de codes faux : r\xE9"
         "essayez dans " +
         std::to_string(secondsLeft) + " s";
}
inline std::string CountdownText(int secondsLeft) {
  return "La pi\xE8"
         "ce recommence dans " +
         std::to_string(secondsLeft) + " s";
}

class KioskPrompts {
 public:
  virtual ~KioskPrompts() = default;
  // Shows the idle warning, or updates its countdown; it stays until hidden.
  // Its button "Continuer" counts as the visitor's input.
  virtual void ShowIdleWarning(int secondsLeft) = 0;
  virtual void HideIdleWarning() = 0;
  // The PIN box, modal; the PIN typed is never shown. None when cancelled.
  virtual std::optional<std::string> AskPin() = 0;
  virtual void ShowPinLocked(int secondsLeft) = 0;
  // Closes the box in front (the PIN box, a box of the piece) as its close
  // button would, for a visitor who walked away from it; nothing when none waits.
  virtual void CloseFrontBox() = 0;
};

}  // namespace selvarune
