#include "platform/media/cue_image.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/media/cd_tracks.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_errors.h"

namespace selvarune {
namespace {

// A cue sheet lists a few dozen tracks in a few kilobytes.
constexpr std::uint64_t kMaxCueSheetBytes = std::uint64_t{1} << 20;

struct CueTrack {
  std::string file;
  bool wave = false;
  bool audio = true;                         // else a data track, which plays as silence
  std::uint64_t sectorBytes = kSectorBytes;  // in a binary file: MODE1/2048 has 2048
  std::uint64_t startSector = 0;             // INDEX 01 within its file
  bool hasStart = false;
  std::uint64_t startByte = 0;  // in a binary file, after the tracks before it
};

// "AUDIO", "MODE1/2048", "MODE2/2352", "CDG"...
void TrackType(const std::string& type, CueTrack& track) {
  const std::string lower = LowerAscii(type);
  track.audio = lower == "audio";
  if (lower == "cdg") track.sectorBytes = 2448;
  const auto slash = lower.find('/');
  if (slash != std::string::npos) {
    const std::string size = lower.substr(slash + 1);
    if (size == "2048" || size == "2324" || size == "2336" || size == "2352") track.sectorBytes = std::stoull(size);
  }
}

// There are 75 sectors in a second: "02:10:30" is 2 * 4500 + 10 * 75 + 30 = 9780. Fields that
// cannot be read stay 0 and negative ones count as 0, so a malformed time still gives a usable
// number.
std::uint64_t MsfSectors(const std::string& msf) {
  int m = 0, s = 0, f = 0;
  char c1 = 0, c2 = 0;
  std::istringstream in(msf);
  in >> m >> c1 >> s >> c2 >> f;
  const auto part = [](int value) { return static_cast<std::uint64_t>(std::max(0, value)); };
  return part(m) * 60 * 75 + part(s) * 75 + part(f);
}

// The file a cue names, beside it: as written, or as an arbo's names are
// found (DOS separators, drive letters, another letter case).
std::string CueFile(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path direct = folder / name;
  std::error_code error;  // a name too long for the system is simply not there
  if (std::filesystem::exists(direct, error)) return direct.string();
  DesktopPaths paths;
  paths.SetArboFolder(folder.empty() ? std::string(".") : folder.string());
  if (const auto found = paths.Resolve(name)) return *found;
  return direct.string();
}

// FILE "NAME" TYPE (or FILE NAME TYPE): the file's name as written, and whether it is a sound file.
void ReadFileLine(std::istringstream& words, std::string& file, bool& wave) {
  std::string rest;
  std::getline(words, rest);
  const auto open = rest.find('"');
  const auto close = rest.rfind('"');
  std::string type;
  if (open != std::string::npos && close > open) {
    file = rest.substr(open + 1, close - open - 1);
    type = rest.substr(close + 1);
  } else {
    std::istringstream parts(rest);
    parts >> file >> type;
  }
  const std::string lowerType = LowerAscii(type);
  wave = lowerType.find("binary") == std::string::npos && lowerType.find("motorola") == std::string::npos;
}

// The tracks of a sheet's text, in its order, each with its file and INDEX 01 (or 00 when 01 is missing).
std::vector<CueTrack> ParseCueSheet(const std::string& text, const std::filesystem::path& folder) {
  std::istringstream in(text);
  std::vector<CueTrack> tracks;
  std::string currentFile;
  bool fileNamed = false;
  bool currentWave = false;
  // A name is looked for when a track plays from it, once: each look may list
  // folders, and a sheet may name many files.
  std::map<std::string, std::string> found;
  const auto resolved = [&](const std::string& name) -> const std::string& {
    auto at = found.find(name);
    if (at == found.end()) at = found.emplace(name, CueFile(folder, name)).first;
    return at->second;
  };
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    keyword = LowerAscii(keyword);
    if (keyword == "file") {
      ReadFileLine(words, currentFile, currentWave);
      fileNamed = true;
    } else if (keyword == "track") {
      CueTrack track;
      if (fileNamed) track.file = resolved(currentFile);
      track.wave = currentWave;
      std::string number;
      std::string type;
      words >> number >> type;
      TrackType(type, track);
      tracks.push_back(track);
    } else if (keyword == "index" && !tracks.empty()) {
      int number = -1;
      std::string msf;
      words >> number >> msf;
      if (number == 1 || (number == 0 && !tracks.back().hasStart)) {
        tracks.back().startSector = MsfSectors(msf);
        tracks.back().hasStart = number == 1;
      }
    }
  }
  return tracks;
}

// Each track of a binary file starts after the sectors of those before it,
// each in its own sector size.
void PlaceTracks(std::vector<CueTrack>& tracks) {
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    CueTrack& track = tracks[i];
    if (i > 0 && tracks[i - 1].file == track.file) {
      const CueTrack& previous = tracks[i - 1];
      const std::uint64_t sectors =
          track.startSector > previous.startSector ? track.startSector - previous.startSector : 0;
      track.startByte = previous.startByte + sectors * previous.sectorBytes;
    } else {
      track.startByte = track.startSector * track.sectorBytes;
    }
  }
}

