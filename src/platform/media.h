#pragma once
// The four media devices of the run window: sound, MIDI, video and CD audio.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace selvarune {

class RunWindow;

enum class MediaDeviceId { Wav, Mid, Avi, Cd };
enum class MediaMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };
enum class MediaOutcome { Completed, Superseded, Aborted, Failed };
// The buttons of a device's control bar, left to right.
enum class MediaButton { Play, Pause, Stop, Previous, Next, Step, Back, Record, Eject };
constexpr int kMediaButtonCount = 9;

// Thrown by a device operation that fails; carries the device's error number and text.
class MediaError : public std::exception {
 public:
  MediaError(std::uint32_t number, std::string text) : number_(number), text_(std::move(text)) {}
  std::uint32_t Number() const noexcept { return number_; }
  const std::string& Text() const noexcept { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }
  // What its box says: "Code erreur: NUMBER", then the text (windows-1252).
  std::string BoxText() const { return "Code erreur: " + std::to_string(number_) + "\r\n" + text_; }

 private:
  std::uint32_t number_;
  std::string text_;
};

// Where a device's play stands: in track `track` (1 but for CD audio), so many
// milliseconds from that track's start, the track lasting `trackLength`.
struct PlayPlace {
  int track = 1;
  std::uint64_t milliseconds = 0;
  std::uint64_t trackLength = 0;
};

class MediaDevice {
 public:
  virtual ~MediaDevice() = default;
  virtual void Open(const std::string& file) = 0;  // closes first; not for CD audio, which ignores the name
  virtual void Close() = 0;
  virtual void Play(bool wait, bool report) = 0;
  // With report, the Stop itself reports its completion once done (after the
  // stopped play's own report, if that play had one).
  virtual void Stop(bool report) = 0;
  virtual void Rewind() = 0;
  virtual void NextTrack() = 0;
  // From the first track, on to `track` (1-based) one NextTrack at a time.
  // Devices that know their tracks refuse a track past the last one at once,
  // naming it, and stop the play.
  virtual void SkipToTrack(int track) {
    for (int i = 1; i < track; ++i) NextTrack();
  }
  virtual MediaMode Mode() const = 0;
  // Where the medium's play is, or would go on from; none without a medium
  // (and for devices that cannot tell).
  virtual std::optional<PlayPlace> Place() const { return std::nullopt; }
  // What a blocking play does while it holds the run, where the device can:
  // `watch` is called as the wait begins and answers the milliseconds until it
  // wants to be called again, none for never. Null: nothing.
  virtual void SetBlockingWatch(std::function<std::optional<std::uint64_t>()> watch) { (void)watch; }
  virtual void ShowVideo(int x, int y) = 0;  // top-left corner in the run window
  virtual std::uint32_t ErrorNumber() const = 0;
  virtual std::string ErrorText() const = 0;
  virtual void SetControlBar(const Rect& bounds, bool visible) = 0;
  // The run window that shows the device's pictures and control bar while a
  // run shows one; null when none.
  virtual void SetRunWindow(RunWindow* window) { (void)window; }
  // Whether a control bar's button can do something now, and doing it (a play
  // started there reports its end like any play). Throws MediaError.
  virtual bool CanDo(MediaButton button) const {
    (void)button;
    return false;
  }
  virtual void Do(MediaButton button) { (void)button; }
};

class MediaDevices {
 public:
  using EndReport = std::function<void(MediaDeviceId, MediaOutcome)>;
  virtual ~MediaDevices() = default;
  virtual MediaDevice& Device(MediaDeviceId id) = 0;
  // End reports arrive on the UI thread as ordinary events.
  virtual void SetEndReport(EndReport report) = 0;
  // Every device's run window (MediaDevice::SetRunWindow).
  virtual void SetRunWindow(RunWindow* window) {
    for (const MediaDeviceId id : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi, MediaDeviceId::Cd})
      Device(id).SetRunWindow(window);
  }
  // Whether the devices exist yet. A set that makes them at their first need
  // says false until then: nothing was opened, so nothing needs stopping.
  virtual bool Made() const { return true; }
};

}  // namespace selvarune
