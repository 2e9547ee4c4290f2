#include "kiosk/kiosk_run.h"

#include <algorithm>
#include <string>

#include "model/arbo.h"
#include "platform/clock.h"
#include "platform/windows1252.h"
#include "player/player.h"

namespace selvarune {

KioskRun::KioskRun(Player& player, RunEvents& inner, Arbo& arbo, const KioskSettings& settings, Clock& clock,
                   KioskPrompts& prompts, std::function<bool(std::string_view, std::string_view)> pinMatches,
                   std::function<void(std::string_view)> report)
    : player_(player),
      inner_(inner),
      settings_(settings),
      clock_(clock),
      prompts_(prompts),
      pinMatches_(std::move(pinMatches)),
      report_(std::move(report)),
      watch_(settings.idleSeconds, settings.idleWarningSeconds, clock.Milliseconds()) {
  if (!settings.attract.empty()) attract_ = arbo.FindScene(Utf8ToWindows1252(settings.attract));
  player_.SetEscapeEnds(false);
}

const Bitmap& KioskRun::Picture() const { return inner_.Picture(); }

void KioskRun::Activated() {
  watch_.Restarted(clock_.Milliseconds());
  // Its boxes run nested loops: no reset while one is open.
  ++depth_;
  inner_.Activated();
  --depth_;
  AfterWork();
}

void KioskRun::Closed() {
  prompts_.HideIdleWarning();
  inner_.Closed();
}

template <class Work>
void KioskRun::Forward(Work&& work) {
  ++depth_;
  work();
  --depth_;
  AfterWork();
}

bool KioskRun::Attended() {
  if (!watch_.Input(clock_.Milliseconds())) return false;
  warningShown_ = false;
  prompts_.HideIdleWarning();
  report_("continue");
  return true;
}

// The input that dismisses the warning is the visitor's answer to it, not an
// action in the piece: a press that dismissed it takes its release and click along.
void KioskRun::MouseMoved(int x, int y) {
  if (!Attended()) Forward([&] { inner_.MouseMoved(x, y); });
}
void KioskRun::MousePressed(MouseButton button) {
  if (Attended()) {
    swallowGesture_ = true;
    return;
  }
  swallowGesture_ = false;
  Forward([&] { inner_.MousePressed(button); });
}
void KioskRun::MouseReleased(MouseButton button) {
  if (Attended() || swallowGesture_) return;
  Forward([&] { inner_.MouseReleased(button); });
}
void KioskRun::Clicked() {
  if (Attended() || swallowGesture_) return;
  Forward([&] { inner_.Clicked(); });
}
void KioskRun::DoubleClicked() {
  if (Attended() || swallowGesture_) return;
  Forward([&] { inner_.DoubleClicked(); });
}
void KioskRun::CharacterTyped(unsigned char character) {
  swallowGesture_ = false;
  if (!Attended()) Forward([&] { inner_.CharacterTyped(character); });
}

void KioskRun::KeyPressed(int virtualKey, KeyShifts shifts) {
  swallowGesture_ = false;
  if (Attended()) return;
  const KeyChord& chord = settings_.exitChord;
  if (virtualKey == chord.virtualKey && shifts.control == chord.control && shifts.alt == chord.alt &&
      shifts.shift == chord.shift) {
    AskForExit();
    return;
  }
  Forward([&] { inner_.KeyPressed(virtualKey, shifts); });
}

void KioskRun::TimerTicked() {
  Forward([&] { inner_.TimerTicked(); });
}

void KioskRun::MediaReported(MediaDeviceId device, MediaOutcome outcome) {
  Forward([&] { inner_.MediaReported(device, outcome); });
}

void KioskRun::Pressed(int x, int y) {
  if (taps_.Tap(x, y, clock_.Milliseconds())) AskForExit();
}

void KioskRun::AskForExit() {
  if (modalResult_ != kModalNone) return;
  if (settings_.pinHash.empty()) {
    report_("exit operator");
    modalResult_ = kModalOk;
    return;
  }
  const std::uint64_t now = clock_.Milliseconds();
  // The boxes run nested loops: no reset while one is open.
  ++depth_;
  if (pins_.Locked(now)) {
    report_("pin locked");
    prompts_.ShowPinLocked(pins_.LockSecondsLeft(now));
    --depth_;
    return;
  }
  auto pin = prompts_.AskPin();
  --depth_;
  const bool right = pin && pinMatches_(*pin, settings_.pinHash);
  if (pin) std::fill(pin->begin(), pin->end(), '\0');  // not left in memory
  if (!pin) {
    report_("pin cancelled");
  } else if (right) {
    pins_.Right();
    report_("exit operator");
    modalResult_ = kModalOk;
  } else {
    pins_.Wrong(clock_.Milliseconds());
    report_(pins_.Locked(clock_.Milliseconds()) ? "pin wrong, locked" : "pin wrong");
  }
  watch_.Input(clock_.Milliseconds());
}

void KioskRun::Tick() {
  if (modalResult_ != kModalNone) return;
  const std::uint64_t now = clock_.Milliseconds();
  if (depth_ > 0) {
    // The event under way ends first; a box it left open when its time is up
    // is closed, so that the piece can start again for the next visitor.
    if (watch_.At(now) == IdleWatch::Phase::ResetDue) prompts_.CloseFrontBox();
    return;
  }
  switch (watch_.At(now)) {
    case IdleWatch::Phase::Attended: break;
    case IdleWatch::Phase::Warning:
      if (!warningShown_) report_("idle warning");
      warningShown_ = true;
      prompts_.ShowIdleWarning(watch_.SecondsLeft(now));
      break;
    case IdleWatch::Phase::ResetDue: Restart("reset idle", attract_); break;
  }
}

void KioskRun::Restart(std::string_view cause, Scene* from) {
  warningShown_ = false;
  swallowGesture_ = false;
  prompts_.HideIdleWarning();
  report_(cause);
  inner_.Closed();
  player_.StartNextRunAt(from);
  watch_.Restarted(clock_.Milliseconds());
  ++depth_;
  inner_.Activated();
  --depth_;
  watch_.Restarted(clock_.Milliseconds());
}

void KioskRun::AfterWork() {
  if (depth_ > 0 || modalResult_ != kModalNone || player_.ModalResult() == kModalNone) return;
  if (player_.StartRefused()) {
    modalResult_ = player_.ModalResult();
    return;
  }
  const auto code = player_.EndReturnCode();
  if (settings_.endQuits || !code) {
    report_("exit end " + std::to_string(code.value_or(0)));
    modalResult_ = player_.ModalResult();
    return;
  }
  // End starts the piece again from its start scene (an End in the start
  // scene's Init does so once per event, never in a loop).
  Restart("restart end " + std::to_string(*code), nullptr);
}

}  // namespace selvarune
