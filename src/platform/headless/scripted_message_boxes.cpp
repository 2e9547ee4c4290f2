/*
 * Prints each box, picks the queued answer or the default one, and lets the asker, when set, have
 * the last word. Answers are used in the order queued.
 */
#include "platform/headless/scripted_message_boxes.h"

#include "platform/headless/printing_message_boxes.h"

namespace selvarune {

BoxAnswer ScriptedMessageBoxes::DefaultAnswer(BoxButtons buttons) noexcept {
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
  return BoxAnswer::Ok;
}

BoxAnswer ScriptedMessageBoxes::Show(std::string_view text, std::string_view caption, BoxButtons buttons,
                                     BoxIcon icon) {
  out_ << "MESSAGE: " << PrintingMessageBoxes::Escape(text) << '\n' << std::flush;
  BoxAnswer answer = DefaultAnswer(buttons);
  // The queued answer is used up even when the asker then returns another, so later boxes keep
  // their place in the script.
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  return asker_ ? asker_(text, caption, buttons, icon, answer) : answer;
}

// An error box also takes one queued answer, though its result is dropped.
void ScriptedMessageBoxes::ShowError(std::string_view text) { Show(text, {}, BoxButtons::Ok, BoxIcon::Error); }

}  // namespace selvarune
