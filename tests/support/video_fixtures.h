#pragma once
// Small videos for tests, encoded by the installed ffmpeg from its own test
// pictures and tones, and what ffprobe says they hold.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace selvarune::testing {

// Runs `ffmpeg -v error -y ARGUMENTS... OUTPUT`; false when it fails.
bool EncodeWithFfmpeg(const std::vector<std::string>& arguments, const std::filesystem::path& output);

// The end of the last frame of the file's first video (or audio) stream as a
// full decode by ffprobe gives it, in milliseconds; -1 when it has none.
std::int64_t ProbedVideoEnd(const std::filesystem::path& file);
std::int64_t ProbedSoundEnd(const std::filesystem::path& file);

// Picture `index` of the file as ffmpeg decodes it, in our pixels
// (0xAARRGGBB, rows top to bottom); empty when it cannot.
std::vector<std::uint32_t> FfmpegPicture(const std::filesystem::path& file, int index);

// The first `bytes` bytes of `file` written to `output`: a file cut short.
void WriteTruncated(const std::filesystem::path& file, std::uintmax_t bytes, const std::filesystem::path& output);

}  // namespace selvarune::testing
