#pragma once
// Decoded FFmpeg audio (any sample format, channel layout and rate) turned into
// the output's interleaved float stereo, with libswresample.

#include <vector>

#include "platform/media/audio_output.h"

struct AVFrame;
struct SwrContext;

namespace selvarune {

class AudioResampler {
 public:
  explicit AudioResampler(AudioFormat output);
  ~AudioResampler();
  AudioResampler(const AudioResampler&) = delete;
  AudioResampler& operator=(const AudioResampler&) = delete;

  // Appends the converted frames of `frame` to `out`. Throws MediaError when the
  // frame's format cannot be converted.
  void Convert(const AVFrame& frame, std::vector<float>& out);
  // Appends what the resampler still holds at the end of a stream.
  void Flush(std::vector<float>& out);
  // Forgets what it holds (after a seek).
  void Reset();

 private:
  void Configure(const AVFrame& frame);

  AudioFormat output_;
  SwrContext* swr_ = nullptr;
  int inRate_ = 0;
  int inFormat_ = -1;
  std::uint64_t inLayoutKey_ = 0;
  int inChannels_ = 0;
};

}  // namespace selvarune