// The stretch of a sound file from the track's INDEX to the next track's (or the file's end).
std::unique_ptr<AudioSource> OpenWaveStretch(const CueTrack& track, const CueTrack* next, int number,
                                             std::shared_ptr<AudioSource>& file, AudioFormat output) {
  if (file == nullptr) file = OpenSoundFile(track.file, output, LengthFrom::Container);
  // INDEX times count CD frames, 75 a second, from the start of the file.
  const auto atRate = [&output](std::uint64_t sector) {
    return sector * static_cast<std::uint64_t>(output.sampleRate) / 75;
  };
  const std::uint64_t end = next != nullptr ? atRate(next->startSector) : file->Length();
  if (atRate(track.startSector) >= file->Length()) throw TrackPastTheEnd(number, track.file);
  return MakeFileStretch(file, atRate(track.startSector), end);
}

// Whole raw sectors read from `start` in the file (as many as are there).
SectorReader RawSectors(std::shared_ptr<RegularFile> opened, std::uint64_t start) {
  return [opened = std::move(opened), start](std::uint64_t sector, std::size_t count,
                                             std::uint8_t* out) -> std::size_t {
    std::size_t got = 0;
    const std::size_t wanted = count * kSectorBytes;
    while (got < wanted) {
      const ssize_t n = ::pread(opened->Descriptor(), out + got, wanted - got,
                                static_cast<off_t>(start + sector * kSectorBytes + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    return got / kSectorBytes;
  };
}

// A track of raw sectors in a binary file, up to the next track's start in it; data tracks play as silence.
std::unique_ptr<AudioSource> OpenBinaryTrack(const CueTrack& track, const CueTrack* next, int number,
                                             AudioFormat output) {
  auto opened = std::make_shared<RegularFile>(RequirePlainFile(track.file));
  const std::uint64_t fileBytes = opened->Size();
  if (track.startByte >= fileBytes) throw TrackPastTheEnd(number, track.file);
  const std::uint64_t start = track.startByte;
  const std::uint64_t end = std::clamp(next != nullptr ? next->startByte : fileBytes, start, fileBytes);
  const std::uint64_t sectors = (end - start) / track.sectorBytes;
  SectorReader reader = [](std::uint64_t, std::size_t, std::uint8_t*) -> std::size_t { return 0; };
  if (track.audio) reader = RawSectors(std::move(opened), start);
  return MakeSectorTrack(std::move(reader), sectors, output);
}

// One source per track, each sound file opened once however many tracks it holds.
std::vector<std::unique_ptr<AudioSource>> OpenTrackSources(const std::vector<CueTrack>& tracks, AudioFormat output) {
  std::vector<std::unique_ptr<AudioSource>> sources;
  std::map<std::string, std::shared_ptr<AudioSource>> waveFiles;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const CueTrack& track = tracks[i];
    const CueTrack* next = i + 1 < tracks.size() && tracks[i + 1].file == track.file ? &tracks[i + 1] : nullptr;
    const int number = static_cast<int>(i + 1);
    sources.push_back(track.wave ? OpenWaveStretch(track, next, number, waveFiles[track.file], output)
                                 : OpenBinaryTrack(track, next, number, output));
  }
  return sources;
}

}  // namespace

std::unique_ptr<AudioSource> OpenCueImage(const std::string& cue, AudioFormat output) {
  const FileBytes sheet = ReadRegularFile(cue, kMaxCueSheetBytes);
  if (sheet.refusal == FileRefusal::kTooLarge) throw FileTooLarge(cue, kMaxCueSheetBytes);
  if (sheet.refusal != FileRefusal::kNone) throw NoDisc(cue);
  std::vector<CueTrack> tracks = ParseCueSheet(sheet.bytes, std::filesystem::path(cue).parent_path());
  if (tracks.empty()) throw NoDisc(cue);
  PlaceTracks(tracks);
  auto list = MakeTrackList(OpenTrackSources(tracks, output));
  if (list->Length() == 0) throw NoDisc(cue);
  return list;
}

}  // namespace selvarune
