/*
 * Builds the audio sources a CD is played from, all counting in stereo frames of the output's
 * rate. A SectorTrack pulls raw sectors through its reader, converts them and keeps the surplus in
 * pending_ for the next Read. A FileStretch is a window on a sound file it shares with other
 * stretches, so it has to be sought before it is read whenever another one has moved the file. A
 * TrackList plays its sources in turn and does that seek at each change of track.
 */
#include "platform/media/cd_tracks.h"

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include "platform/media/audio_resampler.h"
#include "platform/media/ffmpeg_pointers.h"
#include "platform/media/pending_frames.h"

namespace selvarune {

// The error_code forms keep the iterator from throwing; an error midway ends the loop and the
// entries found so far are returned, in whatever order the system lists them.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> entries;
  std::error_code error;
  std::filesystem::directory_iterator at(folder, error);
  for (; !error && at != std::filesystem::directory_iterator(); at.increment(error)) entries.push_back(at->path());
  return entries;
}

namespace {

// One track of raw CD audio sectors, converted to the output's format.
class SectorTrack : public AudioSource {
 public:
  SectorTrack(SectorReader reader, std::uint64_t sectors, AudioFormat output)
      : reader_(std::move(reader)), sectors_(sectors), output_(output), resampler_(output) {
    // Multiplied before dividing, so that only the last step rounds down: 75 sectors are 44,100
    // frames, which at 48,000 Hz make a length of 48,000.
    length_ = sectors_ * kSectorFrames * static_cast<std::uint64_t>(output_.sampleRate) / kCdRate;
  }
  std::uint64_t Length() const override { return length_; }
  // Moves both places together: output frame 48,000 at 48 kHz is source frame 44,100. Samples
  // already converted, and those inside the resampler, belong to the old place and must go, or
  // they would be heard first.
  void Seek(std::uint64_t frame) override {
    position_ = std::min(frame, length_);
    sourceFrame_ = position_ * kCdRate / static_cast<std::uint64_t>(output_.sampleRate);
    pending_.Clear();
    resampler_.Reset();
  }
  std::size_t Read(float* out, std::size_t frames) override {
    frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, length_ - position_));
    const std::size_t done = pending_.Take(out, frames, [this] { return Refill(); });
    // Conversion may yield slightly fewer frames than length_ promises; silence makes up the rest,
    // so the track always lasts its full length.
    if (done < frames) std::fill(out + done * 2, out + frames * 2, 0.0f);
    position_ += frames;
    return frames;
  }

 private:
  // Puts the next converted samples into pending_; false means that the sectors are used up or no
  // frame could be allocated. What the resampler still holds is drained before more is read.
  bool Refill() {
    if (resampler_.Holding()) {
      resampler_.Drain(pending_.samples);
      return true;
    }
    constexpr std::size_t kSectors = 8;
    const std::uint64_t total = sectors_ * kSectorFrames;
    if (sourceFrame_ >= total) return false;
    const std::uint64_t sector = sourceFrame_ / kSectorFrames;
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(kSectors, sectors_ - sector));
    raw_.assign(count * kSectorBytes, 0);
    const std::size_t got = reader_(sector, count, raw_.data());
    // Sectors that could not be read become zeros but still count as played, so the sound after
    // them keeps its time.
    if (got < count) std::fill(raw_.begin() + static_cast<std::ptrdiff_t>(got * kSectorBytes), raw_.end(), 0);
    // A seek may land inside a sector: source frame 1,000 is frame 412 of sector 1, so 412 frames
    // of 4 bytes are passed over and 8 sectors give 4,292.
    const std::size_t skip = static_cast<std::size_t>(sourceFrame_ % kSectorFrames);
    const std::size_t frames = count * kSectorFrames - skip;
    const std::uint8_t* bytes = raw_.data() + skip * 4;
    sourceFrame_ += frames;
    if (output_.sampleRate == kCdRate) {
      pending_.samples.resize(frames * 2);
      for (std::size_t i = 0; i < frames * 2; ++i) {
        // Samples are stored low byte first; the cast restores the sign, so bytes 00 80 give
        // -32,768, which becomes -1.0.
        const auto sample = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        pending_.samples[i] = static_cast<float>(sample) / 32768.0f;
      }
      return true;
    }
    const FramePointer frame(av_frame_alloc());
    if (frame == nullptr) return false;
    frame->nb_samples = static_cast<int>(frames);
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = kCdRate;
    av_channel_layout_default(&frame->ch_layout, 2);
    // The frame borrows raw_ without a copy, so raw_ must stay unchanged until Convert returns.
    frame->data[0] = const_cast<std::uint8_t*>(bytes);
    frame->extended_data = frame->data;
    resampler_.Convert(*frame, pending_.samples);
    frame->data[0] = nullptr;  // the bytes are the reader's, not the frame's
    return true;
  }

  SectorReader reader_;
  std::uint64_t sectors_;
  AudioFormat output_;
  AudioResampler resampler_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  // Counts frames at 44.1 kHz and runs ahead of position_, which counts output frames handed out.
  std::uint64_t sourceFrame_ = 0;
  std::vector<std::uint8_t> raw_;
  PendingFrames pending_;
};

