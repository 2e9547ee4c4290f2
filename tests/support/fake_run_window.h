/*
 * Calls that set a state (caption, frame, timer, memo) overwrite the one before, while captions
 * and presented areas also pile up in order. No events come from here: the timer is only a stored
 * interval, so a test has to drive the ticks itself.
 */
#pragma once
// A run window for core tests: keeps its surface in memory and records what the
// player asked of it.

#include <functional>
#include <string>
#include <vector>

#include "platform/run_window.h"

namespace selvarune::testing {

class FakeRunWindow : public RunWindow {
 public:
  void SetCaption(std::string_view newCaption) override {
    caption = newCaption;
    captions.push_back(caption);
  }
  void SetFrame(bool isFullScreen, const Rect& outer) override {
    fullScreen = isFullScreen;
    frame = outer;
  }
  Bitmap& Surface() override { return surface; }
  void Present(const Rect& area) override {
    presented.push_back(area);
    // The callback gets the live surface, which later drawing changes; a test that needs a step
    // afterwards must copy it here.
    if (onPresent) onPresent(surface);
  }
  void StartTimer(int intervalMilliseconds) override { timerInterval = intervalMilliseconds; }
  void StopTimer() override { timerInterval = 0; }
  void RequestClose() override { ++closeRequests; }
  void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) override {
    memoBounds = bounds;
    memoLines = lines;
    memoVisible = true;
  }
  // Bounds and lines stay, so the last memo can still be read.
  void HideMemo() override { memoVisible = false; }
  void BringToTop() override { ++broughtToTop; }

  std::string caption = "Run-Only Selvarune";
  // Holds the captions set through SetCaption, without the starting one.
  std::vector<std::string> captions;
  bool fullScreen = false;
  Rect frame;
  Bitmap surface;
  std::vector<Rect> presented;
  std::function<void(const Bitmap&)> onPresent;  // sees each presented step
  int timerInterval = 0;
  int closeRequests = 0;
  Rect memoBounds;
  std::vector<std::string> memoLines;
  bool memoVisible = false;
  int broughtToTop = 0;
};

}  // namespace selvarune::testing
