// A run's start (Activated) and stop (Closed).
#include <cstdint>
#include <new>
#include <string>

#include "platform/application.h"
#include "platform/cursors.h"
#include "platform/display_facts.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/media.h"
#include "platform/message_boxes.h"
#include "platform/run_window.h"
#include "platform/windows1252_literal.h"
#include "player/player.h"
#include "player/run_start.h"

namespace selvarune {

// Clears the previous run's results, then does the start as one event: RunEvent catches what is
// thrown inside, so a refused start shows its box and returns normally with startProblem_ set. The
// order inside matters: the scene is settled before it is announced, and the window and picture
// exist before the Init list can draw.
void Player::Activated() {
  running_ = true;
  modalResult_ = kModalNone;
  endReturnCode_.reset();
  startProblem_.clear();
  RunEvent([this] {
    // A run nobody could see could not be stopped either.
    startProblem_ = EmptyAreaProblem(arbo_.width, arbo_.height);
    if (!startProblem_.empty()) {
      window_.RequestClose();
      throw ArboError(startProblem_);
    }
    titleBeforeRun_ = platform_.application.Title();
    platform_.application.SetTitle(arbo_.title);
    for (const auto& variable : arbo_.variables) variable->currentValue = variable->initialValue;
    window_.Surface().Fill(window_.Surface().Bounds(), kBlack);
    state_.mouseX = state_.mouseY = -1;
    state_.currentScene = nextStartScene_ != nullptr ? nextStartScene_ : arbo_.startScene;
    // Used up here, so the run after this one begins at the start scene again.
    nextStartScene_ = nullptr;
    // May replace the current scene by an ERR_RES one, so it runs before the observer is told
    // which scene was entered.
    CheckColourDepth();
    if (sceneObserver_ && state_.currentScene != nullptr) sceneObserver_(*state_.currentScene);
    // Must precede MakePicture, whose size is computed from the origin set here.
    PlaceWindow();
    MakePicture();
    MarkPictureChanged();
    FlushWindow();
    for (MediaDeviceId device : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi})
      MediaStateOf(device).openFile = ShortString();
    state_.callStack.clear();
    state_.tickCount = 0;
    if (state_.currentScene != nullptr) RunList(state_.currentScene->init);
    window_.StartTimer(1000);
  });
}

void Player::CheckColourDepth() {
  const int bits = platform_.display.BitsPerPixel();
  if (DisplayIsRichEnough(arbo_.flags, bits)) return;
  // The scene found takes the place of the start scene and no warning is shown; the box is only
  // for an arbo without such a scene.
  if (Scene* scene = arbo_.FindScene(PoorDisplaySceneName(platform_.display.Planes(), bits))) {
    state_.currentScene = scene;
    return;
  }
  const BoxAnswer answer = platform_.messageBoxes.Show(ColourWarningText(arbo_.flags), platform_.application.Title(),
                                                       BoxButtons::AbortIgnore, BoxIcon::Warning);
  if (answer == BoxAnswer::Abort) window_.RequestClose();
}

// The run's lasting picture, within its memory budget; without it the run
// cannot start.
void Player::MakePicture() {
  // The picture includes the margin left of and above the arbo: 800 wide on a full screen of 1024
  // has origin 112 and a picture 912 wide.
  const int width = state_.originX + arbo_.width;
  const int height = state_.originY + arbo_.height;
  const std::size_t bytes = PixelBytes(width, height);
  // Tested before Resize, so a picture over the budget is never allocated; one within it can still
  // fail with bad_alloc, and both end in the same refusal.
  bool made = bytes <= kMaxPictureBytes;
  if (made) {
    try {
      state_.picture.Resize(width, height, kBlack);
    } catch (const std::bad_alloc&) {
      made = false;
    }
  }
  if (made) return;
  // The size is rounded up to whole megabytes, so one byte over the budget of 1024 reads as 1025,
  // not as a size that would fit.
  startProblem_ =
      WithArguments(SELVARUNE_TEXT("Player",
                                   "Mémoire insuffisante pour l'image de l'arbo (%1 × %2 pixels, "
                                   "%3 Mo ; au plus %4 Mo) : l'arbo ne peut pas être lancé"),
                    {std::to_string(width), std::to_string(height), std::to_string((bytes + (1 << 20) - 1) >> 20),
                     std::to_string(kMaxPictureBytes >> 20)});
  window_.RequestClose();
  // Leaves the rest of Activated undone: no Init list runs and the timer is not started.
  throw ArboError(startProblem_);
}

void Player::PlaceWindow() {
  const RunGeometry geometry =
      ComputeRunGeometry(arbo_.flags, arbo_.width, arbo_.height, platform_.display.ScreenWidth(),
                         platform_.display.ScreenHeight(), platform_.display.CaptionHeight());
  window_.SetFrame(geometry.fullScreen, geometry.outer);
  windowOuter_ = geometry.fullScreen ? Rect{} : geometry.outer;
  window_.Surface().Resize(geometry.clientWidth, geometry.clientHeight, kBlack);
  state_.originX = geometry.originX;
  state_.originY = geometry.originY;
}

// Undoes the run inside RunEvent, but gives the title back after it, so an error in the clean-up
// does not keep the arbo's title in place.
void Player::Closed() {
  RunEvent([this] {
    SelectCursor(0);
    window_.StopTimer();
    StopMediaDevices();
    window_.HideMemo();
    // Not a Return: the scenes given back here are not announced.
    auto observer = std::move(sceneObserver_);
    // A moved-from std::function has no specified content; the assignment makes it surely empty,
    // which is what EnterScene tests.
    sceneObserver_ = nullptr;
    while (!state_.callStack.empty()) PopCallFrame();
    sceneObserver_ = std::move(observer);
  });
  // The boxes shown after the run are the program's own again.
  if (titleBeforeRun_) platform_.application.SetTitle(*titleBeforeRun_);
  // Emptied so that a close after a start refused before the title was taken leaves the title
  // alone.
  titleBeforeRun_.reset();
  running_ = false;
}

void Player::StopMediaDevices() {
  for (MediaDeviceId id : {MediaDeviceId::Mid, MediaDeviceId::Wav, MediaDeviceId::Avi, MediaDeviceId::Cd}) {
    // Done before the Made test, so the flags are cleared even when there is no device to close.
    if (id != MediaDeviceId::Cd) MediaStateOf(id).reportsOn = false;
    if (!platform_.media.Made()) continue;
    MediaDevice& device = platform_.media.Device(id);
    try {
      device.Close();
    } catch (const MediaError&) {
      // A device that cannot even close has nothing left to stop.
    }
    // Reached after a failed Close too, so one device's error stops neither this call nor the
    // devices after it.
    device.SetControlBar(MediaStateOf(id).controlBar, false);
  }
}

}  // namespace selvarune
