/*
 * Speaks texts one at a time: Say queues a text and starts it when the voice is idle, and the
 * engine's return to Ready clears the busy flag and starts the next.
 */
#include "platform/qt/qt_speech.h"

#include <QTextToSpeech>

#include "platform/qt/qt_windows1252.h"

namespace selvarune {

QtSpeech::QtSpeech() : engine_(std::make_unique<QTextToSpeech>()) {
  QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(), [this](QTextToSpeech::State state) {
    if (state != QTextToSpeech::Ready) return;
    busy_ = false;
    SayNext();
  });
}

QtSpeech::~QtSpeech() {
  // Emptied before the stop, so that a Ready it brings finds nothing more to say.
  waiting_.clear();
  if (Working()) engine_->stop();
}

bool QtSpeech::Working() const { return engine_->state() != QTextToSpeech::Error; }

void QtSpeech::Say(std::string_view text) {
  if (!Working()) return;
  waiting_.push_back(QStringFrom1252(text));
  if (!busy_) SayNext();
}

void QtSpeech::Interrupt() {
  waiting_.clear();
  if (busy_ && Working()) engine_->stop();
}

void QtSpeech::SayNext() {
  if (waiting_.empty()) return;
  const QString text = waiting_.front();
  waiting_.pop_front();
  // Qt's say() cuts short what is being said: the next waits for Ready.
  busy_ = true;
  engine_->say(text);
}

}  // namespace selvarune
