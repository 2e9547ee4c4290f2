#pragma once
// Message boxes that are also said aloud: the text, then the box as usual.

#include "platform/message_boxes.h"
#include "platform/speech.h"

namespace selvarune {

class SpeakingMessageBoxes : public MessageBoxes {
 public:
  SpeakingMessageBoxes(MessageBoxes& boxes, Speech& speech) : boxes_(boxes), speech_(speech) {}
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override {
    speech_.Say(text);
    return boxes_.Show(text, caption, buttons, icon);
  }
  void ShowError(std::string_view text) override {
    speech_.Say(text);
    boxes_.ShowError(text);
  }

 private:
  MessageBoxes& boxes_;
  Speech& speech_;
};

}  // namespace selvarune
