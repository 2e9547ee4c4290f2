#pragma once
// A run window in memory: its surface is what it "shows"; caption changes are
// told as "CAPTION: " lines (the title bar's), captions over the picture as
// "CAPTIONS: " lines; the timer and a close request are flags that the
// driver of the run looks at.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/clock.h"
#include "platform/run_window.h"

namespace selvarune {

class TextPainter;

class HeadlessRunWindow : public RunWindow {
 public:
  // With a painter, screenshots show the memo box's lines too.
  // With a clock, the timer's start is dated so that its ticks can fall due on it.
  explicit HeadlessRunWindow(std::ostream& out, TextPainter* painter = nullptr, const Clock* clock = nullptr)
      : out_(out), painter_(painter), clock_(clock) {}

  void SetCaption(std::string_view caption) override;
  void SetFrame(bool fullScreen, const Rect& outer) override {
    fullScreen_ = fullScreen;
    outer_ = outer;
  }
  Bitmap& Surface() override { return surface_; }
  void Present(const Rect& area) override {
    if (presented_) presented_(surface_, area);
  }
  // Where each present is also shown, and the memo box, control bars and
  // captions (the web page's paced test mode).
  void ShowAlsoOn(std::function<void(const Bitmap&, const Rect&)> presented, RunWindow* shown) {
    presented_ = std::move(presented);
    shown_ = shown;
  }
  void ShowControlBar(MediaDevice& device, const Rect& bounds, bool visible) override {
    if (shown_ != nullptr) shown_->ShowControlBar(device, bounds, visible);
  }
  void StartTimer(int intervalMilliseconds) override {
    timerInterval_ = intervalMilliseconds;
    timerStartedAt_ = clock_ != nullptr ? clock_->Milliseconds() : 0;
    ++timerStarts_;
  }
  void StopTimer() override { timerInterval_ = 0; }
  void RequestClose() override { closeRequested_ = true; }
  void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) override;
  void HideMemo() override {
    memoVisible_ = false;
    if (shown_ != nullptr) shown_->HideMemo();
  }
  // "CAPTIONS: at=MS LINE\nLINE", or "CAPTIONS: at=MS" once they clear.
  void ShowCaptions(const std::vector<std::string>& lines) override;
  void SetVideoOverlay(VideoOverlay* overlay) override { overlay_ = overlay; }

  bool TimerRunning() const noexcept { return timerInterval_ > 0; }
  int TimerInterval() const noexcept { return timerInterval_; }
  std::uint64_t TimerStartedAt() const noexcept { return timerStartedAt_; }
  // Counts the starts, so that a restarted timer is seen.
  std::uint64_t TimerStarts() const noexcept { return timerStarts_; }
  bool CloseRequested() const noexcept { return closeRequested_; }
  const std::string& Caption() const noexcept { return caption_; }
  bool FullScreen() const noexcept { return fullScreen_; }
  const Rect& Outer() const noexcept { return outer_; }
  // The window as it shows now: the surface with the video and the memo box over it.
  Bitmap Screenshot() const;

 private:
  std::ostream& out_;
  TextPainter* painter_;
  const Clock* clock_;
  std::uint64_t timerStartedAt_ = 0;
  std::uint64_t timerStarts_ = 0;
  std::string caption_ = "Run-Only Selvarune";
  bool fullScreen_ = false;
  Rect outer_;
  Bitmap surface_;
  int timerInterval_ = 0;
  bool closeRequested_ = false;
  bool memoVisible_ = false;
  Rect memoBounds_;
  std::vector<std::string> memoLines_;
  VideoOverlay* overlay_ = nullptr;
  std::function<void(const Bitmap&, const Rect&)> presented_;
  RunWindow* shown_ = nullptr;
};

}  // namespace selvarune
