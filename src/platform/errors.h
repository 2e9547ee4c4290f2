#pragma once
// Errors that abandon the rest of an event's work (an unreadable bitmap, a zero
// divisor, a printer failure). Each carries the text to show, in windows-1252;
// every window event handler and editor command catches them at its boundary
// and shows the standard error box.

#include <exception>
#include <string>
#include <utility>

namespace selvarune {

class ArboError : public std::exception {
 public:
  explicit ArboError(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const noexcept { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace selvarune
