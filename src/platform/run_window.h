#pragma once
// The run window as the player drives it. Its surface is what the window shows
// now; effects draw on it and present each step, and the player repaints it from
// its picture after each event's work.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accessible_scene.h"
#include "platform/bitmap.h"

namespace selvarune {

class MediaDevice;

// A video shown over the surface, never drawn into it (the surface and the
// run's picture under it stay as they are). The window asks for the picture
// each time it paints, on its own thread.
class VideoOverlay {
 public:
  virtual ~VideoOverlay() = default;
  // The picture to show now, null for none, and its top-left corner in
  // client coordinates.
  virtual std::shared_ptr<const Bitmap> FrameNow(int& x, int& y) = 0;
};

class RunWindow {
 public:
  virtual ~RunWindow() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  // Full screen: no border, covering the screen. Otherwise a single-line border
  // with a caption bar, `outer` being the whole window in screen coordinates.
  virtual void SetFrame(bool fullScreen, const Rect& outer) = 0;
  // The client area's pixels; the player resizes it at run start.
  virtual Bitmap& Surface() = 0;
  // Makes the given part of the surface visible now; a window may gather
  // presents that follow each other closely into one paint.
  virtual void Present(const Rect& area) = 0;
  // Makes the given part visible at once, with whatever was presented before.
  virtual void PresentNow(const Rect& area) { Present(area); }
  virtual void StartTimer(int intervalMilliseconds) = 0;
  virtual void StopTimer() = 0;
  // Posts a close request, handled when the window next takes its events.
  virtual void RequestClose() = 0;
  // The read-only text box with a vertical scroll bar that routines show over
  // the picture (client coordinates). Windows without one ignore it.
  virtual void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) {
    (void)bounds;
    (void)lines;
  }
  virtual void HideMemo() {}
  // Shows the overlay's picture over the surface, until set to null; the
  // owner presents the area whenever the picture changes or moves.
  virtual void SetVideoOverlay(VideoOverlay* overlay) { (void)overlay; }
  // Shows or hides the control bar of `device` at `bounds` (client
  // coordinates); its buttons operate that device. Windows without bars ignore it.
  virtual void ShowControlBar(MediaDevice& device, const Rect& bounds, bool visible) {
    (void)device;
    (void)bounds;
    (void)visible;
  }
  // Shows the keyboard's focus ring around `ring` (client coordinates) over
  // the surface, never in it; an empty rectangle hides it. Windows without
  // a ring ignore it.
  virtual void ShowFocusRing(const Rect& ring) { (void)ring; }
  // Shows captions over the bottom of the surface, never in it: the lines of
  // the cues due now (UTF-8); none hides them. Windows without captions ignore them.
  virtual void ShowCaptions(const std::vector<std::string>& lines) { (void)lines; }
  // Where screen readers learn the scene (null: nothing beyond the window
  // itself), and the word that it changed. Windows without them ignore both.
  virtual void SetAccessibleScene(AccessibleSceneSource* source) { (void)source; }
  virtual void AccessibleSceneChanged() {}
  // Brings the window back on top with the focus, after a program was started
  // behind it. Windows that cannot ignore it.
  virtual void BringToTop() {}
};

}  // namespace selvarune
