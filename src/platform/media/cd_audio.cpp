#include "platform/media/cd_audio.h"

#include <cdio/cdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include "platform/media/audio_resampler.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_errors.h"

namespace selvarune {
namespace {

constexpr std::size_t kSectorBytes = 2352;
constexpr std::uint64_t kSectorFrames = 588;  // 44.1 kHz stereo 16-bit
constexpr int kCdRate = 44100;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Reads `count` raw sectors from `sector` on into `out`; returns how many it read.
using SectorReader = std::function<std::size_t(std::uint64_t sector, std::size_t count, std::uint8_t* out)>;

// One track of raw CD audio sectors, converted to the output's format.
class SectorTrack : public AudioSource {
 public:
  SectorTrack(SectorReader reader, std::uint64_t sectors, AudioFormat output)
      : reader_(std::move(reader)), sectors_(sectors), output_(output), resampler_(output) {
    length_ = sectors_ * kSectorFrames * static_cast<std::uint64_t>(output_.sampleRate) / kCdRate;
  }
  std::uint64_t Length() const override { return length_; }
  void Seek(std::uint64_t frame) override {
    position_ = std::min(frame, length_);
    sourceFrame_ = position_ * kCdRate / static_cast<std::uint64_t>(output_.sampleRate);
    pending_.clear();
    offset_ = 0;
    resampler_.Reset();
  }
  std::size_t Read(float* out, std::size_t frames) override {
    frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, length_ - position_));
    std::size_t done = 0;
    while (done < frames) {
      if (offset_ == pending_.size()) {
        pending_.clear();
        offset_ = 0;
        if (!Refill()) break;
        continue;
      }
      const std::size_t n = std::min(frames - done, (pending_.size() - offset_) / 2);
      std::copy_n(pending_.data() + offset_, n * 2, out + done * 2);
      offset_ += n * 2;
      done += n;
    }
    if (done < frames) std::fill(out + done * 2, out + frames * 2, 0.0f);
    position_ += frames;
    return frames;
  }

 private:
  bool Refill() {
    constexpr std::size_t kSectors = 8;
    const std::uint64_t total = sectors_ * kSectorFrames;
    if (sourceFrame_ >= total) return false;
    const std::uint64_t sector = sourceFrame_ / kSectorFrames;
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(kSectors, sectors_ - sector));
    raw_.assign(count * kSectorBytes, 0);
    const std::size_t got = reader_(sector, count, raw_.data());
    if (got < count) std::fill(raw_.begin() + static_cast<std::ptrdiff_t>(got * kSectorBytes), raw_.end(), 0);
    const std::size_t skip = static_cast<std::size_t>(sourceFrame_ % kSectorFrames);
    const std::size_t frames = count * kSectorFrames - skip;
    const std::uint8_t* bytes = raw_.data() + skip * 4;
    sourceFrame_ += frames;
    if (output_.sampleRate == kCdRate) {
      pending_.resize(frames * 2);
      for (std::size_t i = 0; i < frames * 2; ++i) {
        const auto sample = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        pending_[i] = static_cast<float>(sample) / 32768.0f;
      }
      return true;
    }
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr) return false;
    frame->nb_samples = static_cast<int>(frames);
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = kCdRate;
    av_channel_layout_default(&frame->ch_layout, 2);
    frame->data[0] = const_cast<std::uint8_t*>(bytes);
    frame->extended_data = frame->data;
    resampler_.Convert(*frame, pending_);
    frame->data[0] = nullptr;
    av_frame_free(&frame);
    return true;
  }

  SectorReader reader_;
  std::uint64_t sectors_;
  AudioFormat output_;
  AudioResampler resampler_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  std::uint64_t sourceFrame_ = 0;
  std::vector<std::uint8_t> raw_;
  std::vector<float> pending_;
  std::size_t offset_ = 0;
};

// A stretch of a sound file: one track of an image whose tracks share a file.
// The tracks of one file are read one after another, so the file's source
// is already where the next track begins.
class FileStretch : public AudioSource {
 public:
  FileStretch(std::shared_ptr<AudioSource> file, std::uint64_t from, std::uint64_t to)
      : file_(std::move(file)), from_(std::min(from, file_->Length())), to_(std::clamp(to, from_, file_->Length())) {}
  std::uint64_t Length() const override { return to_ - from_; }
  void Seek(std::uint64_t frame) override {
    position_ = std::min(frame, Length());
    file_->Seek(from_ + position_);
  }
  std::size_t Read(float* out, std::size_t frames) override {
    frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, Length() - position_));
    const std::size_t n = file_->Read(out, frames);
    position_ += n;
    return n;
  }

 private:
  std::shared_ptr<AudioSource> file_;
  std::uint64_t from_;
  std::uint64_t to_;
  std::uint64_t position_ = 0;
};

