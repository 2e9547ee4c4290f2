#pragma once
// Decoded FFmpeg audio (any sample format, channel layout and rate) turned into
// the output's interleaved float stereo, with libswresample.

#include <cstdint>
#include <vector>

#include "platform/media/audio_output.h"
#include "platform/media/conversion_pool.h"

struct AVFrame;
struct SwrContext;

namespace selvarune {

class AudioResampler {
 public:
  explicit AudioResampler(AudioFormat output);
  ~AudioResampler();
  AudioResampler(const AudioResampler&) = delete;
  AudioResampler& operator=(const AudioResampler&) = delete;

  // Each call appends at most this many frames, whatever the input's rate: a
  // second of sound at 1 Hz becomes 44,100 frames, handed out in pieces.
  static constexpr int kMostFrames = 16384;
  // Faster inputs are refused (Convert throws): the fastest studio rates are 384 kHz.
  static constexpr int kFastestInputRate = 768000;

  // Appends the converted frames of `frame` to `out`. Throws MediaError when the
  // frame's format cannot be converted.
  void Convert(const AVFrame& frame, std::vector<float>& out);
  // Appends what the resampler still holds at the end of a stream.
  void Flush(std::vector<float>& out);
  // Whether the last call filled its piece and more of that input is waiting:
  // Drain appends the next piece.
  bool Holding() const noexcept { return holding_; }
  void Drain(std::vector<float>& out);
  // Forgets what it holds (after a seek).
  void Reset();

 private:
  void Configure(const AVFrame& frame);
  // Back to the pool (or freed when its layout has no key).
  void Release() noexcept;
  // Converts into at most `room` more frames of `out`.
  void Append(std::vector<float>& out, int room, const std::uint8_t* const* input, int count);

  AudioFormat output_;
  SwrContext* swr_ = nullptr;
  ConversionKey key_;
  bool keepable_ = false;
  bool holding_ = false;
  bool flushed_ = false;
};

}  // namespace selvarune
