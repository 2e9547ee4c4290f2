#pragma once
// The run window as a canvas in the page: the surface is copied to the canvas at
// each present (so effects show every step), the timer is the page's interval,
// and a close request is handled once the event's work is done. The memo box
// and the control bars are the page's, over the canvas at their place.

#include <string>
#include <vector>

#include "platform/run_window.h"

namespace selvarune {

class WebRunWindow : public RunWindow {
 public:
  void SetCaption(std::string_view caption) override;
  void SetFrame(bool fullScreen, const Rect& outer) override;
  Bitmap& Surface() override { return surface_; }
  void Present(const Rect& area) override;
  void StartTimer(int intervalMilliseconds) override;
  void StopTimer() override;
  void RequestClose() override { closeRequested_ = true; }
  void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) override;
  void HideMemo() override;
  void ShowControlBar(MediaDevice& device, const Rect& bounds, bool visible) override;

  // The device of the page's bar `number`; null when there is none.
  MediaDevice* BarDevice(int number) const;
  // Enables the shown bars' buttons from what their devices can do now.
  void RefreshBars() const;
  // Over the canvas, in the page (never in the picture).
  void ShowCaptions(const std::vector<std::string>& lines) override;

  bool CloseRequested() const noexcept { return closeRequested_; }

 private:
  Bitmap surface_;
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  bool closeRequested_ = false;
  struct Bar {
    MediaDevice* device;
    bool visible;
  };
  std::vector<Bar> bars_;  // the page's bar number is the index
};

}  // namespace selvarune
