#pragma once
// Message boxes for tools without a window: each box becomes one line
// "MESSAGE: " + its text on a stream, with line feed, carriage return, tab and
// backslash written as \n, \r, \t and \\ so that a box is always one line,
// in UTF-8 for the terminal (windows-1252 maps one to one onto Unicode, so
// nothing is lost). Nobody answers: a box with several
// buttons gives the answer of closing it.

#include <ostream>
#include <string>
#include <string_view>

#include "platform/message_boxes.h"

namespace selvarune {

class PrintingMessageBoxes : public MessageBoxes {
 public:
  explicit PrintingMessageBoxes(std::ostream& out) : out_(out) {}

  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  void ShowError(std::string_view text) override;

  int Count() const noexcept { return count_; }

  // The one-line form of a windows-1252 text, in UTF-8.
  static std::string Escape(std::string_view text);

 private:
  void Print(std::string_view text);

  std::ostream& out_;
  int count_ = 0;
};

}  // namespace selvarune
