#pragma once
// The pieces CD audio is made of: raw sectors of a track, a stretch of a
// sound file, and the tracks one after another as one medium.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/audio_output.h"
#include "platform/media/audio_source.h"

namespace selvarune {

constexpr std::size_t kSectorBytes = 2352;
constexpr std::uint64_t kSectorFrames = 588;  // 44.1 kHz stereo 16-bit
constexpr int kCdRate = 44100;

// The entries of a folder; none when it cannot be read. Never throws.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder);

// Reads `count` raw sectors from `sector` on into `out`; returns how many it read.
using SectorReader = std::function<std::size_t(std::uint64_t sector, std::size_t count, std::uint8_t* out)>;

// One track of raw CD audio sectors (44.1 kHz stereo 16-bit), converted to the
// output's format; sectors the reader cannot give play as silence.
std::unique_ptr<AudioSource> MakeSectorTrack(SectorReader reader, std::uint64_t sectors, AudioFormat output);
// Frames [from, to) of a sound file shared by the tracks of an image.
std::unique_ptr<AudioSource> MakeFileStretch(std::shared_ptr<AudioSource> file, std::uint64_t from, std::uint64_t to);
// The tracks one after another, each one a track of TrackStarts.
std::unique_ptr<AudioSource> MakeTrackList(std::vector<std::unique_ptr<AudioSource>> tracks);

}  // namespace selvarune
