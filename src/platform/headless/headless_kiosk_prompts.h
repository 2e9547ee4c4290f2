#pragma once
// Kiosk mode's boxes in the headless mode: told as MESSAGE: lines; the PIN
// box takes the PINs the event lines queued ("pin TEXT"), and is cancelled
// when none waits.

#include <deque>
#include <ostream>

#include "platform/headless/printing_message_boxes.h"
#include "platform/kiosk_prompts.h"

namespace selvarune {

class HeadlessKioskPrompts : public KioskPrompts {
 public:
  explicit HeadlessKioskPrompts(std::ostream& out) : out_(out) {}

  void QueuePin(std::string pin) { pins_.push_back(std::move(pin)); }

  void ShowIdleWarning(int secondsLeft) override {
    if (!shown_)
      out_ << "MESSAGE: " << PrintingMessageBoxes::Escape(StillThereText() + " " + CountdownText(secondsLeft)) << '\n';
    shown_ = true;
  }
  void HideIdleWarning() override { shown_ = false; }
  std::optional<std::string> AskPin() override {
    out_ << "MESSAGE: " << PrintingMessageBoxes::Escape(PinPromptText()) << '\n';
    if (pins_.empty()) return std::nullopt;
    std::string pin = std::move(pins_.front());
    pins_.pop_front();
    return pin;
  }
  void ShowPinLocked(int secondsLeft) override {
    out_ << "MESSAGE: " << PrintingMessageBoxes::Escape(PinLockedText(secondsLeft)) << '\n';
  }
  // Headless boxes are answered at once: none is ever left open.
  void CloseFrontBox() override {}

 private:
  std::ostream& out_;
  std::deque<std::string> pins_;
  bool shown_ = false;
};

}  // namespace selvarune
