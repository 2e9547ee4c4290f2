#pragma once
// A voice that speaks only while one is given: the editor's player keeps its
// boxes speaking through it, and each run gives it the voice its settings ask
// for, or none.

#include "platform/speech.h"

namespace selvarune {

class SwitchedSpeech : public Speech {
 public:
  void SetVoice(Speech* voice) { voice_ = voice; }
  void Say(std::string_view text) override {
    if (voice_ != nullptr) voice_->Say(text);
  }
  void Interrupt() override {
    if (voice_ != nullptr) voice_->Interrupt();
  }

 private:
  Speech* voice_ = nullptr;  // not owned
};

}  // namespace selvarune
