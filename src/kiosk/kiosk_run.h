#pragma once
// A run in kiosk mode: stands between the run window and the player. Visitors
// cannot end it (Escape and End restart the piece), the operator's chord or
// corner taps end it (behind a PIN when one is set), and a run left alone
// warns, then starts again as fresh as a new one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kiosk/idle_watch.h"
#include "kiosk/kiosk_settings.h"
#include "kiosk/operator_exit.h"
#include "platform/kiosk_prompts.h"
#include "platform/run_events.h"

namespace selvarune {

class Clock;
class Player;
class Arbo;
struct Scene;

class KioskRun : public RunEvents {
 public:
  // The events go on to `inner`: the player, or what stands in front of it.
  // `report` is told each event of interest as words ("reset idle",
  // "restart end", "exit operator"...); `pinMatches` checks a PIN against
  // the settings' hash.
  KioskRun(Player& player, RunEvents& inner, Arbo& arbo, const KioskSettings& settings, Clock& clock,
           KioskPrompts& prompts, std::function<bool(std::string_view pin, std::string_view hash)> pinMatches,
           std::function<void(std::string_view)> report);

  // The attract scene named by the settings, when the arbo has it (else null).
  Scene* AttractScene() const noexcept { return attract_; }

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
  int ModalResult() const override { return modalResult_; }
  const Bitmap& Picture() const override;

  // Input that does not reach the run (a move outside the picture, a touch on
  // the border): keeps the visitor's time going and dismisses the warning.
  // True when it dismissed the warning.
  bool Attended();
  // A press at x, y in the window (the corner taps count there).
  void Pressed(int x, int y);
  // Called every second or so, also inside the boxes' loops: shows and counts
  // down the warning, resets at zero (first closing a box left open).
  void Tick();

 private:
  template <class Work>
  void Forward(Work&& work);
  void AskForExit();
  void Restart(std::string_view cause, Scene* from);
  void AfterWork();

  Player& player_;
  RunEvents& inner_;
  const KioskSettings& settings_;
  Clock& clock_;
  KioskPrompts& prompts_;
  std::function<bool(std::string_view, std::string_view)> pinMatches_;
  std::function<void(std::string_view)> report_;
  Scene* attract_ = nullptr;
  IdleWatch watch_;
  CornerTaps taps_;
  PinAttempts pins_;
  bool warningShown_ = false;
  bool swallowGesture_ = false;  // the press that dismissed the warning, until its release
  int modalResult_ = kModalNone;
  int depth_ = 0;
};

}  // namespace selvarune
