#pragma once
// The event lines of the headless mode, read and checked before the run starts.

#include <optional>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/message_boxes.h"
#include "platform/run_events.h"

namespace selvarune {

enum class EventVerb {
  Move,
  Down,
  Up,
  Click,
  DblClick,
  ClickAt,
  Key,
  KeyDown,
  Tick,
  Wait,
  MediaEnd,
  Bar,
  Close,
  Answer,
  Screenshot,
  Picture,
  Vars,
  Idle,
  Pin
};

struct EventLine {
  EventVerb verb = EventVerb::Click;
  int lineNumber = 0;
  int x = 0;  // move, clickat: the position
  int y = 0;
  int character = 0;     // key: the character code
  int virtualKey = 0;    // keydown
  int ticks = 1;         // tick
  int milliseconds = 0;  // wait
  MouseButton button = MouseButton::Left;
  KeyShifts shifts;
  MediaDeviceId device = MediaDeviceId::Wav;
  MediaOutcome outcome = MediaOutcome::Completed;
  MediaButton mediaButton = MediaButton::Play;  // bar
  BoxAnswer answer = BoxAnswer::Ok;
  std::string file;  // screenshot, picture; pin: the PIN typed
};

struct ParsedEventLines {
  std::vector<EventLine> lines;
  std::string error;  // "line N: ..." when a line cannot be used; then no lines
};

// Blank lines and lines beginning with "#" are skipped.
ParsedEventLines ParseEventLines(const std::string& text);

// The words the lines give a mouse button ("left"...) and an answer ("ok", "cancel"...).
const char* ButtonWord(MouseButton button) noexcept;
// The words of a media device ("wav", "mid", "anim", "cd") and of a control bar's button ("play"...).
const char* DeviceWord(MediaDeviceId device) noexcept;
const char* MediaButtonWord(MediaButton button) noexcept;
const char* AnswerWord(BoxAnswer answer) noexcept;

}  // namespace selvarune