// The tracks one after another.
class TrackList : public AudioSource {
 public:
  explicit TrackList(std::vector<std::unique_ptr<AudioSource>> tracks) : tracks_(std::move(tracks)) {
    for (const auto& track : tracks_) {
      starts_.push_back(length_);
      length_ += track->Length();
    }
  }
  std::uint64_t Length() const override { return length_; }
  std::vector<std::uint64_t> TrackStarts() const override { return starts_; }
  void Seek(std::uint64_t frame) override {
    position_ = std::min(frame, length_);
    current_ = TrackAt(position_);
    if (current_ < tracks_.size()) tracks_[current_]->Seek(position_ - starts_[current_]);
  }
  std::size_t Read(float* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames && current_ < tracks_.size()) {
      const std::size_t n = tracks_[current_]->Read(out + done * 2, frames - done);
      done += n;
      position_ += n;
      if (done < frames) {
        ++current_;
        if (current_ < tracks_.size()) tracks_[current_]->Seek(0);
      }
    }
    return done;
  }

 private:
  std::size_t TrackAt(std::uint64_t frame) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), frame);
    return after == starts_.begin() ? 0 : static_cast<std::size_t>(after - starts_.begin()) - 1;
  }

  std::vector<std::unique_ptr<AudioSource>> tracks_;
  std::vector<std::uint64_t> starts_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  std::size_t current_ = 0;
};

// --- A folder of ripped tracks ---------------------------------------------

std::unique_ptr<AudioSource> OpenTrackFolder(const std::string& folder, AudioFormat output) {
  std::map<int, std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = Lower(entry.path().filename().string());
    if (name.size() < 7 || name.rfind("track", 0) != 0) continue;
    std::size_t at = 5;
    int number = 0;
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) && number < 1000)
      number = number * 10 + (name[at++] - '0');
    if (at == 5 || at >= name.size() || name[at] != '.' || number == 0) continue;
    files.emplace(number, entry.path().string());
  }
  if (files.empty()) throw NoDisc(folder);
  std::vector<std::unique_ptr<AudioSource>> tracks;
  for (const auto& [number, file] : files) tracks.push_back(OpenSoundFile(file, output, LengthFrom::Container));
  return std::make_unique<TrackList>(std::move(tracks));
}

// --- A BIN/CUE image --------------------------------------------------------

struct CueTrack {
  std::string file;
  bool wave = false;
  bool audio = true;                     // else a data track, which plays as silence
  std::uint64_t sectorBytes = kSectorBytes;  // in a binary file: MODE1/2048 has 2048
  std::uint64_t startSector = 0;         // INDEX 01 within its file
  bool hasStart = false;
  std::uint64_t startByte = 0;           // in a binary file, after the tracks before it
};

// "AUDIO", "MODE1/2048", "MODE2/2352", "CDG"...
void TrackType(const std::string& type, CueTrack& track) {
  const std::string lower = Lower(type);
  track.audio = lower == "audio";
  if (lower == "cdg") track.sectorBytes = 2448;
  const auto slash = lower.find('/');
  if (slash != std::string::npos) {
    const std::string size = lower.substr(slash + 1);
    if (size == "2048" || size == "2324" || size == "2336" || size == "2352") track.sectorBytes = std::stoull(size);
  }
}

std::uint64_t MsfSectors(const std::string& msf) {
  int m = 0, s = 0, f = 0;
  char c1 = 0, c2 = 0;
  std::istringstream in(msf);
  in >> m >> c1 >> s >> c2 >> f;
  const auto part = [](int value) { return static_cast<std::uint64_t>(std::max(0, value)); };
  return part(m) * 60 * 75 + part(s) * 75 + part(f);
}

// The file a cue names, looked for beside it, also in another case.
std::string CueFile(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path direct = folder / name;
  if (std::filesystem::exists(direct)) return direct.string();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (Lower(entry.path().filename().string()) == Lower(name)) return entry.path().string();
  return direct.string();
}

