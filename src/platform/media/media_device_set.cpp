/*
 * Builds the four media devices and the resources they share: the UI queue, the transcript, the
 * end reports and one audio output. The output and each device's voice are made on first request
 * and then kept. A timeline decides between virtual engines and streaming ones, and the two
 * factory functions at the end choose that together with the matching queue and output.
 */
#include "platform/media/media_device_set.h"

#include <cstdlib>

#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/audio_device.h"
#include "platform/media/avi_player.h"
#include "platform/media/cd_audio.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_errors.h"
#include "platform/media/midi_source.h"
#include "platform/media/play_engine.h"
#include "platform/media/timeline_queue.h"
#include "platform/media/ui_queue.h"

namespace selvarune {
namespace {

// Goes to both the virtual engines and the silent output, so that they count frames at the same
// rate.
constexpr int kHeadlessRate = 44100;

}  // namespace

// The initializers use `*queue_`, since the parameter `queue` is empty once moved. The callbacks
// stored here and below capture `this`, so the set must stay at one address while they are in use.
MediaDeviceSet::MediaDeviceSet(std::unique_ptr<UiQueue> queue, Clock& clock, MediaTranscript transcript,
                               std::function<std::unique_ptr<AudioOutput>()> openOutput, VirtualTimeline* timeline)
    : openOutput_(std::move(openOutput)),
      queue_(std::move(queue)),
      transcript_(transcript),
      reports_(*queue_, transcript_),
      context_{*queue_, clock, transcript_, reports_, [this]() -> AudioOutput& { return Output(); }, timeline} {
  const auto engine = [this](MediaDeviceId id) -> std::unique_ptr<PlayEngine> {
    if (context_.timeline != nullptr) return MakeVirtualEngine(*context_.timeline, context_.clock, kHeadlessRate);
    // The engine gets a way to fetch its voice, not the voice itself, so building the set does not
    // open the audio output.
    return MakeStreamingEngine([this, id]() -> AudioVoice& { return Voice(id); }, *queue_);
  };

  // The sound and music devices open a file by what it holds, as the system
  // of the time did: music named like a sound plays as music, and the other
  // way round; the device asked reports its end. Each keeps its own synthesizer.
  const auto byContent = [this] {
    // `mutable` lets the opener keep its synthesizer from one file to the next. The soundfont is
    // looked up again at each MIDI open, but only the first success loads it: a later change of
    // candidate does not replace the synthesizer.
    return [this, synth = std::shared_ptr<MidiSynth>()](const std::string& file,
                                                        std::string&) mutable -> std::unique_ptr<AudioSource> {
      if (!HoldsMidi(file)) return OpenSoundFile(file, Output().Format());
      const auto soundfont = FindGeneralMidiSoundfont(GeneralMidiSoundfontCandidates());
      if (!soundfont) throw NoSoundfont();
      if (synth == nullptr) synth = MakeMidiSynth(*soundfont, Output().Format());
      return OpenMidiFile(file, synth);
    };
  };
  auto cdOpener = [this](const std::string&, std::string& shown) {
    // Read at each opening of the CD, not once when the set is built.
    const char* setting = std::getenv("SELVARUNE_CD");
    return OpenCdAudio(setting != nullptr ? setting : "", Output().Format(), shown);
  };
  const auto make = [&](MediaDeviceId id, AudioDevice::Opener opener) {
    return std::make_unique<AudioDevice>(id, std::move(opener), engine(id), reports_, transcript_,
                                         [this] { return Output().Format().sampleRate; });
  };
  devices_[static_cast<std::size_t>(MediaDeviceId::Wav)] = make(MediaDeviceId::Wav, byContent());
  devices_[static_cast<std::size_t>(MediaDeviceId::Mid)] = make(MediaDeviceId::Mid, byContent());
  devices_[static_cast<std::size_t>(MediaDeviceId::Avi)] = MakeAviPlayer(context_, engine(MediaDeviceId::Avi));
  devices_[static_cast<std::size_t>(MediaDeviceId::Cd)] = make(MediaDeviceId::Cd, cdOpener);
}

MediaDeviceSet::~MediaDeviceSet() = default;

AudioOutput& MediaDeviceSet::Output() {
  // If opening throws, `output_` stays null and the next request tries again.
  if (output_ == nullptr) output_ = openOutput_();
  return *output_;
}

AudioVoice& MediaDeviceSet::Voice(MediaDeviceId id) {
  auto& voice = voices_[static_cast<std::size_t>(id)];
  if (voice == nullptr) voice = Output().MakeVoice();
  return *voice;
}

std::unique_ptr<MediaDevices> MakeWindowMediaDevices(std::unique_ptr<UiQueue> queue, Clock& clock) {
  // The null timeline selects streaming engines, which play through the SDL output.
  return std::make_unique<MediaDeviceSet>(
      std::move(queue), clock, MediaTranscript(), [&clock] { return OpenSdlAudioOutput(clock); }, nullptr);
}

std::unique_ptr<MediaDevices> MakeHeadlessMediaDevices(VirtualTimeline& timeline, VirtualClock& clock,
                                                       std::ostream& transcript) {
  // The callback below outlives this function, yet its reference capture stays valid because
  // `readClock` refers to the caller's clock, which must outlive the set.
  const Clock& readClock = clock;
  return std::make_unique<MediaDeviceSet>(
      std::make_unique<TimelineQueue>(timeline), clock, MediaTranscript(transcript, readClock),
      [&readClock] {
        return MakeSilentAudioOutput(readClock, AudioFormat{kHeadlessRate, 2});
      },
      &timeline);
}

}  // namespace selvarune
