// Plays on the audio output: a decoder thread reads the medium ahead into the
// device's voice and, once the voice has played it all, posts the end.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "platform/media.h"
#include "platform/media/audio_output.h"
#include "platform/media/play_engine.h"
#include "platform/media/ui_queue.h"

namespace selvarune {
namespace {

constexpr std::size_t kChunkFrames = 1024;
constexpr auto kPollPause = std::chrono::milliseconds(4);

class StreamingEngine : public PlayEngine {
 public:
  StreamingEngine(std::function<AudioVoice&()> voice, UiQueue& queue) : getVoice_(std::move(voice)), queue_(queue) {}
  ~StreamingEngine() override { Join(); }

  void Start(AudioSource& source, std::uint64_t frame, std::function<void(bool)> finished) override {
    Join();
    if (voice_ == nullptr) voice_ = &getVoice_();
    voice_->Clear();
    source.Seek(frame);
    from_ = frame;
    source_ = &source;
    stop_.store(false);
    failed_ = false;
    worker_ = std::thread([this, &source, finished = std::move(finished)] { Feed(source, finished); });
  }

  std::uint64_t Halt() override {
    stop_.store(true);
    Join();
    const std::uint64_t reached = Position();
    if (voice_ != nullptr) voice_->Clear();
    from_ = reached;
    return reached;
  }

  bool WaitUntilEnded() override {
    Join();
    return failed_;
  }

  bool WaitWatching(const Meanwhile& meanwhile) override {
    std::future<bool> ended = std::async(std::launch::async, [this] { return WaitUntilEnded(); });
    for (auto next = meanwhile(); next; next = meanwhile())
      if (ended.wait_for(std::chrono::milliseconds(*next)) == std::future_status::ready) break;
    return ended.get();
  }

  std::uint64_t Position() const override {
    const std::uint64_t played = voice_ != nullptr ? voice_->PlayedFrames() : 0;
    // The source's length as it stands: the play may have found the real end.
    return source_ != nullptr ? std::min(source_->Length(), from_ + played) : from_;
  }

 private:
  void Join() {
    if (worker_.joinable()) worker_.join();
  }

  void Feed(AudioSource& source, const std::function<void(bool)>& finished) {
    std::vector<float> chunk(kChunkFrames * 2);
    bool failed = false;
    try {
      bool more = true;
      while (more && !stop_.load()) {
        if (voice_->Writable() < kChunkFrames) {
          std::this_thread::sleep_for(kPollPause);
          continue;
        }
        const std::size_t n = source.Read(chunk.data(), kChunkFrames);
        std::size_t done = 0;
        while (done < n && !stop_.load()) done += voice_->Write(chunk.data() + done * 2, n - done);
        more = n == kChunkFrames;
      }
      while (!stop_.load() && voice_->Queued() > 0) std::this_thread::sleep_for(kPollPause);
    } catch (...) {
      // Whatever stops the reading (a damaged medium, memory) ends the play
      // failed; nothing may leave the thread.
      failed = true;
    }
    if (stop_.load()) return;
    failed_ = failed;
    queue_.Post([finished, failed] { finished(failed); });
  }

  std::function<AudioVoice&()> getVoice_;
  UiQueue& queue_;
  AudioVoice* voice_ = nullptr;
  std::thread worker_;
  std::atomic<bool> stop_{false};
  bool failed_ = false;  // written by the worker before it ends, read after joining
  std::uint64_t from_ = 0;
  const AudioSource* source_ = nullptr;  // the one playing or last played
};

}  // namespace

std::unique_ptr<PlayEngine> MakeStreamingEngine(std::function<AudioVoice&()> voice, UiQueue& queue) {
  return std::make_unique<StreamingEngine>(std::move(voice), queue);
}

}  // namespace selvarune
