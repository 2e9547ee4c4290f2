#pragma once
// A medium as a device plays it: sound in the output's format (interleaved
// float stereo at the output's rate), of a length known when it opens.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace selvarune {

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Frames at the output's rate: what will really be heard.
  virtual std::uint64_t Length() const = 0;
  // The frame each track starts at, the first at 0 (one track but for CD audio).
  virtual std::vector<std::uint64_t> TrackStarts() const { return {0}; }
  // Goes to `frame` (at most Length()). Throws MediaError when the medium cannot be read again.
  virtual void Seek(std::uint64_t frame) = 0;
  // Fills up to `frames` frames; fewer only at the end of the medium. Throws
  // MediaError when reading fails midway.
  virtual std::size_t Read(float* out, std::size_t frames) = 0;
};

}  // namespace selvarune
