#include "platform/media/sound_lengths.h"

#include <algorithm>
#include <array>
#include <string>

namespace selvarune {
namespace {

constexpr int kMostChunks = 64;  // before the sound data; past that, the file is decoded

std::uint32_t Little(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

struct Format {
  std::uint32_t tag = 0;
  std::uint32_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t blockAlign = 0;
  std::uint32_t bits = 0;
};

struct Frames {
  std::uint64_t count = 0;
  bool trusted = true;
};

// Frames in `bytes` of sound data, as a decoder gives them; none for codecs
// whose length the header does not tell.
std::optional<Frames> FramesIn(const Format& format, std::uint64_t bytes) {
  const std::uint64_t channels = format.channels;
  const std::uint64_t block = format.blockAlign;
  if (channels == 0 || block == 0 || format.rate == 0 || format.rate > 0x7FFFFFFF) return std::nullopt;
  switch (format.tag) {
    case 0x0001:  // PCM
    case 0x0003:  // IEEE float
    case 0x0006:  // A-law
    case 0x0007: {  // mu-law
      // Decoders count whole samples of `bits` (a byte for A-law and mu-law),
      // whatever the block size says.
      const bool companded = format.tag == 0x0006 || format.tag == 0x0007;
      const std::uint64_t frame = channels * (companded ? 1 : (format.bits + 7) / 8);
      if (frame == 0) return std::nullopt;
      return Frames{bytes / frame, frame == block};
    }
    case 0x0002: {  // Microsoft ADPCM: a 7-byte preamble per channel, then two samples a byte
      const auto blockFrames = [&](std::uint64_t size) -> std::uint64_t {
        return size < 7 * channels ? 0 : 2 + (size - 7 * channels) * 2 / channels;
      };
      return Frames{bytes / block * blockFrames(block) + blockFrames(bytes % block)};
    }
    case 0x0011: {  // IMA ADPCM: a 4-byte preamble per channel, then 4-byte words of eight samples
      if (format.bits != 4) return std::nullopt;
      const auto blockFrames = [&](std::uint64_t size) -> std::uint64_t {
        return size < 4 * channels ? 0 : 1 + (size - 4 * channels) / (4 * channels) * 8;
      };
      return Frames{bytes / block * blockFrames(block) + blockFrames(bytes % block)};
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<HeaderLength> WavHeaderLength(std::istream& file, std::uint64_t fileSize) {
  std::array<unsigned char, 12> riff{};
  if (!file.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE")
    return std::nullopt;
  std::optional<Format> format;
  std::uint64_t at = 12;
  for (int chunk = 0; chunk < kMostChunks; ++chunk) {
    std::array<unsigned char, 8> head{};
    file.seekg(static_cast<std::streamoff>(at));
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    const std::string id(head.begin(), head.begin() + 4);
    const std::uint64_t size = Little(head.data() + 4, 4);
    at += 8;
    if (id == "fmt ") {
      std::array<unsigned char, 26> body{};
      if (size < 16 || !file.read(reinterpret_cast<char*>(body.data()),
                                  static_cast<std::streamsize>(std::min<std::uint64_t>(size, body.size()))))
        return std::nullopt;
      Format f{Little(body.data(), 2), Little(body.data() + 2, 2), Little(body.data() + 4, 4),
               Little(body.data() + 12, 2), Little(body.data() + 14, 2)};
      // WAVE_FORMAT_EXTENSIBLE: the codec is the first two bytes of the subformat.
      if (f.tag == 0xFFFE) f.tag = size >= 26 ? Little(body.data() + 24, 2) : 0;
      format = f;
    } else if (id == "data") {
      if (!format || at > fileSize) return std::nullopt;
      // A size of zero or one past the end (a recorder that never wrote it, a
      // file cut short): decoders read to the end of the file.
      const bool told = size != 0 && at + size <= fileSize;
      const std::optional<Frames> frames = FramesIn(*format, told ? size : fileSize - at);
      if (!frames) return std::nullopt;
      return HeaderLength{frames->count, static_cast<int>(format->rate), told && frames->trusted};
    }
    at += size + (size & 1);
    if (at >= fileSize) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace selvarune