std::unique_ptr<AudioSource> OpenCueImage(const std::string& cue, AudioFormat output) {
  struct stat sheet {};
  if (::stat(cue.c_str(), &sheet) != 0 || !S_ISREG(sheet.st_mode)) throw NoDisc(cue);
  std::ifstream in(cue);
  if (!in) throw NoDisc(cue);
  const std::filesystem::path folder = std::filesystem::path(cue).parent_path();
  std::vector<CueTrack> tracks;
  std::string currentFile;
  bool currentWave = false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    keyword = Lower(keyword);
    if (keyword == "file") {
      std::string rest;
      std::getline(words, rest);
      const auto open = rest.find('"');
      const auto close = rest.rfind('"');
      std::string type;
      if (open != std::string::npos && close > open) {
        currentFile = rest.substr(open + 1, close - open - 1);
        type = rest.substr(close + 1);
      } else {
        std::istringstream parts(rest);
        parts >> currentFile >> type;
      }
      currentFile = CueFile(folder, currentFile);
      currentWave = Lower(type).find("binary") == std::string::npos && Lower(type).find("motorola") == std::string::npos;
    } else if (keyword == "track") {
      CueTrack track;
      track.file = currentFile;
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
  if (tracks.empty()) throw NoDisc(cue);
  // Each track of a binary file starts after the sectors of those before it,
  // each in its own sector size.
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    CueTrack& track = tracks[i];
    if (i > 0 && tracks[i - 1].file == track.file) {
      const CueTrack& previous = tracks[i - 1];
      const std::uint64_t sectors = track.startSector > previous.startSector ? track.startSector - previous.startSector : 0;
      track.startByte = previous.startByte + sectors * previous.sectorBytes;
    } else {
      track.startByte = track.startSector * track.sectorBytes;
    }
  }

  std::vector<std::unique_ptr<AudioSource>> sources;
  std::map<std::string, std::shared_ptr<AudioSource>> waveFiles;  // each opened once
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const CueTrack& track = tracks[i];
    if (track.wave) {
      auto& file = waveFiles[track.file];
      if (file == nullptr) file = OpenSoundFile(track.file, output, LengthFrom::Container);
      // INDEX times count CD frames, 75 a second, from the start of the file.
      const auto atRate = [&output](std::uint64_t sector) {
        return sector * static_cast<std::uint64_t>(output.sampleRate) / 75;
      };
      const bool nextInSameFile = i + 1 < tracks.size() && tracks[i + 1].file == track.file;
      const std::uint64_t end = nextInSameFile ? atRate(tracks[i + 1].startSector) : file->Length();
      sources.push_back(std::make_unique<FileStretch>(file, atRate(track.startSector), end));
      continue;
    }
    struct stat info {};
    // Only a plain file: a device or a pipe named in a sheet could hold the player up.
    if (::stat(track.file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) throw FileNotFound(track.file);
    const auto fileBytes = static_cast<std::uint64_t>(info.st_size);
    const std::uint64_t start = std::min(track.startByte, fileBytes);
    std::uint64_t end = fileBytes;
    if (i + 1 < tracks.size() && tracks[i + 1].file == track.file) end = tracks[i + 1].startByte;
    end = std::clamp(end, start, fileBytes);
    const std::uint64_t sectors = (end - start) / track.sectorBytes;
    SectorReader reader = [](std::uint64_t, std::size_t, std::uint8_t*) -> std::size_t { return 0; };
    if (track.audio) {
      auto file = std::make_shared<std::ifstream>(track.file, std::ios::binary);
      reader = [file, start](std::uint64_t sector, std::size_t count, std::uint8_t* out) -> std::size_t {
        file->clear();
        file->seekg(static_cast<std::streamoff>(start + sector * kSectorBytes));
        file->read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count * kSectorBytes));
        return static_cast<std::size_t>(file->gcount()) / kSectorBytes;
      };
    }
    sources.push_back(std::make_unique<SectorTrack>(std::move(reader), sectors, output));
  }
  auto list = std::make_unique<TrackList>(std::move(sources));
  if (list->Length() == 0) throw NoDisc(cue);
  return list;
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
  shownName = path;
  CdIo_t* raw = cdio_open(path.c_str(), DRIVER_UNKNOWN);
  if (raw == nullptr) throw NoCdDrive(path);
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
      return cdio_read_audio_sectors(drive.get(), out, lsn, static_cast<std::uint32_t>(n)) == DRIVER_OP_SUCCESS ? n : 0;
    };
    sources.push_back(std::make_unique<SectorTrack>(std::move(reader), static_cast<std::uint64_t>(last - begin + 1), output));
  }
  if (sources.empty()) throw NoDisc(path);
  return std::make_unique<TrackList>(std::move(sources));
}

}  // namespace

std::unique_ptr<AudioSource> OpenCdAudio(const std::string& setting, AudioFormat output, std::string& shownName) {
  shownName = setting;
  std::error_code error;
  if (!setting.empty() && std::filesystem::is_directory(setting, error)) return OpenTrackFolder(setting, output);
  const std::string lower = Lower(setting);
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".cue") == 0) return OpenCueImage(setting, output);
  return OpenDrive(setting, output, shownName);
}

}  // namespace selvarune
