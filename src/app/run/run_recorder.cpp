#include "app/run/run_recorder.h"

#include <algorithm>

#include "platform/headless/printing_message_boxes.h"

namespace selvarune {
namespace {

constexpr std::uint64_t kTick = 1000;

const char* ButtonWord(MouseButton button) noexcept {
  switch (button) {
    case MouseButton::Left: return "left";
    case MouseButton::Middle: return "middle";
    case MouseButton::Right: return "right";
  }
  return "left";
}

const char* DeviceWord(MediaDeviceId device) noexcept {
  switch (device) {
    case MediaDeviceId::Wav: return "wav";
    case MediaDeviceId::Mid: return "mid";
    case MediaDeviceId::Avi: return "anim";
    case MediaDeviceId::Cd: return "cd";
  }
  return "wav";
}

const char* OutcomeWord(MediaOutcome outcome) noexcept {
  switch (outcome) {
    case MediaOutcome::Completed: return "completed";
    case MediaOutcome::Superseded: return "superseded";
    case MediaOutcome::Aborted: return "aborted";
    case MediaOutcome::Failed: return "failed";
  }
  return "completed";
}

}  // namespace

RunRecorder::RunRecorder(MessageBoxes& boxes, const Clock& clock, std::ostream& transcript)
    : boxes_(boxes), clock_(clock), transcript_(transcript) {}

const char* RunRecorder::AnswerWord(BoxAnswer answer) noexcept {
  switch (answer) {
    case BoxAnswer::Ok: return "ok";
    case BoxAnswer::Cancel: return "cancel";
    case BoxAnswer::Yes: return "yes";
    case BoxAnswer::No: return "no";
    case BoxAnswer::Abort: return "abort";
    case BoxAnswer::Retry: return "retry";
    case BoxAnswer::Ignore: return "ignore";
  }
  return "ok";
}

std::string RunRecorder::EventLines() const {
  std::string text = "# recorded by selvarune-run --record; replay with selvarune-run --headless --events\n";
  for (const std::string& line : lines_) text += line + '\n';
  // The replay ends telling the variables, as the recorded run did.
  return text + "vars\n";
}

std::string RunRecorder::WaitBefore(bool tick) {
  if (!started_) return {};
  const std::uint64_t now = clock_.Milliseconds();
  std::uint64_t target = waited_;
  if (tick) {
    target = (ticks_ + 1) * kTick;
    ++ticks_;
    sinceTick_ = now;
  } else {
    const std::uint64_t elapsed = now > sinceTick_ ? now - sinceTick_ : 0;
    target = std::clamp<std::uint64_t>(ticks_ * kTick + elapsed, waited_, ticks_ * kTick + kTick - 1);
  }
  const std::uint64_t wait = target - waited_;
  waited_ = target;
  if (wait == 0 && !tick) return {};
  return "wait " + std::to_string(wait);
}

void RunRecorder::Emit(std::string text) {
  if (!frames_.empty()) frames_.back().after.push_back(std::move(text));
  else lines_.push_back(std::move(text));
}

template <class Work>
void RunRecorder::Record(std::string line, bool tick, Work&& work) {
  frames_.push_back(Frame{WaitBefore(tick), {}, std::move(line), {}});
  work();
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
  sinceTick_ = clock_.Milliseconds();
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
  // The wait before it brings the tick; it has no line of its own.
  Record({}, true, [&] { run_->TimerTicked(); });
}
void RunRecorder::MediaReported(MediaDeviceId device, MediaOutcome outcome) {
  Record(std::string("mediaend ") + DeviceWord(device) + " " + OutcomeWord(outcome), false,
         [&] { run_->MediaReported(device, outcome); });
}

BoxAnswer RunRecorder::Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
  transcript_ << "MESSAGE: " << PrintingMessageBoxes::Escape(text) << '\n' << std::flush;
  const BoxAnswer answer = boxes_.Show(text, caption, buttons, icon);
  std::string line = std::string("answer ") + AnswerWord(answer);
  if (!frames_.empty()) frames_.back().answers.push_back(std::move(line));
  else lines_.push_back(std::move(line));
  return answer;
}

void RunRecorder::ShowError(std::string_view text) {
  transcript_ << "MESSAGE: " << PrintingMessageBoxes::Escape(text) << '\n' << std::flush;
  boxes_.ShowError(text);
  // The headless boxes take an answer for error boxes too.
  if (!frames_.empty()) frames_.back().answers.push_back("answer ok");
  else lines_.push_back("answer ok");
}

}  // namespace selvarune
