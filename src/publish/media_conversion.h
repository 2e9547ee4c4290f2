#pragma once
// Each medium of an arbo once into what every current browser plays, with the
// programs of the libraries the desktop plays them with: sounds and CD tracks
// to MP3 (FFmpeg), MIDI rendered by FluidSynth with the desktop's soundfont
// then to MP3, videos to WebM (VP8 and Vorbis), pictures other than BMP to BMP.
// Lengths are measured by the desktop's own devices, so that the web player
// ends each play when the desktop does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/media.h"

namespace selvarune {

enum class WebMediumKind { Sound, Music, Video, Picture };

struct Conversion {
  bool done = false;
  std::string problem;  // French, UTF-8, when not done
};

// The extension the converted file takes (".mp3", ".webm", ".bmp").
std::string ConvertedExtension(WebMediumKind kind);
Conversion ConvertMedium(WebMediumKind kind, const std::filesystem::path& from, const std::filesystem::path& to);
// The play's length in milliseconds as the desktop's headless device opens it;
// none when the desktop cannot play it (then `problem` says why).
std::optional<std::uint64_t> DesktopLength(MediaDeviceId device, const std::filesystem::path& file,
                                           std::string& problem);
// The disc SELVARUNE_CD names (`setting`), all its tracks in one MP3 at `to`;
// its tracks and the name the desktop tells, or none when it cannot be read.
struct ConvertedDisc {
  std::uint64_t milliseconds = 0;
  std::vector<std::uint64_t> trackStarts;  // frames at 44100 per second
  std::string shown;
};
std::optional<ConvertedDisc> ConvertCd(const std::string& setting, const std::filesystem::path& to,
                                       std::string& problem);
// The names of the programs the conversions need that are not installed.
std::string MissingConverters();

}  // namespace selvarune
