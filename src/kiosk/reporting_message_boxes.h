#pragma once
// Message boxes that also tell the kiosk's log what they showed (what a
// visitor saw, an error of the arbo or of a media device), then show it.

#include <functional>
#include <string>
#include <string_view>

#include "platform/message_boxes.h"
#include "platform/windows1252.h"

namespace selvarune {

class ReportingMessageBoxes : public MessageBoxes {
 public:
  // `report` gets each box's text in UTF-8.
  ReportingMessageBoxes(MessageBoxes& boxes, std::function<void(const std::string&)> report)
      : boxes_(boxes), report_(std::move(report)) {}

  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override {
    report_(Windows1252ToUtf8(text));
    return boxes_.Show(text, caption, buttons, icon);
  }
  void ShowError(std::string_view text) override {
    report_(Windows1252ToUtf8(text));
    boxes_.ShowError(text);
  }

 private:
  MessageBoxes& boxes_;
  std::function<void(const std::string&)> report_;
};

}  // namespace selvarune
