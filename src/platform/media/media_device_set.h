#pragma once
// The run window's four media devices on the real decoders: WavPlayer,
// MidPlayer and CDPlayer play sound, AviPlayer shows video with its sound.
// The window mode plays on the process's audio output; the headless mode
// plays silently on the virtual clock and writes the transcript.

#include <array>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/media.h"
#include "platform/media/audio_output.h"
#include "platform/media/end_reports.h"
#include "platform/media/media_transcript.h"

namespace selvarune {

class Clock;
class UiQueue;
class VirtualClock;
class VirtualTimeline;

// What every device of the set is made with.
struct MediaContext {
  UiQueue& queue;  // to the UI thread
  Clock& clock;
  const MediaTranscript& transcript;
  EndReports& reports;
  // The output, opened at the first need (throws MediaError when none can be).
  std::function<AudioOutput&()> output;
  VirtualTimeline* timeline = nullptr;  // the headless mode's; null in the window
};

class MediaDeviceSet : public MediaDevices {
 public:
  MediaDeviceSet(std::unique_ptr<UiQueue> queue, Clock& clock, MediaTranscript transcript,
                 std::function<std::unique_ptr<AudioOutput>()> openOutput, VirtualTimeline* timeline);
  ~MediaDeviceSet() override;

  MediaDevice& Device(MediaDeviceId id) override { return *devices_[static_cast<std::size_t>(id)]; }
  void SetEndReport(EndReport report) override { reports_.SetReceiver(std::move(report)); }

 private:
  AudioOutput& Output();
  AudioVoice& Voice(MediaDeviceId id);

  std::function<std::unique_ptr<AudioOutput>()> openOutput_;
  std::unique_ptr<AudioOutput> output_;  // outlives the voices, which outlive the devices
  std::array<std::unique_ptr<AudioVoice>, 4> voices_;
  std::unique_ptr<UiQueue> queue_;
  MediaTranscript transcript_;
  EndReports reports_;
  MediaContext context_;
  std::array<std::unique_ptr<MediaDevice>, 4> devices_;
};

// The window mode: `queue` reaches the UI thread (QtUiQueue).
std::unique_ptr<MediaDevices> MakeWindowMediaDevices(std::unique_ptr<UiQueue> queue, Clock& clock);
// The headless mode: silent, on `clock` and `timeline`, telling `transcript`.
std::unique_ptr<MediaDevices> MakeHeadlessMediaDevices(VirtualTimeline& timeline, VirtualClock& clock,
                                                       std::ostream& transcript);

}  // namespace selvarune
