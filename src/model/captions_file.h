#pragma once
// Captions for a sound, a piece of music, a video or a CD track: a WebVTT file
// beside the medium (SON.WAV -> SON.vtt; track N of the CD -> CDNN.vtt in the
// arbo's folder). Its texts are UTF-8, unlike the arbo's own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

struct CaptionCue {
  std::uint64_t start = 0;         // milliseconds from the medium's (or track's) start
  std::uint64_t end = 0;           // after start
  std::vector<std::string> lines;  // UTF-8, tags taken out
};

struct Captions {
  std::vector<CaptionCue> cues;  // by start time
  int skipped = 0;               // malformed cues left out
};

// Reads a WebVTT text: the header, NOTE, STYLE and REGION blocks are passed
// over, each cue's settings after its timing ignored, tags (<i>, <c.x>, <v Nom>,
// <00:01.000>) taken out and the usual character references read. A cue whose
// timing cannot be read is left out and counted; the others stay.
Captions ReadCaptions(std::string_view text);

// The cues' lines showing at `milliseconds`, in the cues' order.
std::vector<std::string> CaptionLinesAt(const Captions& captions, std::uint64_t milliseconds);
// The first time after `milliseconds` when what shows changes, if ever.
std::optional<std::uint64_t> NextCaptionChange(const Captions& captions, std::uint64_t milliseconds);

// NAME.vtt for a medium's name as an arbo writes it (NAME.WAV, SONS\NAME.MID).
std::string CaptionsNameFor(std::string_view mediumName);
// "CD01.vtt" for track 1 of the CD.
std::string CdCaptionsName(int track);
// The captions file beside a medium on disk, its name's letter case aside; none when there is none.
std::optional<std::filesystem::path> CaptionsFileBeside(const std::filesystem::path& medium);

// A captions file is read whole; no piece has this much to say.
constexpr std::uint64_t kMaxCaptionsBytes = std::uint64_t{2} << 20;

struct CaptionsRead {
  Captions captions;
  std::string problem;  // French, UTF-8; empty when all was well
};
// The file's captions; a file that is not a regular file, past the budget or
// without a cue gives none, and the problem says why (naming the file).
CaptionsRead ReadCaptionsFile(const std::filesystem::path& file);

}  // namespace selvarune
