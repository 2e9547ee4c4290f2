#pragma once
// How a device's play is carried out: streamed to its voice of the audio output
// by a decoder thread, or on the virtual clock in the headless mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/media/audio_source.h"

namespace selvarune {

class AudioVoice;
class Clock;
class UiQueue;
class VirtualTimeline;

class PlayEngine {
 public:
  virtual ~PlayEngine() = default;
  // Plays `source` from `frame`. Once the play has reached the end of the medium
  // (or failed reading it), `finished(failed)` runs on the UI thread, unless Halt
  // or WaitUntilEnded came first. Throws MediaError when the play cannot start.
  virtual void Start(AudioSource& source, std::uint64_t frame, std::function<void(bool failed)> finished) = 0;
  // Stops the play and returns the frame reached.
  virtual std::uint64_t Halt() = 0;
  // Holds the calling thread until the play has ended; true when it failed.
  virtual bool WaitUntilEnded() = 0;
  // What a blocking play's wait does meanwhile, on the waiting thread: called
  // as the wait begins, it answers the milliseconds until it wants to be called
  // again, none for never.
  using Meanwhile = std::function<std::optional<std::uint64_t>()>;
  // WaitUntilEnded, calling `meanwhile` as it asks while the play lasts. By
  // default it is not called.
  virtual bool WaitWatching(const Meanwhile& meanwhile) {
    (void)meanwhile;
    return WaitUntilEnded();
  }
  // The frame playing now.
  virtual std::uint64_t Position() const = 0;
};

// How long `frames` take to play at `rate`, in milliseconds, rounded up: an
// end is never told before the last frame has played.
constexpr std::uint64_t PlayMilliseconds(std::uint64_t frames, std::uint64_t rate) {
  return (frames * 1000 + rate - 1) / rate;
}

// `voice` is asked for at the first play.
std::unique_ptr<PlayEngine> MakeStreamingEngine(std::function<AudioVoice&()> voice, UiQueue& queue);
// Plays take their length on the virtual clock: ends fall due on the timeline.
std::unique_ptr<PlayEngine> MakeVirtualEngine(VirtualTimeline& timeline, Clock& clock, int sampleRate);

}  // namespace selvarune
