#pragma once
// Errors that abandon the rest of an event's work (an unreadable bitmap, a zero
// divisor, a printer failure). Each carries the text to show, in windows-1252;
// every window event handler and editor command catches them at its boundary
// and shows the standard error box.

#include <stdexcept>
#include <string>

namespace selvarune {

class ArboError : public std::runtime_error {
 public:
  explicit ArboError(const std::string& text) : std::runtime_error(text) {}
  const std::string& Text() const noexcept { return text_; }

 private:
  std::string text_ = what();
};

}  // namespace selvarune