// A stretch of a sound file: one track of an image whose tracks share a file.
// The tracks of one file are read one after another, so the file's source
// is already where the next track begins.
class FileStretch : public AudioSource {
 public:
  // Relies on the members' order: file_ is set first, then from_, which bounds to_. A `to` before
  // `from` gives an empty stretch.
  FileStretch(std::shared_ptr<AudioSource> file, std::uint64_t from, std::uint64_t to)
      : file_(std::move(file)), from_(std::min(from, file_->Length())), to_(std::clamp(to, from_, file_->Length())) {}
  std::uint64_t Length() const override { return to_ - from_; }
  void Seek(std::uint64_t frame) override {
    position_ = std::min(frame, Length());
    file_->Seek(from_ + position_);
  }
  std::size_t Read(float* out, std::size_t frames) override {
    frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, Length() - position_));
    // Reads from wherever the shared file stands, without seeking.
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
      // Each start is the sum of the lengths before it: tracks of 100 and 50 frames start at 0 and
      // 100, and length_ ends at 150.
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
      // A short read is taken as the end of the track. The next one is sought to 0 because it may
      // have been played before, or share its file with another. When a read ends exactly with the
      // track, the change waits for the next call, which gets 0 frames first.
      if (done < frames) {
        ++current_;
        if (current_ < tracks_.size()) tracks_[current_]->Seek(0);
      }
    }
    return done;
  }

 private:
  std::size_t TrackAt(std::uint64_t frame) const {
    // Finds the last track starting at or before the frame: with starts 0 and 100, frame 99 is in
    // track 0 and frame 100 in track 1. Where an empty track shares its start with the next, the
    // later one is chosen.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), frame);
    return after == starts_.begin() ? 0 : static_cast<std::size_t>(after - starts_.begin()) - 1;
  }

  std::vector<std::unique_ptr<AudioSource>> tracks_;
  std::vector<std::uint64_t> starts_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  std::size_t current_ = 0;
};

}  // namespace

std::unique_ptr<AudioSource> MakeSectorTrack(SectorReader reader, std::uint64_t sectors, AudioFormat output) {
  return std::make_unique<SectorTrack>(std::move(reader), sectors, output);
}

std::unique_ptr<AudioSource> MakeFileStretch(std::shared_ptr<AudioSource> file, std::uint64_t from, std::uint64_t to) {
  return std::make_unique<FileStretch>(std::move(file), from, to);
}

// No entry may be null, since the constructor asks each for its length; an empty list gives a
// source of length 0.
std::unique_ptr<AudioSource> MakeTrackList(std::vector<std::unique_ptr<AudioSource>> tracks) {
  return std::make_unique<TrackList>(std::move(tracks));
}

}  // namespace selvarune
