#include "app/run/run_recorder.h"

#include <algorithm>

#include "app/run/event_lines.h"
#include "platform/headless/printing_message_boxes.h"

namespace selvarune {
namespace {

// An event is placed this far before the next tick at the latest: the
// replay's sleeps may end a little later than the run's did.
constexpr std::uint64_t kTickMargin = 50;

}  // namespace

RunRecorder::RunRecorder(MessageBoxes& boxes, const SleepCountingClock& clock, std::ostream& transcript)
    : boxes_(boxes), clock_(clock), transcript_(transcript) {}

std::string RunRecorder::EventLines() const {
  std::string text = "# recorded by selvarune-run --record; replay with selvarune-run --headless --events\n";
  for (const std::string& line : lines_) text += line + '\n';
  // The replay ends telling the variables, as the recorded run did.
  return text + "vars\n";
}

void RunRecorder::CountSleeps() {
  replayClock_ += clock_.Slept() - sleptSeen_;
  sleptSeen_ = clock_.Slept();
}

void RunRecorder::TimerStarted(int intervalMilliseconds) {
  CountSleeps();
  ticking_ = true;
  interval_ = static_cast<std::uint64_t>(std::max(intervalMilliseconds, 1));
  nextTick_ = replayClock_ + interval_;
}

void RunRecorder::TimerStopped() { ticking_ = false; }

std::string RunRecorder::WaitBefore(bool tick) {
  if (!started_) return {};
  CountSleeps();
  if (tick) {
    // The replay gives an overdue tick on a wait of 0 too, and one only.
    const std::uint64_t wait = nextTick_ > replayClock_ ? nextTick_ - replayClock_ : 0;
    const std::uint64_t next = std::max(nextTick_, replayClock_) + interval_;
    replayClock_ += wait;
    nextTick_ = next;
    return "wait " + std::to_string(wait);
  }
  const std::uint64_t now = clock_.Milliseconds();
  std::uint64_t wait = now > lastDone_ ? now - lastDone_ : 0;
  if (ticking_)
    wait = std::min(wait, nextTick_ > replayClock_ + kTickMargin ? nextTick_ - replayClock_ - kTickMargin : 0);
  replayClock_ += wait;
  if (wait == 0) return {};
  return "wait " + std::to_string(wait);
}

void RunRecorder::Emit(std::string text) {
  if (!frames_.empty())
    frames_.back().after.push_back(std::move(text));
  else
    lines_.push_back(std::move(text));
}

template <class Work>
void RunRecorder::Record(std::string line, bool tick, Work&& work) {
  frames_.push_back(Frame{WaitBefore(tick), {}, std::move(line), {}});
  work();
  CountSleeps();
  lastDone_ = clock_.Milliseconds();
  Frame frame = std::move(frames_.back());
  frames_.pop_back();
  if (!frame.wait.empty()) Emit(std::move(frame.wait));
  for (auto& answer : frame.answers) Emit(std::move(answer));
  if (!frame.line.empty()) Emit(std::move(frame.line));
  for (auto& later : frame.after) Emit(std::move(later));
}

void RunRecorder::Activated() {
  // Answers given during the start come first in the file.
  Record({}, false, [this] { run_->Activated(); });
  started_ = true;
}

void RunRecorder::Closed() {
  // The run did not ask to end: the window was closed.
  if (run_->ModalResult() == kModalNone) {
    std::string wait = WaitBefore(false);
    if (!wait.empty()) Emit(std::move(wait));
    Emit("close");
  }
  run_->Closed();
}

void RunRecorder::MouseMoved(int x, int y) {
  Record("move " + std::to_string(x) + " " + std::to_string(y), false, [&] { run_->MouseMoved(x, y); });
}
void RunRecorder::MousePressed(MouseButton button) {
  Record(std::string("down ") + ButtonWord(button), false, [&] { run_->MousePressed(button); });
}
void RunRecorder::MouseReleased(MouseButton button) {
  Record(std::string("up ") + ButtonWord(button), false, [&] { run_->MouseReleased(button); });
}
void RunRecorder::Clicked() {
  Record("click", false, [&] { run_->Clicked(); });
}
void RunRecorder::DoubleClicked() {
  Record("dblclick", false, [&] { run_->DoubleClicked(); });
}
void RunRecorder::CharacterTyped(unsigned char character) {
  Record("key " + std::to_string(character), false, [&] { run_->CharacterTyped(character); });
}
void RunRecorder::KeyPressed(int virtualKey, KeyShifts shifts) {
  // A key held with a mouse button does nothing in a run, and the event lines cannot say it.
  if (shifts.mouseButton || virtualKey < 0 || virtualKey > 255) {
    run_->KeyPressed(virtualKey, shifts);
    return;
  }
  std::string line = "keydown " + std::to_string(virtualKey);
  if (shifts.alt) line += " alt";
  if (shifts.shift) line += " shift";
  if (shifts.control) line += " ctrl";
  Record(std::move(line), false, [&] { run_->KeyPressed(virtualKey, shifts); });
}
void RunRecorder::TimerTicked() {
  // The wait before it brings the tick; it has no line of its own. A tick
  // left over from a stopped timer has none in the replay.
  if (!ticking_) {
    run_->TimerTicked();
    return;
  }
  Record({}, true, [&] { run_->TimerTicked(); });
}
void RunRecorder::MediaReported(MediaDeviceId device, MediaOutcome outcome) {
  // The replay's devices report their own ends; the time before this one is still written.
  Record({}, false, [&] { run_->MediaReported(device, outcome); });
}

void RunRecorder::ControlBarPressed(MediaDeviceId device, MediaButton button) {
  Record(std::string("bar ") + DeviceWord(device) + " " + MediaButtonWord(button), false,
         [&] { run_->ControlBarPressed(device, button); });
}

void RunRecorder::KeepAnswer(std::string line) {
  if (!frames_.empty())
    frames_.back().answers.push_back(std::move(line));
  else
    lines_.push_back(std::move(line));
}

BoxAnswer RunRecorder::Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
  transcript_ << "MESSAGE: " << PrintingMessageBoxes::Escape(text) << '\n' << std::flush;
  const BoxAnswer answer = boxes_.Show(text, caption, buttons, icon);
  KeepAnswer(std::string("answer ") + AnswerWord(answer));
  return answer;
}

void RunRecorder::ShowError(std::string_view text) {
  transcript_ << "MESSAGE: " << PrintingMessageBoxes::Escape(text) << '\n' << std::flush;
  boxes_.ShowError(text);
  // The headless boxes take an answer for error boxes too.
  KeepAnswer("answer ok");
}

}  // namespace selvarune
