#pragma once
// Message boxes answered from a queue: each box prints "MESSAGE: " and its text
// on one line (escaped as PrintingMessageBoxes does) and takes the next answer
// waiting, or its default (first) button when none waits.

#include <deque>
#include <functional>
#include <ostream>

#include "platform/message_boxes.h"

namespace selvarune {

class ScriptedMessageBoxes : public MessageBoxes {
 public:
  explicit ScriptedMessageBoxes(std::ostream& out) : out_(out) {}
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  void ShowError(std::string_view text) override;
  void QueueAnswer(BoxAnswer answer) { answers_.push_back(answer); }
  // Where each box is also asked, told the answer the script expects; its answer is taken.
  using Asker = std::function<BoxAnswer(std::string_view text, std::string_view caption, BoxButtons, BoxIcon,
                                        BoxAnswer expected)>;
  void SetAsker(Asker asker) { asker_ = std::move(asker); }
  static BoxAnswer DefaultAnswer(BoxButtons buttons) noexcept;

 private:
  std::ostream& out_;
  std::deque<BoxAnswer> answers_;
  Asker asker_;
};

}  // namespace selvarune
