#include "player/player.h"
#include "platform/interface_texts.h"

#include <exception>
#include <new>
#include <string>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/message_boxes.h"
#include "platform/run_window.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

Player::Player(Arbo& arbo, const Platform& platform, RunWindow& window)
    : arbo_(arbo), platform_(platform), window_(window) {
  // The control bars' places in the window's layout.
  MediaStateOf(MediaDeviceId::Wav).controlBar = {0, 0, 253, 30};
  MediaStateOf(MediaDeviceId::Mid).controlBar = {0, 32, 253, 62};
  MediaStateOf(MediaDeviceId::Avi).controlBar = {0, 64, 253, 94};
  MediaStateOf(MediaDeviceId::Cd).controlBar = {1, 97, 254, 127};
}

// Every event's work runs here: an error abandons the rest of it and is shown at
// this boundary; the window then shows what the work left in `picture`.
void Player::RunEvent(const std::function<void()>& work) {
  ++eventDepth_;
  try {
    work();
  } catch (const ArboError& error) {
    ShowEventError(error.Text());
  } catch (const MediaError& error) {
    ShowEventError(error.Text());
  } catch (const std::bad_alloc&) {
    // Outside any action (they say which one themselves, see RunEntry).
    ShowEventError(SELVARUNE_TEXT("Player", "Mémoire insuffisante pendant le traitement de l'événement"));
  } catch (const std::exception& error) {
    ShowEventError(error.what());
  }
  --eventDepth_;
  FlushWindow();
}

void Player::ShowEventError(std::string_view text) { platform_.messageBoxes.ShowError(text); }

void Player::ShowInformation(std::string_view text) {
  platform_.messageBoxes.Show(text, platform_.application.Title(), BoxButtons::Ok, BoxIcon::Information);
}

void Player::FlushWindow() {
  if (!pictureChanged_) return;
  pictureChanged_ = false;
  Bitmap& surface = window_.Surface();
  surface.Copy(state_.picture, state_.picture.Bounds(), 0, 0);
  window_.PresentNow(surface.Bounds().Intersect(state_.picture.Bounds()));
}

void Player::EnterScene(Scene* scene) {
  const bool other = scene != state_.currentScene;
  state_.currentScene = scene;
  if (other && scene != nullptr && sceneObserver_) sceneObserver_(*scene);
}

void Player::SelectCursor(int number) { cursorTable_.SelectCursor(number, platform_.cursors); }

MediaDeviceState& Player::MediaStateOf(MediaDeviceId device) noexcept {
  return media_[static_cast<std::size_t>(device)];
}

const MediaDeviceState& Player::MediaState(MediaDeviceId device) const noexcept {
  return media_[static_cast<std::size_t>(device)];
}

}  // namespace selvarune
