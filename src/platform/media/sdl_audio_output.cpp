// The SDL2 output: one device for the process, a lock-free ring per voice,
// mixed in SDL's audio callback.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/media/audio_output.h"
#include "platform/media/media_errors.h"

namespace selvarune {
namespace {

// Mixes up to sixteen stereo float streams into one SDL device. A producer copies frames into its
// voice's ring, and SDL's audio thread adds up the rings of the unpaused voices and moves their
// read counters on, so the two sides meet only in atomics. The output's slots hold bare pointers
// to rings that the voices own. A voice therefore empties its slot under the device lock before
// its ring is freed, and the output must outlive its voices.
constexpr int kChannels = 2;
constexpr std::size_t kRingFrames = 16384;  // about a third of a second
constexpr std::size_t kMaxVoices = 16;

// Written by one producer, read by the callback; counters only grow.
struct VoiceRing {
  std::vector<float> samples = std::vector<float>(kRingFrames * kChannels);
  std::atomic<std::uint64_t> written{0};
  std::atomic<std::uint64_t> read{0};
  // Kept apart from `read` because Clear moves `read` up to `written` but starts this count again
  // at zero.
  std::atomic<std::uint64_t> played{0};
  std::atomic<bool> paused{false};
};

class SdlAudioOutput;

class SdlVoice : public AudioVoice {
 public:
  SdlVoice(SdlAudioOutput& output, std::size_t slot, std::unique_ptr<VoiceRing> ring)
      : output_(output), slot_(slot), ring_(std::move(ring)) {}
  ~SdlVoice() override;

  std::size_t Write(const float* frames, std::size_t count) override {
    const std::uint64_t written = ring_->written.load(std::memory_order_relaxed);
    const std::uint64_t read = ring_->read.load(std::memory_order_acquire);
    // The counters are not wrapped, so their difference is the fill. With written at 16380 and
    // read at 10 there is room for 14 frames, which go to places 16380 to 16383 and then 0 to 9.
    const std::size_t room = kRingFrames - static_cast<std::size_t>(written - read);
    const std::size_t n = std::min(room, count);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t at = static_cast<std::size_t>((written + i) % kRingFrames) * kChannels;
      ring_->samples[at] = frames[i * kChannels];
      ring_->samples[at + 1] = frames[i * kChannels + 1];
    }
    // Published only after the samples are in place: the release pairs with the acquire in Mix,
    // which would otherwise play frames not yet copied.
    ring_->written.store(written + n, std::memory_order_release);
    return n;
  }
  std::size_t Writable() const override {
    return kRingFrames - static_cast<std::size_t>(ring_->written.load(std::memory_order_relaxed) -
                                                  ring_->read.load(std::memory_order_acquire));
  }
  std::size_t Queued() const override {
    return static_cast<std::size_t>(ring_->written.load(std::memory_order_acquire) -
                                    ring_->read.load(std::memory_order_acquire));
  }
  std::uint64_t PlayedFrames() const override { return ring_->played.load(std::memory_order_acquire); }
  void SetPaused(bool paused) override { ring_->paused.store(paused, std::memory_order_release); }
  void Clear() override;

