#pragma once
// The voice on Qt TextToSpeech (speech-dispatcher on Linux). Texts wait in our
// own queue, each said once the one before is done; without a working engine
// nothing is said and nothing waits.

#include <QString>
#include <deque>
#include <memory>

#include "platform/speech.h"

class QTextToSpeech;

namespace selvarune {

class QtSpeech : public Speech {
 public:
  QtSpeech();
  ~QtSpeech() override;
  void Say(std::string_view text) override;
  void Interrupt() override;
  // For tests: whether an engine answers, what waits, whether it is saying something.
  bool Working() const;
  std::size_t Waiting() const { return waiting_.size(); }
  bool Busy() const { return busy_; }

 private:
  void SayNext();

  std::unique_ptr<QTextToSpeech> engine_;
  std::deque<QString> waiting_;
  bool busy_ = false;  // a text given to the engine and not yet done
};

}  // namespace selvarune
