#pragma once
// How long a sound lasts, in one place for every reader of sound files: frames
// at one rate taken to another, and a WAV file's length from its header alone.

#include <cstdint>
#include <istream>
#include <optional>

namespace selvarune {

// `frames` at `fromRate` as frames at `toRate`, converted once for the whole
// sound (never per packet, whose fractions of a frame would add up).
constexpr std::uint64_t OutputFrames(std::uint64_t frames, std::uint64_t fromRate, std::uint64_t toRate) {
  return fromRate == 0 ? 0 : frames / fromRate * toRate + frames % fromRate * toRate / fromRate;
}

struct HeaderLength {
  std::uint64_t frames = 0;  // at `rate`
  int rate = 0;
  // False when the header's sizes cannot be taken at their word (a data size
  // of zero or past the end of the file, a block size that disagrees with the
  // samples'): `frames` are then an estimate from the bytes the file holds,
  // which only a decode can confirm.
  bool trusted = true;
};

// The length of a RIFF WAVE file of `fileSize` bytes in PCM (integer, float,
// mu-law, A-law) or in Microsoft or IMA ADPCM, from its format and the size of
// its sound data. None for other codecs, for what is no WAV file and for a
// header that cannot be read (no format before the data, chunks that end past
// the file): those lengths come from a decode.
std::optional<HeaderLength> WavHeaderLength(std::istream& file, std::uint64_t fileSize);

}  // namespace selvarune
