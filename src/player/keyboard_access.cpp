#include "player/keyboard_access.h"

#include <algorithm>

namespace selvarune {
namespace {

constexpr int kTab = 9, kEnter = 13, kEscape = 27, kSpace = 32;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

}  // namespace

KeyboardAccess::KeyboardAccess(Player& player, RunWindow& window, AccessNames names)
    : player_(player), window_(window), names_(std::move(names)) {
  player_.SetDrawingObserver([this](const Drawing& drawing) { NoteDrawing(drawing); });
}

void KeyboardAccess::NoteDrawing(const Drawing& drawing) {
  FollowScene();
  if (scene_ == nullptr) return;
  std::vector<Drawing>& drawn = drawn_[scene_];
  // A scene entered again draws itself again: what it drew before is gone.
  if (!sceneDrawnSinceEntered_) drawn.clear();
  sceneDrawnSinceEntered_ = true;
  drawn.push_back(drawing);
}

void KeyboardAccess::FollowScene() {
  const Scene* current = player_.State().currentScene;
  if (current == scene_) return;
  scene_ = current;
  sceneDrawnSinceEntered_ = false;
  if (focused_) {
    focused_.reset();
    window_.ShowFocusRing(Rect{});
    if (focusObserver_) focusObserver_(nullptr);
  }
  if (scene_ != nullptr && sceneObserver_) {
    const SceneAccess* access = names_.Find(scene_->name.View());
    sceneObserver_(*scene_, access != nullptr ? access->description : std::string());
  }
}

std::vector<ReachableZone> KeyboardAccess::Zones() const {
  if (scene_ == nullptr) return {};
  const auto drawn = drawn_.find(scene_);
  return ReachableZones(*scene_, names_.Find(scene_->name.View()),
                        drawn == drawn_.end() ? std::vector<Drawing>() : drawn->second);
}

std::optional<ReachableZone> KeyboardAccess::Focused() const {
  if (!focused_) return std::nullopt;
  for (const ReachableZone& zone : Zones())
    if (zone.number == *focused_) return zone;
  return std::nullopt;
}

void KeyboardAccess::MoveFocus(std::optional<std::size_t> index, const std::vector<ReachableZone>& zones) {
  if (!index) return;
  const ReachableZone& zone = zones[*index];
  focused_ = zone.number;
  const RunState& state = player_.State();
  window_.ShowFocusRing(Rect{zone.area.left + state.originX, zone.area.top + state.originY,
                             zone.area.right + 1 + state.originX, zone.area.bottom + 1 + state.originY});
  if (focusObserver_) focusObserver_(&zone);
}

void KeyboardAccess::Click(const ReachableZone& zone) {
  const RunState& state = player_.State();
  const int x = (zone.area.left + zone.area.right) / 2 + state.originX;
  const int y = (zone.area.top + zone.area.bottom) / 2 + state.originY;
  // As the window system delivers a click there; each part is one event.
  const std::function<void()> parts[] = {[&] { player_.MouseMoved(x, y); },
                                         [&] { player_.MousePressed(MouseButton::Left); },
                                         [&] { player_.Clicked(); },
                                         [&] { player_.MouseReleased(MouseButton::Left); }};
  for (const auto& part : parts) {
    if (player_.ModalResult() != kModalNone) break;
    part();
  }
  FollowScene();
}

bool KeyboardAccess::Navigate(int virtualKey, bool shift) {
  FollowScene();
  const std::vector<ReachableZone> zones = Zones();
  if (zones.empty()) return false;
  const auto current = std::find_if(zones.begin(), zones.end(),
                                    [this](const ReachableZone& zone) { return focused_ && zone.number == *focused_; });
  const bool hasFocus = current != zones.end();
  if (!hasFocus) focused_.reset();
  const std::size_t at = static_cast<std::size_t>(current - zones.begin());
  switch (virtualKey) {
    case kTab: {
      const std::size_t count = zones.size();
      const std::size_t next = !hasFocus ? (shift ? count - 1 : 0) : (shift ? (at + count - 1) % count : (at + 1) % count);
      MoveFocus(next, zones);
      return true;
    }
    case kLeft:
    case kRight:
    case kUp:
    case kDown: {
      if (!hasFocus) return false;
      const Direction direction = virtualKey == kLeft    ? Direction::Left
                                  : virtualKey == kRight ? Direction::Right
                                  : virtualKey == kUp    ? Direction::Up
                                                         : Direction::Down;
      MoveFocus(NearestZone(zones, at, direction), zones);
      return true;
    }
    case kEnter:
    case kSpace:
      if (!hasFocus) return false;
      Click(zones[at]);
      return true;
    case kEscape:
      if (!hasFocus) return false;
      focused_.reset();
      window_.ShowFocusRing(Rect{});
      if (focusObserver_) focusObserver_(nullptr);
      return true;
    default: return false;
  }
}

void KeyboardAccess::ActivateZone(int number) {
  FollowScene();
  for (const ReachableZone& zone : Zones()) {
    if (zone.number == number) {
      Click(zone);
      return;
    }
  }
}

void KeyboardAccess::FocusZone(int number) {
  FollowScene();
  const std::vector<ReachableZone> zones = Zones();
  for (std::size_t i = 0; i < zones.size(); ++i)
    if (zones[i].number == number) MoveFocus(i, zones);
}

void KeyboardAccess::KeyPressed(int virtualKey, KeyShifts shifts) {
  takenCharacter_ = -1;
  if (!shifts.alt && !shifts.control && Navigate(virtualKey, shifts.shift)) {
    // The arrows type nothing; the other keys type their own code.
    if (virtualKey == kTab || virtualKey == kEnter || virtualKey == kSpace || virtualKey == kEscape)
      takenCharacter_ = virtualKey;
    return;
  }
  player_.KeyPressed(virtualKey, shifts);
}

void KeyboardAccess::CharacterTyped(unsigned char character) {
  if (takenCharacter_ == character) {
    takenCharacter_ = -1;
    return;
  }
  takenCharacter_ = -1;
  // A character typed without its key press (as a script may give it) navigates too.
  if ((character == kTab || character == kEnter || character == kSpace || character == kEscape) &&
      Navigate(character, false))
    return;
  player_.CharacterTyped(character);
  FollowScene();
}

void KeyboardAccess::Activated() {
  player_.Activated();
  FollowScene();
}
void KeyboardAccess::Closed() { player_.Closed(); }
void KeyboardAccess::MouseMoved(int x, int y) {
  player_.MouseMoved(x, y);
  FollowScene();
}
void KeyboardAccess::MousePressed(MouseButton button) {
  player_.MousePressed(button);
  FollowScene();
}
void KeyboardAccess::MouseReleased(MouseButton button) {
  player_.MouseReleased(button);
  FollowScene();
}
void KeyboardAccess::Clicked() {
  player_.Clicked();
  FollowScene();
}
void KeyboardAccess::DoubleClicked() {
  player_.DoubleClicked();
  FollowScene();
}
void KeyboardAccess::TimerTicked() {
  player_.TimerTicked();
  FollowScene();
}
void KeyboardAccess::MediaReported(MediaDeviceId device, MediaOutcome outcome) {
  player_.MediaReported(device, outcome);
  FollowScene();
}

}  // namespace selvarune
