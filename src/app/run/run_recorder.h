#pragma once
// Records a run in a window as headless event lines: what the person did
// (moves, presses, clicks, keys, media ends, a close), "wait MS" for the time
// between, and the answers given to message boxes, so that
// `selvarune-run --headless --events` replays it. It sits between the window
// and the player (RunEvents) and between the player and the real boxes
// (MessageBoxes), and tells what the run showed as the headless mode does
// (SCENE:, MESSAGE:, and VAR: at the end).
//
// Time is written so that the replay's timer ticks fall between the same
// events: a tick falls due after every 1000 ms of waiting, so the waits before
// the k-th tick add up to 1000 k, and those between two ticks stay below the
// next one. Ticks handled inside an open message box are replayed after the
// event that showed it.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/run_events.h"

namespace selvarune {

class RunRecorder : public RunEvents, public MessageBoxes {
 public:
  RunRecorder(MessageBoxes& boxes, const Clock& clock, std::ostream& transcript);
  // The run recorded; set before the window starts.
  void Attach(RunEvents& run) { run_ = &run; }
  // The event lines so far.
  std::string EventLines() const;

  // RunEvents.
  void Activated() override;
  void Closed() override;
  void MouseMoved(int x, int y) override;
  void MousePressed(MouseButton button) override;
  void MouseReleased(MouseButton button) override;
  void Clicked() override;
  void DoubleClicked() override;
  void CharacterTyped(unsigned char character) override;
  void KeyPressed(int virtualKey, KeyShifts shifts) override;
  void TimerTicked() override;
  void MediaReported(MediaDeviceId device, MediaOutcome outcome) override;
  int ModalResult() const override { return run_->ModalResult(); }
  const Bitmap& Picture() const override { return run_->Picture(); }

  // MessageBoxes.
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  void ShowError(std::string_view text) override;

  // The answer's word in the event lines ("ok", "cancel"...).
  static const char* AnswerWord(BoxAnswer answer) noexcept;

 private:
  // One event being handled: its lines wait until it is done, because the
  // answers it gave must come before it.
  struct Frame {
    std::string wait;
    std::vector<std::string> answers;
    std::string line;
    std::vector<std::string> after;  // events handled inside it
  };
  template <class Work>
  void Record(std::string line, bool tick, Work&& work);
  std::string WaitBefore(bool tick);
  void Emit(std::string text);

  MessageBoxes& boxes_;
  const Clock& clock_;
  std::ostream& transcript_;
  RunEvents* run_ = nullptr;
  std::vector<Frame> frames_;
  std::vector<std::string> lines_;
  std::uint64_t waited_ = 0;     // the replay's time of waiting so far
  std::uint64_t ticks_ = 0;
  std::uint64_t sinceTick_ = 0;  // real time of the last tick, or of the start
  bool started_ = false;
};

}  // namespace selvarune
