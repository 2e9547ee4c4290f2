#pragma once
// The media devices with captions: stands in front of the run's devices and,
// while a medium that has a captions file beside it plays, shows the cues due
// at its play place over the run window (RunWindow::ShowCaptions). It looks at
// the places after every operation and end report, and again when the next cue
// starts or ends, through the run's scheduler (the virtual timeline headless, a
// timer in the window), so what shows follows the devices' own clock.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/captions_file.h"
#include "platform/media.h"

namespace selvarune {

class Paths;
class RunWindow;

class CaptionedMedia : public MediaDevices {
 public:
  // Runs `work` once, `delay` milliseconds from now, on the run's thread.
  using Scheduler = std::function<void(std::uint64_t delay, std::function<void()> work)>;
  // `paths` finds the CD's captions (CDNN.vtt) as arbo names are found;
  // `problem` hears of a captions file that cannot be used (French, UTF-8).
  CaptionedMedia(MediaDevices& devices, const Paths& paths, Scheduler schedule,
                 std::function<void(const std::string&)> problem);
  ~CaptionedMedia() override;

  // Where the captions show; null: nowhere.
  void ShowOn(RunWindow* window);

  MediaDevice& Device(MediaDeviceId id) override;
  void SetEndReport(EndReport report) override;
  void SetRunWindow(RunWindow* window) override;
  bool Made() const override { return devices_.Made(); }

  // Shows what is due now on every device and asks to look again at the next change.
  void Refresh();

 private:
  class Captioned;

  // Reads the captions of a medium just opened on `id` (`file` as the device was given it).
  void Opened(MediaDeviceId id, const std::string& file);
  // The captions of the medium open on a device, or of the CD track playing; null for none.
  const Captions* CaptionsOf(MediaDeviceId id, int track);
  std::optional<Captions> Read(const std::optional<std::filesystem::path>& file);
  // Shows what is due now; the milliseconds until the next change, none when nothing plays with captions.
  std::optional<std::uint64_t> Look();

  MediaDevices& devices_;
  const Paths& paths_;
  Scheduler schedule_;
  std::function<void(const std::string&)> problem_;
  RunWindow* window_ = nullptr;                        // where the captions show
  RunWindow* barsWindow_ = nullptr;                    // the devices' run window, which shows their control bars
  std::array<std::unique_ptr<Captioned>, 4> wrapped_;  // made at the first need
  std::array<std::optional<Captions>, 3> opened_;      // those of the medium open on WAV, MID, ANIM
  std::map<int, std::optional<Captions>> cdTracks_;    // read at the track's first play since the disc opened
  std::vector<std::string> shown_;
  std::uint64_t look_ = 0;  // the latest look asked for: earlier ones do nothing
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace selvarune
