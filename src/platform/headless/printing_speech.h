#pragma once
// The headless voice: each text said becomes a "SPEECH: " line (UTF-8, escaped
// as message boxes are); nothing waits, so an interruption cuts nothing short.

#include <ostream>

#include "platform/headless/printing_message_boxes.h"
#include "platform/speech.h"

namespace selvarune {

class PrintingSpeech : public Speech {
 public:
  explicit PrintingSpeech(std::ostream& out) : out_(out) {}
  void Say(std::string_view text) override { out_ << "SPEECH: " << PrintingMessageBoxes::Escape(text) << '\n'; }
  void Interrupt() override {}

 private:
  std::ostream& out_;
};

}  // namespace selvarune
