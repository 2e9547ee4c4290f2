// The WAV, MID, ANIM and CD actions on the window's four media devices, and
// the restart of looping plays when a device reports an end.
#include <string>

#include "model/entry_kinds.h"
#include "platform/application.h"
#include "platform/media.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/windows1252.h"
#include "player/player.h"

namespace selvarune {
namespace {

// PlayMedia is called for WAV, MID and ANIM, so what is left for the last line is ANIM.
MediaDeviceId DeviceOf(ActionKind kind) noexcept {
  if (kind == ActionKind::WAV) return MediaDeviceId::Wav;
  if (kind == ActionKind::MID) return MediaDeviceId::Mid;
  return MediaDeviceId::Avi;
}

}  // namespace

// PlayMedia, PlayCD and MediaEnded catch device errors and show them here, so a failing device
// does not abandon the rest of the action list as an error reaching RunEvent would.
void Player::ShowMediaError(const MediaError& error) {
  platform_.messageBoxes.Show(error.BoxText(), platform_.application.Title(), BoxButtons::Ok, BoxIcon::None);
}

void Player::PlayMedia(const ActionEntry& entry) {
  const MediaDeviceId id = DeviceOf(entry.kind);
  MediaDevice& device = platform_.media.Device(id);
  MediaDeviceState& state = MediaStateOf(id);
  try {
    if (entry.text.Empty()) {
      if (device.Mode() == MediaMode::Playing) {
        state.reportsOn = false;
        device.Stop(false);
      }
      return;
    }
    state.reportsOn = false;
    bool report = false;
    if (entry.text != state.openFile) {
      state.openFile = entry.text;
      const auto path = platform_.paths.Resolve(entry.text);
      // A name not found is shown as written: in the file system's form, as found names are.
      device.Open(path ? *path : Windows1252ToUtf8(entry.text.Str()));
      if (id == MediaDeviceId::Avi) device.ShowVideo(state_.originX + entry.number2, state_.originY + entry.number3);
      report = true;
    } else {
      if (device.Mode() == MediaMode::Stopped) device.Rewind();
      if (id == MediaDeviceId::Avi) device.ShowVideo(state_.originX + entry.number2, state_.originY + entry.number3);
    }
    const PlayFlags flags = PlayFlags::Of(entry.number1);
    device.Play(flags.blocking, report);
    if (!PlayFlags::OnlyWaits(entry.number1)) {
      state.reportsOn = true;
      state.looping = flags.looping;
    }
  } catch (const MediaError& error) {
    ShowMediaError(error);
  }
}

void Player::PlayCD(const ActionEntry& entry) {
  MediaDevice& device = platform_.media.Device(MediaDeviceId::Cd);
  MediaDeviceState& state = MediaStateOf(MediaDeviceId::Cd);
  try {
    if (entry.number1 <= 0) {
      // A CD action that left reports on has the Stop report its own completion.
      if (device.Mode() == MediaMode::Playing) device.Stop(state.reportsOn);
      return;
    }
    state.reportsOn = false;
    device.Open(std::string());
    device.Rewind();
    device.Play(false, true);
    device.SkipToTrack(entry.number1);
    state.reportsOn = entry.number2 > 0;
  } catch (const MediaError& error) {
    ShowMediaError(error);
  }
}

// Restarts a looping play after a completed one. Other outcomes, and ends that arrive while
// reports are off, are dropped.
void Player::MediaEnded(MediaDeviceId id, MediaOutcome outcome) {
  MediaDeviceState& state = MediaStateOf(id);
  if (outcome != MediaOutcome::Completed || !state.reportsOn) return;
  MediaDevice& device = platform_.media.Device(id);
  try {
    const MediaMode mode = device.Mode();
    // A device in another mode, such as one already playing again, is left alone.
    if (state.looping && (mode == MediaMode::Stopped || mode == MediaMode::Paused || mode == MediaMode::Open))
      device.Play(false, true);
  } catch (const MediaError& error) {
    ShowMediaError(error);
  }
}

}  // namespace selvarune
