#pragma once
// Keyboard access to a scene's hot zones. Stands between the run window and
// the player: Tab and Shift+Tab move a focus ring through the zones that answer
// a left click, in reading order; the arrow keys move to the nearest zone that
// way; Enter or Space gives the focused zone what a left click at its middle
// gives (the move there, press, click and release); Escape clears the focus.
// While no zone has the focus, every key but Tab reaches the arbo as before;
// while one has it, Tab, the arrows, Enter, Space and Escape are the
// navigation's. Alt and Ctrl combinations always reach the arbo.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "model/access_names.h"
#include "platform/accessible_scene.h"
#include "platform/run_events.h"
#include "platform/run_window.h"
#include "player/player.h"
#include "player/reachable_zones.h"

namespace selvarune {

class KeyboardAccess : public RunEvents, public AccessibleSceneSource {
 public:
  // Sets the player's drawing observer (the texts and pictures that name zones).
  // Without `navigation` (self-voicing alone), every key reaches the arbo and
  // only screen readers move the focus.
  KeyboardAccess(Player& player, RunWindow& window, AccessNames names, bool navigation = true);
  ~KeyboardAccess() override;
  KeyboardAccess(const KeyboardAccess&) = delete;
  KeyboardAccess& operator=(const KeyboardAccess&) = delete;

  // Told each change of focus: the zone, or null when the focus is cleared.
  void AddFocusObserver(std::function<void(const ReachableZone*)> observer) {
    focusObservers_.push_back(std::move(observer));
  }
  // Told when a scene becomes current (its description, windows-1252, may be empty).
  void AddSceneObserver(std::function<void(const Scene&, const std::string&)> observer) {
    sceneObservers_.push_back(std::move(observer));
  }
  // Told what the player draws, as it draws it.
  void AddDrawingObserver(std::function<void(const Drawing&)> observer) {
    drawingObservers_.push_back(std::move(observer));
  }

  // The current scene's zones as the keyboard reaches them, for screen readers.
  std::vector<ReachableZone> Zones() const;
  std::optional<ReachableZone> Focused() const;
  // AccessibleSceneSource: the scene for screen readers, and their actions.
  AccessibleScene CurrentScene() const override;
  void ActivateZone(int number) override;
  void FocusZone(int number) override;

  // RunEvents: the navigation takes its keys, everything else goes on to the player.
  void Activated() override;
  void Closed() override;
  void MouseMoved(int x, int y) override;
  void MousePressed(MouseButton button) override;
  void MouseReleased(MouseButton button) override;
  void Clicked() override;
  void DoubleClicked() override;
  void CharacterTyped(unsigned char character) override;
  void KeyPressed(int virtualKey, KeyShifts shifts) override;
  void TimerTicked() override;
  void MediaReported(MediaDeviceId device, MediaOutcome outcome) override;
  void ControlBarPressed(MediaDeviceId device, MediaButton button) override {
    player_.ControlBarPressed(device, button);
  }
  int ModalResult() const override { return player_.ModalResult(); }
  const Bitmap& Picture() const override { return player_.Picture(); }

 private:
  // Whether the key was the navigation's (its character, if any, is then taken too).
  bool Navigate(int virtualKey, bool shift);
  void MoveFocus(std::optional<std::size_t> index, const std::vector<ReachableZone>& zones);
  void Click(const ReachableZone& zone);
  void NoteDrawing(const Drawing& drawing);
  // Clears the focus when the scene changed under it; tells the new scene.
  void FollowScene();

  Player& player_;
  RunWindow& window_;
  AccessNames names_;
  const Scene* scene_ = nullptr;
  bool sceneDrawnSinceEntered_ = false;
  std::map<const Scene*, std::vector<Drawing>> drawn_;  // kept per scene: a Return does not redraw
  std::optional<int> focused_;                          // the focused zone's surface number
  int takenCharacter_ = -1;  // the character of the key just taken, which the window types next
  bool navigation_;
  std::vector<std::function<void(const ReachableZone*)>> focusObservers_;
  std::vector<std::function<void(const Scene&, const std::string&)>> sceneObservers_;
  std::vector<std::function<void(const Drawing&)>> drawingObservers_;
  void TellFocus(const ReachableZone* zone) const {
    for (const auto& observer : focusObservers_) observer(zone);
  }
};

}  // namespace selvarune
