// The window's events matched against the current scene's surfaces, its Glob
// list and the arbo's global list, in the order fixed for each event.
#include <string>

#include "model/scrambler.h"
#include "platform/application.h"
#include "platform/message_boxes.h"
#include "platform/run_window.h"
#include "player/player.h"

namespace selvarune {
namespace {

// Turns mouse, keyboard, timer and media reports into runs of the action entries whose condition
// is of the matching kind. Each handler returns at once while the player is not running, and
// otherwise does its work inside RunEvent. Clicks and moves go through DispatchEvent, which tries
// surfaces, scene list and arbo list until one of them has a matching entry; WalkList's result
// carries that decision. The handlers share the mouse position in state_, and a press stores the
// place that the later release is tested at.
bool Matches(const ActionEntry& entry, ConditionKind kind) noexcept {
  return entry.condition != nullptr && entry.condition->kind == kind;
}

// A text about this player, kept scrambled like the arbo files' lines.
constexpr char kAboutScrambled[] =
    "\x5F\x88\xDB\xF9\xF9\x98\xC4\x6D\x5C\x98\xDB\xBD\x3E\xBD\x6D\x45\x4C\x44\x6A\xDB\x6D\x7A\x98\x73\x6D\xD4\x88\xBD"
    "\x98\x2C\xBD\x5F\x6D\x88\x7A\x98\x81\xDB\x20\x27\x3E\x7A\x6D\xE9\x88\xF9\x6D\x6D\x88\x9F\x7A\x7A\x3E\x7A\x6D\xE9"
    "\x88\x41\x6D\x88\x7A\x4C\xA6\xC4\x20\x7A\x6D\xE9\x88\x41\x6D\x88\x7A\xC4\x37\x6A\xF9\x6D\x4C\x88\x7A\x3E\x9F\x6D"
    "\x73\xDB\x7A\x88\x98\x6D\x81\x7A\x41\x9F\x88\x6A\xC5\x6D\x7A\x88\x7A\x6D\xE9\x6D\x33\xC4\x4C\x64\xE9\xC4\x20\x81"
    "\xF9\x20\x98\x7A\x6D\xCB\x3E\x4C\xDB\xE9\x66\xDB\x6D\x88\x98\x6A\xF9\x81\x88\x88\x6D\x6D\x81\x88\x41\x98\x9F\x4C"
    "\xDB\x81\x37\x5A\x88";

}  // namespace

// Runs every matching entry in list order, not just the first. The result says whether there was
// one, and callers use it to decide if the next list gets its turn.
bool Player::WalkList(const ActionList& list, ConditionKind kind) {
  bool matched = false;
  for (const auto& entry : list) {
    if (!Matches(*entry, kind)) continue;
    matched = true;
    RunEntry(*entry);
  }
  return matched;
}

// The event goes to the first surface under the mouse that has an entry for it. With surfaces A
// and B both under the mouse and an entry in B alone, A's walk gives false, B's runs, and neither
// the scene's nor the arbo's list is tried.
void Player::DispatchEvent(ConditionKind kind) {
  bool matched = false;
  if (Scene* scene = state_.currentScene) {
    for (const auto& surface : scene->surfaces) {
      if (matched) break;
      if (surface->Contains(state_.mouseX, state_.mouseY)) matched = WalkList(surface->actions, kind);
    }
  }
  if (!matched && state_.currentScene != nullptr) matched = WalkList(state_.currentScene->glob, kind);
  if (!matched) WalkList(arbo_.globalActions, kind);
}

// The leave pass (surfaces that held the old position and not the new one) or
// the enter pass (the reverse); a surface without its own entry hands the event
// to the scene's and the arbo's lists.
bool Player::PassOverSurfaces(ConditionKind kind, std::int16_t oldX, std::int16_t oldY, bool leaving) {
  bool matched = false;
  Scene* scene = state_.currentScene;
  // Without a scene the arbo's list is not tried either, unlike in DispatchEvent.
  if (scene == nullptr) return false;
  for (const auto& surface : scene->surfaces) {
    if (matched) break;
    const bool heldOld = surface->Contains(oldX, oldY);
    const bool holdsNew = surface->Contains(state_.mouseX, state_.mouseY);
    // Leaving, a surface spanning x 0 to 10 qualifies for a move from x = 5 to x = 50, but not
    // from 5 to 8, since it still holds the mouse.
    if (leaving ? !(heldOld && !holdsNew) : !(holdsNew && !heldOld)) continue;
    matched = WalkList(surface->actions, kind);
    // The fallback sits inside the loop, so it happens for a surface whose border was crossed and
    // not for a move that crosses none.
    if (!matched && state_.currentScene != nullptr) matched = WalkList(state_.currentScene->glob, kind);
    if (!matched) matched = WalkList(arbo_.globalActions, kind);
  }
  return matched;
}

void Player::MouseMoved(int x, int y) {
  if (!running_) return;
  RunEvent([this, x, y] {
    const std::int16_t oldX = state_.mouseX;
    const std::int16_t oldY = state_.mouseY;
    // The new position must be stored before the passes, which read it from state_ and get just
    // the old one as arguments. Subtracting the origin turns window coordinates into those of the
    // scene.
    state_.mouseX = static_cast<std::int16_t>(x - state_.originX);
    state_.mouseY = static_cast<std::int16_t>(y - state_.originY);
    if ((arbo_.flags & kFullScreenFlag) == 0 && state_.currentScene != nullptr) {
      const std::string caption =
          state_.currentScene->name.Str() + " - X=" + std::to_string(x) + " Y=" + std::to_string(y);
      window_.SetCaption(caption);
    }
    // Leave, enter, then move. Each step reads the current scene afresh, so an entry that changes
    // it affects the steps after it.
    PassOverSurfaces(ConditionKind::MoveOut, oldX, oldY, true);
    PassOverSurfaces(ConditionKind::MoveIn, oldX, oldY, false);
    DispatchEvent(ConditionKind::Move);
  });
}

void Player::MousePressed(MouseButton button) {
  if (!running_) return;
  RunEvent([this, button] {
    // MouseReleased tests the release at this place.
    state_.downX = state_.mouseX;
    state_.downY = state_.mouseY;
    switch (button) {
      case MouseButton::Left: DispatchEvent(ConditionKind::ClicGDown); break;
      case MouseButton::Middle: DispatchEvent(ConditionKind::ClicCDown); break;
      case MouseButton::Right: DispatchEvent(ConditionKind::ClicDDown); break;
    }
    FlushWindow();
  });
}

void Player::MouseReleased(MouseButton button) {
  if (!running_) return;
  RunEvent([this, button] {
    // The release is tested where the button went down; the position comes back
    // afterwards, also when an error cut the work short.
    struct Restore {
      RunState& state;
      std::int16_t x;
      std::int16_t y;
      ~Restore() {
        state.mouseX = x;
        state.mouseY = y;
      }
    } restore{state_, state_.mouseX, state_.mouseY};
    // Restore already holds the real position. Pressed at (10, 10) and released at (200, 10), the
    // event is tested at (10, 10) and the mouse then returns to (200, 10).
    state_.mouseX = state_.downX;
    state_.mouseY = state_.downY;
    switch (button) {
      case MouseButton::Left: DispatchEvent(ConditionKind::ClicGUp); break;
      case MouseButton::Middle: DispatchEvent(ConditionKind::ClicCUp); break;
      case MouseButton::Right: DispatchEvent(ConditionKind::ClicDUp); break;
    }
  });
}

void Player::Clicked() {
  if (!running_) return;
  RunEvent([this] {
    DispatchEvent(ConditionKind::ClicG);
    FlushWindow();
  });
}

void Player::DoubleClicked() {
  if (!running_) return;
  RunEvent([this] { DispatchEvent(ConditionKind::DblClic); });
}

void Player::CharacterTyped(unsigned char character) {
  if (!running_) return;
  RunEvent([this, character] {
    const auto walk = [this, character](const ActionList& list) {
      bool matched = false;
      for (const auto& entry : list) {
        // The entry must also name this very character, which is why WalkList is not used here.
        if (!Matches(*entry, ConditionKind::Clavier) || entry->condition->parameter != character) continue;
        matched = true;
        RunEntry(*entry);
      }
      return matched;
    };
    bool matched = state_.currentScene != nullptr && walk(state_.currentScene->glob);
    if (!matched) matched = walk(arbo_.globalActions);
    // Escape (27) ends the run only if no entry took it.
    if (!matched && character == 27 && escapeEnds_) modalResult_ = kModalOk;
  });
}

void Player::KeyPressed(int virtualKey, KeyShifts shifts) {
  if (!running_) return;
  if (virtualKey != kVirtualKeyScrollLock || !shifts.alt || shifts.shift || shifts.control || shifts.mouseButton)
    return;
  RunEvent([this] { ShowInformation(UnscrambleLine(ShortString(kAboutScrambled)).View()); });
}

void Player::TimerTicked() {
  if (!running_) return;
  RunEvent([this] {
    // Returns nothing because both lists run on every tick: a match in the arbo's list does not
    // hold back the scene's.
    const auto walk = [this](const ActionList& list) {
      for (const auto& entry : list) {
        if (!Matches(*entry, ConditionKind::Every)) continue;
        const std::uint16_t period = entry->condition->parameter;
        // The zero test protects the division. A period of 5 runs at counts 0, 5, 10 and so on.
        if (period != 0 && state_.tickCount % period == 0) RunEntry(*entry);
      }
    };
    walk(arbo_.globalActions);
    if (state_.currentScene != nullptr) walk(state_.currentScene->glob);
    // Counted after both walks, so they see the same tick.
    ++state_.tickCount;
  });
}

void Player::MediaReported(MediaDeviceId device, MediaOutcome outcome) {
  if (!running_) return;
  RunEvent([this, device, outcome] {
    MediaEnded(device, outcome);
    // Stands for every device other than WAV and MID, the CD included.
    ConditionKind kind = ConditionKind::FinAnim;
    if (device == MediaDeviceId::Wav) kind = ConditionKind::FinWav;
    if (device == MediaDeviceId::Mid) kind = ConditionKind::FinMid;
    bool matched = state_.currentScene != nullptr && WalkList(state_.currentScene->glob, kind);
    if (!matched) WalkList(arbo_.globalActions, kind);
  });
}

}  // namespace selvarune
