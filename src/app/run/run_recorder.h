#pragma once
// Records a run in a window as headless event lines: what the person did
// (moves, presses, clicks, keys, control-bar buttons, media ends, a close), "wait MS" for the time
// between, and the answers given to message boxes, so that
// `selvarune-run --headless --events` replays it. It sits between the window
// and the player (RunEvents) and between the player and the real boxes
// (MessageBoxes), and tells what the run showed as the headless mode does
// (SCENE:, MESSAGE:, and VAR: at the end).
//
// Time is written so that the replay's timer ticks fall between the same
// events. The recorder follows the replay's virtual clock: it moves by the
// waits written and by the sleeps of the run's own work (effects, blocking
// plays), its ticks fall due an interval after the timer's start and after each
// tick. A wait before a tick reaches the tick; a wait before another event
// stops short of the next tick. Media end reports are not written: the
// replay's devices report their own ends as its clock passes them. Ticks
// handled inside an open message box are replayed after the event that
// showed it.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/recording_window.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/run_events.h"

namespace selvarune {

class RunRecorder : public RunEvents, public MessageBoxes {
 public:
  RunRecorder(MessageBoxes& boxes, const SleepCountingClock& clock, std::ostream& transcript);
  // The run recorded; set before the window starts.
  void Attach(RunEvents& run) { run_ = &run; }
  // The event lines so far.
  std::string EventLines() const;
  // The run window's timer (TimerWatchingWindow).
  void TimerStarted(int intervalMilliseconds);
  void TimerStopped();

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
  void ControlBarPressed(MediaDeviceId device, MediaButton button) override;
  int ModalResult() const override { return run_->ModalResult(); }
  const Bitmap& Picture() const override { return run_->Picture(); }

  // MessageBoxes.
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  void ShowError(std::string_view text) override;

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
  // Moves the replay's clock on by what the run slept since last seen.
  void CountSleeps();
  void Emit(std::string text);
  // An answer line goes before the event whose work asked for it.
  void KeepAnswer(std::string line);

  MessageBoxes& boxes_;
  const SleepCountingClock& clock_;
  std::ostream& transcript_;
  RunEvents* run_ = nullptr;
  std::vector<Frame> frames_;
  std::vector<std::string> lines_;
  std::uint64_t replayClock_ = 0;  // the replay's virtual clock, as far as written
  std::uint64_t sleptSeen_ = 0;
  std::uint64_t lastDone_ = 0;  // real time the last event's work ended
  bool ticking_ = false;
  std::uint64_t interval_ = 0;
  std::uint64_t nextTick_ = 0;  // on the replay's clock
  bool started_ = false;
};

}  // namespace selvarune
