// An output that makes no sound and plays on a given clock (real or virtual).
#include <algorithm>

#include "platform/clock.h"
#include "platform/media/audio_output.h"

namespace selvarune {
namespace {

// Stands in for a sound device by working out from a clock how much would have been heard. The
// samples are dropped and only their number is kept; the first Write after creation or Clear
// starts the time, and SetPaused gathers the time to leave out. PlayedFrames derives the position
// from these on each call, with no thread or callback, so it moves only as the clock does. The
// output hands its clock and format to each voice, and the clock must outlive them both.
class SilentVoice : public AudioVoice {
 public:
  SilentVoice(const Clock& clock, AudioFormat format) : clock_(clock), format_(format) {}

  std::size_t Write(const float* frames, std::size_t count) override {
    (void)frames;
    if (!started_) {
      started_ = true;
      startedAt_ = clock_.Milliseconds();
    }
    written_ += count;
    return count;
  }
  // A constant second's worth of frames: Write takes whatever it is given, so there is no fill to
  // subtract.
  std::size_t Writable() const override { return static_cast<std::size_t>(format_.sampleRate); }
  std::size_t Queued() const override { return static_cast<std::size_t>(written_ - PlayedFrames()); }
  std::uint64_t PlayedFrames() const override {
    if (!started_) return 0;
    const std::uint64_t until = paused_ ? pausedAt_ : clock_.Milliseconds();
    const std::uint64_t elapsed = until - startedAt_ - pausedFor_;
    // Started at 1000 ms and paused from 1500 to 1800, a voice has played 700 ms by 2000, or 30870
    // frames at 44100 Hz. The cap at `written_` keeps Queued from going below zero.
    return std::min(written_, elapsed * static_cast<std::uint64_t>(format_.sampleRate) / 1000);
  }
  void SetPaused(bool paused) override {
    // A repeated pause would otherwise move `pausedAt_` forward, and a repeated resume would count
    // the same pause twice.
    if (paused == paused_) return;
    if (paused)
      pausedAt_ = clock_.Milliseconds();
    else
      pausedFor_ += clock_.Milliseconds() - pausedAt_;
    paused_ = paused;
  }
  void Clear() override {
    started_ = false;
    written_ = 0;
    pausedFor_ = 0;
    if (paused_) pausedAt_ = clock_.Milliseconds();
  }

 private:
  const Clock& clock_;
  AudioFormat format_;
  bool started_ = false;
  bool paused_ = false;
  std::uint64_t startedAt_ = 0;
  std::uint64_t pausedAt_ = 0;
  std::uint64_t pausedFor_ = 0;
  std::uint64_t written_ = 0;
};

class SilentAudioOutput : public AudioOutput {
 public:
  SilentAudioOutput(const Clock& clock, AudioFormat format) : clock_(clock), format_(format) {}
  AudioFormat Format() const override { return format_; }
  bool Silent() const override { return true; }
  std::unique_ptr<AudioVoice> MakeVoice() override { return std::make_unique<SilentVoice>(clock_, format_); }

 private:
  const Clock& clock_;
  AudioFormat format_;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSilentAudioOutput(const Clock& clock, AudioFormat format) {
  return std::make_unique<SilentAudioOutput>(clock, format);
}

}  // namespace selvarune
