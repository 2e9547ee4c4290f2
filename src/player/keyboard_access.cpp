/*
 * Passes the window's events to the player and keeps a keyboard focus and a screen reader's view
 * in step with the scene the player is in. What the player draws comes back through its drawing
 * observer and is stored per scene; the zones are worked out afresh from the scene, its access
 * names and those drawings whenever they are needed. The focus is therefore held as a zone number
 * and looked up again each time. FollowScene is the one place where a scene change is noticed, so
 * it has to run before the focus or the stored drawings are used.
 */
#include "player/keyboard_access.h"

#include <algorithm>

namespace selvarune {
namespace {

// These four key codes equal the characters the keys type, so CharacterTyped can test against them
// too. The arrow codes cannot be used that way: as characters, 37 to 40 are % & ' and (.
constexpr int kTab = 9, kEnter = 13, kEscape = 27, kSpace = 32;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

}  // namespace

KeyboardAccess::KeyboardAccess(Player& player, RunWindow& window, AccessNames names, bool navigation)
    : player_(player), window_(window), names_(std::move(names)), navigation_(navigation) {
  // The player and the window both hold on to this object from here on, so the destructor has to
  // withdraw both.
  player_.SetDrawingObserver([this](const Drawing& drawing) { NoteDrawing(drawing); });
  window_.SetAccessibleScene(this);
}

// The player may play again without it (the editor's next run).
KeyboardAccess::~KeyboardAccess() {
  window_.SetAccessibleScene(nullptr);
  player_.SetDrawingObserver(nullptr);
}

AccessibleScene KeyboardAccess::CurrentScene() const {
  AccessibleScene told;
  if (scene_ == nullptr) return told;
  const SceneAccess* access = names_.Find(scene_->name.View());
  told.description =
      access != nullptr && !access->description.empty() ? access->description : std::string(scene_->name.View());
  const RunState& state = player_.State();
  // Shifts an area from arbo to window coordinates. Zone areas include their last column and row,
  // hence `past` = 1: with an origin of 5, columns 10 to 19 become 15 to 25, which is 10 wide.
  // Text areas already end one past and take 0.
  const auto client = [&state](const Rect& area, int past) {
    return Rect{area.left + state.originX, area.top + state.originY, area.right + past + state.originX,
                area.bottom + past + state.originY};
  };
  for (const ReachableZone& zone : Zones())
    told.zones.push_back({zone.number, client(zone.area, 1), zone.name, focused_ && *focused_ == zone.number});
  if (const auto drawn = drawn_.find(scene_); drawn != drawn_.end())
    for (const Drawing& drawing : drawn->second)
      if (drawing.kind == Drawing::Kind::Text && !drawing.content.empty())
        told.texts.push_back({client(drawing.area, 0), drawing.content});
  return told;
}

void KeyboardAccess::NoteDrawing(const Drawing& drawing) {
  // An Init list draws while the event that entered its scene is still running; without this call
  // its drawings would be filed under the scene just left.
  FollowScene();
  if (scene_ == nullptr) return;
  std::vector<Drawing>& drawn = drawn_[scene_];
  // A scene entered again draws itself again: what it drew before is gone.
  if (!sceneDrawnSinceEntered_) drawn.clear();
  // The old list is dropped at the first drawing and not on entry, so a scene come back to that
  // draws nothing keeps its texts.
  sceneDrawnSinceEntered_ = true;
  drawn.push_back(drawing);
  for (const auto& observer : drawingObservers_) observer(drawing);
  window_.AccessibleSceneChanged();
}

void KeyboardAccess::FollowScene() {
  const Scene* current = player_.State().currentScene;
  if (current == scene_) return;
  // Set before anyone is told, so an observer that asks for the zones gets those of the new scene.
  scene_ = current;
  sceneDrawnSinceEntered_ = false;
  // A zone number means something only within its own scene; kept, it could match an unrelated
  // zone of the next one.
  if (focused_) {
    focused_.reset();
    window_.ShowFocusRing(Rect{});
    TellFocus(nullptr);
  }
  if (scene_ != nullptr) {
    const SceneAccess* access = names_.Find(scene_->name.View());
    for (const auto& observer : sceneObservers_)
      observer(*scene_, access != nullptr ? access->description : std::string());
  }
  window_.AccessibleSceneChanged();
}

std::vector<ReachableZone> KeyboardAccess::Zones() const {
  if (scene_ == nullptr) return {};
  const auto drawn = drawn_.find(scene_);
  return ReachableZones(*scene_, names_.Find(scene_->name.View()),
                        drawn == drawn_.end() ? std::vector<Drawing>() : drawn->second);
}

// Empty also when the focused number is no longer among the scene's zones.
std::optional<ReachableZone> KeyboardAccess::Focused() const {
  if (!focused_) return std::nullopt;
  for (const ReachableZone& zone : Zones())
    if (zone.number == *focused_) return zone;
  return std::nullopt;
}

// `index` must come from this same `zones`; without one the focus stays where it is. Observers get
// a pointer into the caller's vector, good only during the call.
void KeyboardAccess::MoveFocus(std::optional<std::size_t> index, const std::vector<ReachableZone>& zones) {
  if (!index) return;
  const ReachableZone& zone = zones[*index];
  focused_ = zone.number;
  const RunState& state = player_.State();
  window_.ShowFocusRing(Rect{zone.area.left + state.originX, zone.area.top + state.originY,
                             zone.area.right + 1 + state.originX, zone.area.bottom + 1 + state.originY});
  TellFocus(&zone);
  window_.AccessibleSceneChanged();
}

void KeyboardAccess::Click(const ReachableZone& zone) {
  const RunState& state = player_.State();
  const int x = (zone.area.left + zone.area.right) / 2 + state.originX;
  const int y = (zone.area.top + zone.area.bottom) / 2 + state.originY;
  // As the window system delivers a click there; each part is one event.
  const std::function<void()> parts[] = {[&] { player_.MouseMoved(x, y); },
                                         [&] { player_.MousePressed(MouseButton::Left); }, [&] { player_.Clicked(); },
                                         [&] { player_.MouseReleased(MouseButton::Left); }};
  // Any part may run actions that end the run, so the modal result is tested before each one and
  // the rest are dropped.
  for (const auto& part : parts) {
    if (player_.ModalResult() != kModalNone) break;
    part();
  }
  FollowScene();
}

namespace {

// The zone Tab (or Shift+Tab) moves the focus to: from the first (or the last)
// when none has it, around the ring otherwise.
std::size_t TabTarget(bool hasFocus, bool shift, std::size_t at, std::size_t count) {
  // Adding `count` first keeps the unsigned subtraction from wrapping: with 3 zones, Shift+Tab
  // from 0 gives (0 + 3 - 1) % 3 = 2. `count` must not be 0, which Navigate rules out beforehand.
  if (!hasFocus) return shift ? count - 1 : 0;
  return shift ? (at + count - 1) % count : (at + 1) % count;
}

Direction DirectionOf(int arrowKey) {
  if (arrowKey == kLeft) return Direction::Left;
  if (arrowKey == kRight) return Direction::Right;
  if (arrowKey == kUp) return Direction::Up;
  return Direction::Down;
}

}  // namespace

bool KeyboardAccess::Navigate(int virtualKey, bool shift) {
  // Comes before the `navigation_` test so that scene observers hear of a change even when the
  // keys are not taken.
  FollowScene();
  if (!navigation_) return false;
  const std::vector<ReachableZone> zones = Zones();
  if (zones.empty()) return false;
  const auto current = std::find_if(zones.begin(), zones.end(),
                                    [this](const ReachableZone& zone) { return focused_ && zone.number == *focused_; });
  const bool hasFocus = current != zones.end();
  if (!hasFocus) focused_.reset();
  // Equals zones.size() when nothing has the focus, so it may index `zones` only after `hasFocus`
  // is checked.
  const std::size_t at = static_cast<std::size_t>(current - zones.begin());
  switch (virtualKey) {
    case kTab: {
      MoveFocus(TabTarget(hasFocus, shift, at, zones.size()), zones);
      return true;
    }
    case kLeft:
    case kRight:
    case kUp:
    case kDown: {
      if (!hasFocus) return false;
      // With no zone that way the focus stays put, yet the key still counts as taken.
      MoveFocus(NearestZone(zones, at, DirectionOf(virtualKey)), zones);
      return true;
    }
    case kEnter:
    case kSpace:
      if (!hasFocus) return false;
      // `zones` is a local copy, so the zone outlives whatever the click does to the scene and its
      // drawings.
      Click(zones[at]);
      return true;
    case kEscape:
      if (!hasFocus) return false;
      focused_.reset();
      window_.ShowFocusRing(Rect{});
      TellFocus(nullptr);
      window_.AccessibleSceneChanged();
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
  // No character equals -1, so it stands for nothing to swallow. A taken Tab stores 9, and the
  // character 9 that follows is dropped instead of moving the focus a second time.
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
  // Catches a scene change during which nothing was drawn, which NoteDrawing would not have seen;
  // the handlers below do the same.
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
