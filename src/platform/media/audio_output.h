#pragma once
// The process's one audio output and its voices. Every media device that makes
// sound owns one voice; the output mixes all voices in its audio callback.
// Samples are interleaved 32-bit floats in the output's format (stereo at the
// rate the output opened with): producers resample to it before writing.
//
// A voice is a single-producer ring: one thread at a time writes into it (the
// device's decoder thread), the output's callback reads from it without
// locking, blocking or allocating. The voice's clock, PlayedFrames(), counts
// the frames the output has taken from it: what a device times its pictures
// and its end by.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace selvarune {

class Clock;

struct AudioFormat {
  int sampleRate = 44100;  // frames per second
  int channels = 2;        // interleaved
};

class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Producer side. Copies as many of `count` frames as fit and returns how many
  // it took (0 when the ring is full: wait a little and write again).
  virtual std::size_t Write(const float* frames, std::size_t count) = 0;
  // Frames Write would take now.
  virtual std::size_t Writable() const = 0;

  // Frames written and not yet taken by the output.
  virtual std::size_t Queued() const = 0;
  // Frames the output has taken since the voice was made or last cleared.
  virtual std::uint64_t PlayedFrames() const = 0;

  // A paused voice keeps what it has queued and its clock stands still.
  virtual void SetPaused(bool paused) = 0;
  // Drops what is queued and sets the clock back to 0. Only while no thread writes.
  virtual void Clear() = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual AudioFormat Format() const = 0;
  // True when nothing is heard: SDL's dummy driver, or the headless output. Voices
  // still play on the clock, so plays end on time.
  virtual bool Silent() const = 0;
  // A new voice, silent until written to. Throws MediaError when no more can be mixed.
  virtual std::unique_ptr<AudioVoice> MakeVoice() = 0;
};

// The output on SDL2: the system's default device, or SDL's dummy driver when
// no device opens (a machine without sound). Throws MediaError
// (kErrorNoAudioOutput) when even that fails. One per process. A driver that
// plays nothing takes the sound as `clock` runs (it would take it a little
// early by its rounded waits); a sound card's own clock is what is heard.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput(const Clock& clock);

// An output that plays on `clock` and makes no sound: a voice's clock runs
// from its first write at real or virtual time, never past what was written.
std::unique_ptr<AudioOutput> MakeSilentAudioOutput(const Clock& clock, AudioFormat format = {});

}  // namespace selvarune
