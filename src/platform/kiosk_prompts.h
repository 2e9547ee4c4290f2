#pragma once
// What kiosk mode shows the visitor and the operator over the run. Texts are
// windows-1252, like every text of a run.

#include <optional>
#include <string>

#include "platform/interface_texts.h"

namespace selvarune {

inline std::string StillThereText() { return SELVARUNE_TEXT("Kiosk", "Êtes-vous encore là ?"); }
inline std::string ContinueText() { return SELVARUNE_TEXT("Kiosk", "Continuer"); }
inline std::string PinPromptText() { return SELVARUNE_TEXT("Kiosk", "Code opérateur :"); }
inline std::string KioskCaption() { return SELVARUNE_TEXT("Kiosk", "Mode kiosque"); }

inline std::string PinLockedText(int secondsLeft) {
  return WithArguments(SELVARUNE_TEXT("Kiosk", "Trop de codes faux : réessayez dans %1 s"),
                       {std::to_string(secondsLeft)});
}
inline std::string CountdownText(int secondsLeft) {
  return WithArguments(SELVARUNE_TEXT("Kiosk", "La pièce recommence dans %1 s"), {std::to_string(secondsLeft)});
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
