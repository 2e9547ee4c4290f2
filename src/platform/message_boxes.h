#pragma once
// Modal message boxes. Texts are windows-1252 bytes; "\n" and "\r" are kept as
// line breaks. During a run, a shown box lets timer ticks and media end reports
// run nested inside it and holds back mouse and keys.

#include <string_view>

namespace selvarune {

// RecoverIgnore: the editor's offer of the work a crash left ("Récupérer", "Ignorer").
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortIgnore, AbortRetryIgnore, RetryCancel, RecoverIgnore };
enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxAnswer { Ok, Cancel, Yes, No, Abort, Retry, Ignore, Recover };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a box and returns the button chosen; closing the box gives the
  // Cancel-like answer of its buttons (Cancel, No, Ignore or Ok).
  virtual BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) = 0;
  // A question whose first button destroys something: Enter chooses `safe`,
  // the answer that keeps it. Boxes without a default button just show it.
  virtual BoxAnswer AskSafely(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                              BoxAnswer safe) {
    (void)safe;
    return Show(text, caption, buttons, icon);
  }
  // The platform's standard error box, used at every event boundary.
  virtual void ShowError(std::string_view text) = 0;
};

}  // namespace selvarune
