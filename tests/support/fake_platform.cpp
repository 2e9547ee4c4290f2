/*
 * A box is recorded first, then the test's callback runs, then the answer is taken from the script
 * or, when that is empty, from the first button. AskSafely goes through Show, so both draw on the
 * same answers.
 */
#include "support/fake_platform.h"

namespace selvarune::testing {
namespace {

BoxAnswer FirstButton(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok:
    case BoxButtons::OkCancel: return BoxAnswer::Ok;
    case BoxButtons::YesNo:
    case BoxButtons::YesNoCancel: return BoxAnswer::Yes;
    case BoxButtons::AbortIgnore:
    case BoxButtons::AbortRetryIgnore: return BoxAnswer::Abort;
    case BoxButtons::RetryCancel: return BoxAnswer::Retry;
    case BoxButtons::RecoverIgnore: return BoxAnswer::Recover;
  }
  // Reached only by a value that no case names.
  return BoxAnswer::Ok;
}

}  // namespace

BoxAnswer FakeMessageBoxes::Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
  shown.push_back({std::string(text), std::string(caption), buttons, icon, false, std::nullopt});
  // Called before the script is looked at, so the callback can still add the answer for this very
  // box.
  if (whileShown) whileShown();
  if (answers.empty()) return FirstButton(buttons);
  const BoxAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

BoxAnswer FakeMessageBoxes::AskSafely(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                                      BoxAnswer safe) {
  const BoxAnswer answer = Show(text, caption, buttons, icon);
  shown.back().safeAnswer = safe;
  return answer;
}

// Takes no answer from the script and does not run whileShown.
void FakeMessageBoxes::ShowError(std::string_view text) {
  shown.push_back({std::string(text), "", BoxButtons::Ok, BoxIcon::Error, true, std::nullopt});
}

std::vector<std::string> FakeMessageBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const auto& box : shown) texts.push_back(box.text);
  return texts;
}

}  // namespace selvarune::testing
