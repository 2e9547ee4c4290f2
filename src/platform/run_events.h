#pragma once
// What a run window tells the player: the events of the window system, already
// translated (client coordinates, windows-1252 character codes, Windows virtual
// keys). The window calls Activated once when its modal showing starts and
// Closed once when it ends; the showing ends after the outermost event whose
// work leaves ModalResult() non-zero, or on a close request.

#include "platform/bitmap.h"
#include "platform/media.h"

namespace selvarune {

enum class MouseButton { Left, Middle, Right };

struct KeyShifts {
  bool alt = false;
  bool shift = false;
  bool control = false;
  bool mouseButton = false;  // a mouse button is held
};

// Windows virtual key of Scroll Lock.
constexpr int kVirtualKeyScrollLock = 145;

// Modal results.
constexpr int kModalNone = 0;
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

class RunEvents {
 public:
  virtual ~RunEvents() = default;
  virtual void Activated() = 0;
  virtual void Closed() = 0;
  virtual void MouseMoved(int x, int y) = 0;  // client coordinates
  virtual void MousePressed(MouseButton button) = 0;
  virtual void MouseReleased(MouseButton button) = 0;
  virtual void Clicked() = 0;
  virtual void DoubleClicked() = 0;
  virtual void CharacterTyped(unsigned char character) = 0;  // windows-1252 code
  virtual void KeyPressed(int virtualKey, KeyShifts shifts) = 0;
  virtual void TimerTicked() = 0;
  virtual void MediaReported(MediaDeviceId device, MediaOutcome outcome) = 0;
  // A button of a device's control bar was pressed; the window has the device
  // do it right after. The run itself leaves it to the device (a recording
  // writes it down).
  virtual void ControlBarPressed(MediaDeviceId device, MediaButton button) {
    (void)device;
    (void)button;
  }
  // Non-zero once the run asks to end (End, Escape); looked at by the window
  // only when the outermost event's work is done.
  virtual int ModalResult() const = 0;
  // The run's lasting image, which the window shows and repaints from.
  virtual const Bitmap& Picture() const = 0;
};

}  // namespace selvarune
