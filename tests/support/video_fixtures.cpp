/*
 * Test videos are made and measured by running the ffmpeg and ffprobe programs through RunProgram,
 * so no media library is linked in. Encoding and picture extraction share one ffmpeg call, while
 * both end times come from one probe that differs only in its stream selector. Failures come back
 * as false, -1 or an empty vector, so a test has to check the result.
 */
#include "support/video_fixtures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/program_run.h"

namespace selvarune::testing {
namespace {

// Each output line holds a frame's start and duration in seconds: "1.960,0.040" gives an end of
// 2.0, returned as 2000. The largest sum is kept, so the result does not depend on the order of
// the lines.
std::int64_t ProbedEnd(const std::filesystem::path& file, const char* stream) {
  const ProgramOutcome probe =
      RunProgram("ffprobe", {"-v", "error", "-select_streams", stream, "-show_entries",
                             "frame=pts_time,pkt_duration_time", "-of", "csv=p=0", file.string()});
  if (probe.code != 0) return -1;
  double end = -1;
  std::istringstream lines(probe.out);
  for (std::string line; std::getline(lines, line);) {
    const auto comma = line.find(',');
    if (comma == std::string::npos) continue;
    try {
      end = std::max(end, std::stod(line.substr(0, comma)) + std::stod(line.substr(comma + 1)));
    } catch (const std::exception&) {
      // "N/A" fields
    }
  }
  return end < 0 ? -1 : static_cast<std::int64_t>(std::llround(end * 1000));
}

}  // namespace

bool EncodeWithFfmpeg(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  std::vector<std::string> all{"-v", "error", "-y"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  all.push_back(output.string());
  return RunProgram("ffmpeg", all).code == 0;
}

std::int64_t ProbedVideoEnd(const std::filesystem::path& file) { return ProbedEnd(file, "v:0"); }
std::int64_t ProbedSoundEnd(const std::filesystem::path& file) { return ProbedEnd(file, "a:0"); }

std::vector<std::uint32_t> FfmpegPicture(const std::filesystem::path& file, int index) {
  const std::filesystem::path raw = file.string() + ".picture.raw";
  // The backslash keeps ffmpeg from reading the comma inside eq() as the start of another filter.
  // With no shell in between, a single one is enough.
  const bool made = EncodeWithFfmpeg({"-i", file.string(), "-vf", "select=eq(n\\," + std::to_string(index) + ")",
                                      "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "bgra"},
                                     raw);
  std::vector<std::uint32_t> pixels;
  if (made) {
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    pixels.resize(bytes.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const auto byte = [&bytes, i](int k) {
        // Without the step through unsigned char, a byte from 128 up could sign-extend and spill
        // into the other channels.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i * 4 + k]));
      };
      // Bytes 10 20 30 (hex) in B, G, R order become 0xFF302010; the fourth byte is ignored and
      // the pixel made opaque.
      pixels[i] = byte(0) | byte(1) << 8 | byte(2) << 16 | 0xFF000000u;
    }
  }
  std::filesystem::remove(raw);
  return pixels;
}

void WriteTruncated(const std::filesystem::path& file, std::uintmax_t bytes, const std::filesystem::path& output) {
  std::ifstream in(file, std::ios::binary);
  std::string content{std::istreambuf_iterator<char>(in), {}};
  // The minimum keeps resize from padding a shorter file with zero bytes.
  content.resize(std::min<std::uintmax_t>(bytes, content.size()));
  std::ofstream(output, std::ios::binary) << content;
}

}  // namespace selvarune::testing
