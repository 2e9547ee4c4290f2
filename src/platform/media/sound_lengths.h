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
};

// The length of a RIFF WAVE file of `fileSize` bytes in PCM (integer, float,
// mu-law, A-law) or in Microsoft or IMA ADPCM, from its format and the size of
// its sound data. None when the header cannot be trusted (no data size, or one
// past the end of the file), for other codecs, and for what is no WAV file:
// those lengths come from a decode.
std::optional<HeaderLength> WavHeaderLength(std::istream& file, std::uint64_t fileSize);

}  // namespace selvarune
