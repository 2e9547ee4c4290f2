#pragma once
// A run window in memory: its surface is what it "shows"; caption changes are
// told as "CAPTION: " lines; the timer and a close request are flags that the
// driver of the run looks at.

#include <ostream>
#include <string>

#include "platform/run_window.h"

namespace selvarune {

class TextPainter;

class HeadlessRunWindow : public RunWindow {
 public:
  // With a painter, screenshots show the memo box's lines too.
  explicit HeadlessRunWindow(std::ostream& out, TextPainter* painter = nullptr) : out_(out), painter_(painter) {}

  void SetCaption(std::string_view caption) override;
  void SetFrame(bool fullScreen, const Rect& outer) override {
    fullScreen_ = fullScreen;
    outer_ = outer;
  }
  Bitmap& Surface() override { return surface_; }
  void Present(const Rect& area) override { (void)area; }
  void StartTimer(int intervalMilliseconds) override { timerInterval_ = intervalMilliseconds; }
  void StopTimer() override { timerInterval_ = 0; }
  void RequestClose() override { closeRequested_ = true; }
  void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) override;
  void HideMemo() override { memoVisible_ = false; }
  void SetVideoOverlay(VideoOverlay* overlay) override { overlay_ = overlay; }

  bool TimerRunning() const noexcept { return timerInterval_ > 0; }
  bool CloseRequested() const noexcept { return closeRequested_; }
  const std::string& Caption() const noexcept { return caption_; }
  bool FullScreen() const noexcept { return fullScreen_; }
  const Rect& Outer() const noexcept { return outer_; }
  // The window as it shows now: the surface with the video and the memo box over it.
  Bitmap Screenshot() const;

 private:
  std::ostream& out_;
  TextPainter* painter_;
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
};

}  // namespace selvarune
