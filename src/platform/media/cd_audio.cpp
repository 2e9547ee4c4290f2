/*
 * Turns the CD setting into one audio source: OpenCdAudio tries a folder first, then the .cue
 * ending, and takes anything else for a drive. The folder and drive branches each gather one
 * source per track and join them with MakeTrackList, so the caller sees a single medium. Both
 * throw NoDisc when no track is left to play. The tracks of a drive share its handle.
 */
#include "platform/media/cd_audio.h"

#include <cdio/cdio.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/media/cd_tracks.h"
#include "platform/media/cue_image.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_errors.h"
#include "platform/media/quiet_libraries.h"

namespace selvarune {
namespace {

// --- A folder of ripped tracks ---------------------------------------------

// What ripping tools name their tracks with; the files beside them (.inf,
// .cue, .log, .txt) are no tracks.
bool SoundFileName(const std::string& lowerName) {
  static const std::set<std::string> kExtensions = {"wav",  "wave", "flac", "ogg", "oga", "mp3", "aif",
                                                    "aiff", "aifc", "au",   "snd", "voc", "w64", "caf"};
  const auto dot = lowerName.rfind('.');
  return dot != std::string::npos && kExtensions.count(lowerName.substr(dot + 1)) != 0;
}

std::unique_ptr<AudioSource> OpenTrackFolder(const std::string& folder, AudioFormat output) {
  std::map<int, std::string> files;
  for (const auto& entry : FolderEntries(folder)) {
    const std::string name = LowerAscii(entry.filename().string());
    if (name.size() < 7 || name.rfind("track", 0) != 0 || !SoundFileName(name)) continue;
    std::size_t at = 5;
    int number = 0;
    // The bound stops the number long before it could overflow: track12345.wav ends at 1234 with a
    // digit where the dot should be, and is passed over.
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) && number < 1000)
      number = number * 10 + (name[at++] - '0');
    if (at == 5 || at >= name.size() || name[at] != '.' || number == 0) continue;
    // track1.wav and track01.wav both give number 1, so the second one met is refused.
    const auto [placed, added] = files.emplace(number, entry.string());
    // Which of two is the track is not for the order of the folder to decide.
    if (!added)
      throw TwoTracksOneNumber(number, std::min(placed->second, entry.string()),
                               std::max(placed->second, entry.string()));
  }
  if (files.empty()) throw NoDisc(folder);
  std::vector<std::unique_ptr<AudioSource>> tracks;
  // The map goes by number, so the tracks play in numeric order whatever the folder's; a missing
  // number leaves no gap in the list.
  for (const auto& [number, file] : files) tracks.push_back(OpenSoundFile(file, output, LengthFrom::Container));
  return MakeTrackList(std::move(tracks));
}

// --- A drive ----------------------------------------------------------------

std::unique_ptr<AudioSource> OpenDrive(const std::string& device, AudioFormat output, std::string& shownName) {
  std::string path = device;
  if (path.empty()) {
    char* found = cdio_get_default_device(nullptr);
    if (found == nullptr) throw NoCdDrive("");
    path = found;
    cdio_free(found);
  }
  // Set before the open, so that the caller has the drive's name even when a later step throws.
  shownName = path;
  CdIo_t* raw = cdio_open(path.c_str(), DRIVER_UNKNOWN);
  if (raw == nullptr) throw NoCdDrive(path);
  // Each reader below holds a copy of this pointer, so the drive closes with the last track, or on
  // a throw once the sources made so far are gone.
  auto drive = std::shared_ptr<CdIo_t>(raw, [](CdIo_t* cdio) { cdio_destroy(cdio); });
  const track_t first = cdio_get_first_track_num(raw);
  const track_t count = cdio_get_num_tracks(raw);
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) throw NoDisc(path);
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (track_t t = first; t < first + count; ++t) {
    const lsn_t begin = cdio_get_track_lsn(raw, t);
    const lsn_t last = cdio_get_track_last_lsn(raw, t);
    if (begin == CDIO_INVALID_LSN || last == CDIO_INVALID_LSN || last < begin) continue;
    const bool audio = cdio_get_track_format(raw, t) == TRACK_FORMAT_AUDIO;
    SectorReader reader = [drive, begin, audio](std::uint64_t sector, std::size_t n, std::uint8_t* out) -> std::size_t {
      if (!audio) return 0;  // a data track plays as silence
      const auto lsn = static_cast<lsn_t>(begin + static_cast<lsn_t>(sector));
      // A failed read counts as none of the n sectors, and the track plays them all as silence.
      return cdio_read_audio_sectors(drive.get(), out, lsn, static_cast<std::uint32_t>(n)) == DRIVER_OP_SUCCESS ? n : 0;
    };
    // The last sector belongs to the track, hence the one more: sectors 0 to 299 are 300, four
    // seconds at 75 a second.
    sources.push_back(MakeSectorTrack(std::move(reader), static_cast<std::uint64_t>(last - begin + 1), output));
  }
  if (sources.empty()) throw NoDisc(path);
  return MakeTrackList(std::move(sources));
}

}  // namespace

std::unique_ptr<AudioSource> OpenCdAudio(const std::string& setting, AudioFormat output, std::string& shownName) {
  QuietMediaLibraries();
  shownName = setting;
  std::error_code error;
  if (!setting.empty() && std::filesystem::is_directory(setting, error)) return OpenTrackFolder(setting, output);
  const std::string lower = LowerAscii(setting);
  // Only the comparison is in lower case; the image is opened by the path as written.
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".cue") == 0) return OpenCueImage(setting, output);
  return OpenDrive(setting, output, shownName);
}

}  // namespace selvarune