 private:
  SdlAudioOutput& output_;
  std::size_t slot_;
  std::unique_ptr<VoiceRing> ring_;
};

class SdlAudioOutput : public AudioOutput {
 public:
  explicit SdlAudioOutput(const Clock& clock) : clock_(clock) {
    // Must come before the first init: SDL would otherwise catch SIGINT and SIGTERM and turn them
    // into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool opened = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      opened = OpenDevice();
      // Shut down fully, or the second init would only count another user and keep the driver that
      // failed.
      if (!opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!opened) {
      // No sound card, or a driver named in SDL_AUDIODRIVER that does not open:
      // the dummy driver still takes the sound at real time, so plays end on time.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw NoAudioOutput(SDL_GetError());
      if (!OpenDevice()) {
        // Copied before SDL shuts down, since SDL_GetError points into SDL's own buffer. The
        // destructor does not run when a constructor throws, hence the quit here.
        const std::string detail = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw NoAudioOutput(detail);
      }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    silent_ = driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
    startedAt_ = clock_.Milliseconds();
    // SDL opens devices paused. The callback reads the format, `silent_` and `startedAt_` without
    // a lock, so they are set before it is let go.
    SDL_PauseAudioDevice(device_, 0);
  }
  ~SdlAudioOutput() override {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  AudioFormat Format() const override { return format_; }
  bool Silent() const override { return silent_; }
  std::unique_ptr<AudioVoice> MakeVoice() override {
    auto ring = std::make_unique<VoiceRing>();
    for (std::size_t slot = 0; slot < kMaxVoices; ++slot) {
      VoiceRing* expected = nullptr;
      // The exchange claims a free (null) slot in one step, so two callers cannot take the same
      // one. A failed try overwrites `expected`, which is why it is null again for each slot.
      if (voices_[slot].compare_exchange_strong(expected, ring.get())) {
        return std::make_unique<SdlVoice>(*this, slot, std::move(ring));
      }
    }
    throw DeviceBusy(MediaDetail(SELVARUNE_TEXT("Media", "toutes les voix de la sortie audio sont prises")));
  }

  void Release(std::size_t slot) {
    // While the lock is held the callback is not running, so once this returns Mix can no longer
    // be using the ring and the voice may free it.
    SDL_LockAudioDevice(device_);
    voices_[slot].store(nullptr, std::memory_order_release);
    SDL_UnlockAudioDevice(device_);
  }
  void Clear(VoiceRing& ring) {
    SDL_LockAudioDevice(device_);
    // Drops what is queued by moving the reader up to the writer. Under the lock, Mix cannot store
    // an older `read` over this one.
    ring.read.store(ring.written.load(std::memory_order_acquire), std::memory_order_release);
    ring.played.store(0, std::memory_order_release);
    SDL_UnlockAudioDevice(device_);
  }

 private:
  bool OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked (48000, say), so callers must produce frames at
    // the rate in `format_`. SDL converts the sample type and channels itself, which lets Mix
    // count on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return false;
    format_.sampleRate = obtained.freq;
    format_.channels = kChannels;
    return true;
  }

  static void Callback(void* userdata, Uint8* stream, int bytes) {
    static_cast<SdlAudioOutput*>(userdata)->Mix(reinterpret_cast<float*>(stream),
                                                static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels));
  }

  // The audio thread: no lock, no allocation.
  void Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * kChannels, 0.0f);
    const std::size_t taken = silent_ ? DueFrames(frames) : frames;
    for (auto& slot : voices_) {
      VoiceRing* ring = slot.load(std::memory_order_acquire);
      if (ring == nullptr || ring->paused.load(std::memory_order_acquire)) continue;
      const std::uint64_t read = ring->read.load(std::memory_order_relaxed);
      const std::uint64_t written = ring->written.load(std::memory_order_acquire);
      // A voice that has run short leaves the rest of the buffer silent, and `played` counts only
      // the frames it really gave.
      const std::size_t n = std::min(taken, static_cast<std::size_t>(written - read));
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>((read + i) % kRingFrames) * kChannels;
        out[i * kChannels] += ring->samples[at];
        out[i * kChannels + 1] += ring->samples[at + 1];
      }
      ring->read.store(read + n, std::memory_order_release);
      ring->played.fetch_add(n, std::memory_order_acq_rel);
    }
    // Voices are summed at full level, so two samples of 0.8 make 1.6 and are cut to 1.0.
    for (std::size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }

  // How many of the `frames` asked for are due by the clock (the audio thread's alone).
  std::size_t DueFrames(std::size_t frames) {
    // Counted from the start, not from the last call, so rounding never adds up. At 44100 Hz, 882
    // frames are due after 20 ms, and a request for 1024 gets 882; at 40 ms 1764 are due and 882
    // more are given.
    const std::uint64_t due =
        (clock_.Milliseconds() - startedAt_) * static_cast<std::uint64_t>(format_.sampleRate) / 1000;
    const std::size_t n =
        due > handedOut_ ? static_cast<std::size_t>(std::min<std::uint64_t>(frames, due - handedOut_)) : 0;
    handedOut_ += n;
    return n;
  }

  const Clock& clock_;
  std::uint64_t startedAt_ = 0;
  std::uint64_t handedOut_ = 0;
  SDL_AudioDeviceID device_ = 0;
  AudioFormat format_;
  bool silent_ = false;
  std::array<std::atomic<VoiceRing*>, kMaxVoices> voices_{};
};

SdlVoice::~SdlVoice() { output_.Release(slot_); }
void SdlVoice::Clear() { output_.Clear(*ring_); }

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput(const Clock& clock) { return std::make_unique<SdlAudioOutput>(clock); }

}  // namespace selvarune
