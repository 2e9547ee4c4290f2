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
  // Frames at the output's rate: what will really be heard. Where the file's
  // header could not be taken at its word, an estimate until the medium has
  // been read to its end or CheckedLength has run.
  virtual std::uint64_t Length() const = 0;
  // The length confirmed by a decode where it was an estimate (a pass over the
  // whole medium, once); for the plays that must know the end before it comes.
  // Not while another thread reads the medium.
  virtual std::uint64_t CheckedLength() { return Length(); }
  // The frame each track starts at, the first at 0 (one track but for CD audio).
  virtual std::vector<std::uint64_t> TrackStarts() const { return {0}; }
  // Goes to `frame` (at most Length()). Throws MediaError when the medium cannot be read again.
  virtual void Seek(std::uint64_t frame) = 0;
  // Fills up to `frames` frames; fewer only at the end of the medium. Throws
  // MediaError when reading fails midway.
  virtual std::size_t Read(float* out, std::size_t frames) = 0;
};

}  // namespace selvarune
