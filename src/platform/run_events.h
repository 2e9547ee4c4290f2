#pragma once
// What a run window tells the player: the events of the window system, already
// translated (client coordinates, windows-1252 character codes, Windows virtual
// keys). The window calls FormActivate once when its modal showing starts and
// FormClose once when it ends; the showing ends after the outermost event whose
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
  virtual void FormActivate() = 0;
  virtual void FormClose() = 0;
  virtual void FormMouseMove(int x, int y) = 0;  // client coordinates
  virtual void FormMouseDown(MouseButton button) = 0;
  virtual void FormMouseUp(MouseButton button) = 0;
  virtual void FormClick() = 0;
  virtual void FormDblClick() = 0;
  virtual void FormKeyPress(unsigned char character) = 0;  // windows-1252 code
  virtual void FormKeyDown(int virtualKey, KeyShifts shifts) = 0;
  virtual void Timer1Timer() = 0;
  virtual void MediaPlayerNotify(MediaDeviceId device, MediaOutcome outcome) = 0;
  // Non-zero once the run asks to end (End, Escape); looked at by the window
  // only when the outermost event's work is done.
  virtual int ModalResult() const = 0;
  // The run's lasting image, which the window shows and repaints from.
  virtual const Bitmap& Picture() const = 0;
};

}  // namespace selvarune
