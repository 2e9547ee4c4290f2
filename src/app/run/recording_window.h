#pragma once
// What a recorded run needs to see of its time: the clock the run's own work
// sleeps on (effects, blocking plays), counting those sleeps, and the run
// window with its timer's starts and stops watched. The headless replay's
// virtual clock jumps over such sleeps and starts its ticks from the timer's
// start, so the recorder places its waits from these.

#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/run_window.h"

namespace selvarune {

class SleepCountingClock : public Clock {
 public:
  explicit SleepCountingClock(Clock& clock) : clock_(clock) {}
  std::uint64_t Milliseconds() const override { return clock_.Milliseconds(); }
  void SleepUntil(std::uint64_t when) override {
    const std::uint64_t now = clock_.Milliseconds();
    if (when > now) slept_ += when - now;
    clock_.SleepUntil(when);
  }
  // Milliseconds asked for by the sleeps so far.
  std::uint64_t Slept() const noexcept { return slept_; }

 private:
  Clock& clock_;
  std::uint64_t slept_ = 0;
};

class TimerWatchingWindow : public RunWindow {
 public:
  explicit TimerWatchingWindow(RunWindow& window) : window_(window) {}
  std::function<void(int intervalMilliseconds)> onStart;
  std::function<void()> onStop;

  void SetCaption(std::string_view caption) override { window_.SetCaption(caption); }
  void SetFrame(bool fullScreen, const Rect& outer) override { window_.SetFrame(fullScreen, outer); }
  Bitmap& Surface() override { return window_.Surface(); }
  void Present(const Rect& area) override { window_.Present(area); }
  void PresentNow(const Rect& area) override { window_.PresentNow(area); }
  void StartTimer(int intervalMilliseconds) override {
    window_.StartTimer(intervalMilliseconds);
    if (onStart) onStart(intervalMilliseconds);
  }
  void StopTimer() override {
    window_.StopTimer();
    if (onStop) onStop();
  }
  void RequestClose() override { window_.RequestClose(); }
  void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) override { window_.ShowMemo(bounds, lines); }
  void HideMemo() override { window_.HideMemo(); }
  void ShowFocusRing(const Rect& ring) override { window_.ShowFocusRing(ring); }
  void ShowCaptions(const std::vector<std::string>& lines) override { window_.ShowCaptions(lines); }
  void SetAccessibleScene(AccessibleSceneSource* source) override { window_.SetAccessibleScene(source); }
  void AccessibleSceneChanged() override { window_.AccessibleSceneChanged(); }

 private:
  RunWindow& window_;
};

}  // namespace selvarune
