/*
 * Joins a sound and the silence after it into one source, as long as the longer of the two. Read
 * takes from the sound up to soundLength_ and fills the rest with zeros, while position_ runs on
 * across both.
 */
#include "platform/media/padded_sound.h"

#include <algorithm>

namespace selvarune {
namespace {

class PaddedSound : public AudioSource {
 public:
  PaddedSound(std::unique_ptr<AudioSource> sound, std::uint64_t frames)
      : sound_(std::move(sound)),
        soundLength_(sound_ != nullptr ? sound_->Length() : 0),
        length_(std::max(soundLength_, frames)) {}

  std::uint64_t Length() const override { return length_; }

  void Seek(std::uint64_t frame) override {
    position_ = std::min(frame, length_);
    // Past the sound, the inner source is parked at its end.
    if (sound_ != nullptr) sound_->Seek(std::min(position_, soundLength_));
  }

  std::size_t Read(float* out, std::size_t frames) override {
    std::size_t done = 0;
    if (sound_ != nullptr && position_ < soundLength_) {
      done = sound_->Read(out, std::min<std::uint64_t>(frames, soundLength_ - position_));
      position_ += done;
      // A sound track that gives less than it said is made up with silence.
      if (done < frames && position_ < soundLength_) soundLength_ = position_;
    }
    // A sound of 1000 frames padded to 1500 and read from 0 for 1024 gives 1000 frames of sound
    // and 24 of silence.
    const std::size_t silence = std::min<std::uint64_t>(frames - done, length_ - position_);
    std::fill(out + done * kChannels, out + (done + silence) * kChannels, 0.0f);
    position_ += silence;
    return done + silence;
  }

 private:
  static constexpr std::size_t kChannels = 2;
  std::unique_ptr<AudioSource> sound_;
  // Lowered for good when the sound runs short; length_ stays as it was.
  std::uint64_t soundLength_;
  std::uint64_t length_;
  std::uint64_t position_ = 0;
};

}  // namespace

std::unique_ptr<AudioSource> PadWithSilence(std::unique_ptr<AudioSource> sound, std::uint64_t frames) {
  return std::make_unique<PaddedSound>(std::move(sound), frames);
}

}  // namespace selvarune
