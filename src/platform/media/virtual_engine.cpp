// Plays on the virtual clock: nothing is decoded, the end falls due on the
// timeline after the medium's length.
#include <algorithm>
#include <memory>

#include "platform/clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/play_engine.h"

namespace selvarune {
namespace {

class VirtualEngine : public PlayEngine {
 public:
  VirtualEngine(VirtualTimeline& timeline, Clock& clock, int sampleRate)
      : timeline_(timeline), clock_(clock), rate_(static_cast<std::uint64_t>(sampleRate)) {}

  void Start(AudioSource& source, std::uint64_t frame, std::function<void(bool)> finished) override {
    // Nothing is decoded on the virtual clock: where the length was only
    // estimated, the first play checks it, so the end falls when the sound ends.
    length_ = source.CheckedLength();
    from_ = std::min(frame, length_);
    startedAt_ = clock_.Milliseconds();
    playing_ = true;
    dueAt_ = startedAt_ + PlayMilliseconds(length_ - from_, rate_);
    const std::uint64_t play = ++plays_;
    timeline_.At(dueAt_, [this, alive = std::weak_ptr<bool>(alive_), play, finished = std::move(finished)] {
      if (!alive.expired() && play == plays_ && playing_) {
        playing_ = false;
        finished(false);
      }
    });
  }

  std::uint64_t Halt() override {
    // Read while playing_ is still set; afterwards Position would only return the old from_.
    const std::uint64_t reached = Position();
    playing_ = false;
    ++plays_;
    from_ = reached;
    return reached;
  }

  bool WaitUntilEnded() override {
    if (playing_) clock_.SleepUntil(dueAt_);
    playing_ = false;
    // Keeps an item still waiting from reporting an end the caller has already waited for.
    ++plays_;
    from_ = length_;
    return false;
  }

  bool WaitWatching(const Meanwhile& meanwhile) override {
    for (auto next = meanwhile(); playing_ && next && clock_.Milliseconds() + *next < dueAt_; next = meanwhile())
      clock_.SleepUntil(clock_.Milliseconds() + *next);
    return WaitUntilEnded();
  }

  std::uint64_t Position() const override {
    if (!playing_) return from_;
    const std::uint64_t elapsed = clock_.Milliseconds() - startedAt_;
    // From frame 22050, 500 ms at 44100 Hz reach frame 44100, or the length if that is less.
    return std::min(length_, from_ + elapsed * rate_ / 1000);
  }

 private:
  VirtualTimeline& timeline_;
  Clock& clock_;
  std::uint64_t rate_;
  std::uint64_t length_ = 0;
  std::uint64_t from_ = 0;
  std::uint64_t startedAt_ = 0;
  std::uint64_t dueAt_ = 0;
  std::uint64_t plays_ = 0;
  bool playing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the timeline's items
};

}  // namespace

std::unique_ptr<PlayEngine> MakeVirtualEngine(VirtualTimeline& timeline, Clock& clock, int sampleRate) {
  return std::make_unique<VirtualEngine>(timeline, clock, sampleRate);
}

}  // namespace selvarune
