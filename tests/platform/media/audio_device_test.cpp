// A sound device on the virtual clock: where a play stands after each
// operation, and the end each one reports.

#include "platform/media/audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/steady_clock.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/media_device_set.h"
#include "platform/media/media_errors.h"
#include "platform/media/ui_queue.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

class AudioDeviceTest : public ::testing::Test {
 protected:
  static fs::path Sound() {
    return fs::path(::testing::TempDir()) / ("audio_device_" + std::to_string(getpid()) + ".wav");
  }
  static void SetUpTestSuite() {
    const testing::ProgramOutcome made =
        testing::RunProgram("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                       "sine=frequency=440:sample_rate=22050:duration=1", Sound().string()});
    ASSERT_EQ(made.code, 0) << made.err;
  }
  static void TearDownTestSuite() { fs::remove(Sound()); }

  void SetUp() override {
    devices_ = MakeHeadlessMediaDevices(timeline_, clock_, transcript_);
    devices_->SetEndReport(
        [this](MediaDeviceId, MediaOutcome outcome) { ends_.emplace_back(clock_.Milliseconds(), outcome); });
    device_ = dynamic_cast<AudioDevice*>(&devices_->Device(MediaDeviceId::Wav));
    ASSERT_NE(device_, nullptr);
  }
  void RunUntil(std::uint64_t when) {
    while (timeline_.NextDue() && *timeline_.NextDue() <= when) {
      clock_.SleepUntil(*timeline_.NextDue());
      timeline_.RunOneDue();
    }
    clock_.SleepUntil(when);
  }

  VirtualClock clock_;
  VirtualTimeline timeline_{clock_};
  std::ostringstream transcript_;
  std::unique_ptr<MediaDevices> devices_;
  AudioDevice* device_ = nullptr;
  std::vector<std::pair<std::uint64_t, MediaOutcome>> ends_;
};

TEST_F(AudioDeviceTest, PauseHoldsThePlaceAndPlayGoesOnFromThere) {
  device_->Open(Sound().string());
  device_->Play(false, true);
  RunUntil(400);
  device_->Pause();
  EXPECT_EQ(device_->Mode(), MediaMode::Paused);
  RunUntil(1400);
  EXPECT_EQ(device_->Position(), 400u * 44100 / 1000);
  device_->Play(false, true);
  EXPECT_EQ(device_->Mode(), MediaMode::Playing);
  RunUntil(3000);
  EXPECT_EQ(device_->Mode(), MediaMode::Stopped);
  using Ends = std::vector<std::pair<std::uint64_t, MediaOutcome>>;
  EXPECT_EQ(ends_, (Ends{{400, MediaOutcome::Aborted}, {2000, MediaOutcome::Completed}}));
  // At the end of the medium, Play starts again from its beginning.
  device_->Play(false, false);
  EXPECT_EQ(device_->Position(), 0u);
  // Paused, Stop and Rewind leave the pause.
  device_->Pause();
  device_->Stop(false);
  EXPECT_EQ(device_->Mode(), MediaMode::Stopped);
  EXPECT_NE(transcript_.str().find("MEDIA: WAV pause\n"), std::string::npos) << transcript_.str();
}

// A medium that cannot be read past its first second.
// A blocking play holds the run; what it lets happen meanwhile (the captions)
// is called at the times it asks for, on the play's own clock.
TEST_F(AudioDeviceTest, ABlockingPlayCallsItsWatchWhenAskedUntilItEnds) {
  std::vector<std::uint64_t> called;
  std::vector<std::uint64_t> places;
  device_->SetBlockingWatch([&]() -> std::optional<std::uint64_t> {
    called.push_back(clock_.Milliseconds());
    places.push_back(device_->Place()->milliseconds);
    return 300;
  });
  device_->Open(Sound().string());
  device_->Play(true, true);
  EXPECT_EQ(called, (std::vector<std::uint64_t>{0, 300, 600, 900}));
  EXPECT_EQ(places, called);
  EXPECT_EQ(clock_.Milliseconds(), 1000u);
  EXPECT_EQ(device_->Mode(), MediaMode::Stopped);
  // Without a watch, the wait is as it always was.
  device_->SetBlockingWatch(nullptr);
  device_->Play(true, false);
  EXPECT_EQ(called.size(), 4u);
  EXPECT_EQ(clock_.Milliseconds(), 2000u);
}

class BreakingSource : public AudioSource {
 public:
  std::uint64_t Length() const override { return 10 * 44100; }
  void Seek(std::uint64_t frame) override { at_ = frame; }
  std::size_t Read(float* out, std::size_t frames) override {
    if (at_ >= 44100) throw UnreadableFormat("casse.wav", "Invalid data found when processing input");
    std::fill(out, out + frames * 2, 0.0f);
    at_ += frames;
    return frames;
  }

 private:
  std::uint64_t at_ = 0;
};

class WaitingQueue : public UiQueue {
 public:
  void Post(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    posted_.notify_all();
  }
  // Runs the first work posted, waiting for it at most 20 s; false if none came.
  bool RunOne() {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      if (!posted_.wait_for(lock, std::chrono::seconds(20), [this] { return !work_.empty(); })) return false;
      work = std::move(work_.front());
      work_.erase(work_.begin());
    }
    work();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::function<void()>> work_;
};

// A streaming sound device on a silent output that plays as the real clock
// runs: it takes a second of sound at once into its queue.
struct StreamingRig {
  explicit StreamingRig(std::function<std::unique_ptr<AudioSource>()> source)
      : device(
            MediaDeviceId::Wav, [source = std::move(source)](const std::string&, std::string&) { return source(); },
            MakeStreamingEngine([this]() -> AudioVoice& { return *voice; }, queue), reports, transcript,
            [] { return 44100; }) {}

  SteadyClock clock;
  std::unique_ptr<AudioOutput> output = MakeSilentAudioOutput(clock);
  std::unique_ptr<AudioVoice> voice = output->MakeVoice();
  WaitingQueue queue;
  const MediaTranscript transcript;
  EndReports reports{queue, transcript};
  AudioDevice device;
};

TEST(StreamingAudioDeviceTest, AMediumThatBreaksMidwayEndsItsPlayFailed) {
  // The decoder thread meets the damage after the first second.
  StreamingRig rig([] { return std::make_unique<BreakingSource>(); });
  std::vector<MediaOutcome> ends;
  rig.reports.SetReceiver([&ends](MediaDeviceId, MediaOutcome outcome) { ends.push_back(outcome); });
  rig.device.Open("casse.wav");
  rig.device.Play(false, true);
  ASSERT_TRUE(rig.queue.RunOne());  // the engine tells the device, whose report reaches the run in that event
  EXPECT_EQ(ends, std::vector<MediaOutcome>{MediaOutcome::Failed});
  EXPECT_EQ(rig.device.Mode(), MediaMode::Stopped);
}

// A third of a second of silence.
class Silence : public AudioSource {
 public:
  std::uint64_t Length() const override { return 44100 / 3; }
  void Seek(std::uint64_t frame) override { at_ = frame; }
  std::size_t Read(float* out, std::size_t frames) override {
    const std::size_t n = std::min<std::uint64_t>(frames, Length() - at_);
    std::fill(out, out + n * 2, 0.0f);
    at_ += n;
    return n;
  }

 private:
  std::uint64_t at_ = 0;
};

TEST(StreamingAudioDeviceTest, ABlockingPlayLeavesItsThreadToTheWatch) {
  StreamingRig rig([] { return std::make_unique<Silence>(); });
  const std::thread::id caller = std::this_thread::get_id();
  int calls = 0;
  bool onTheCaller = true;
  rig.device.SetBlockingWatch([&]() -> std::optional<std::uint64_t> {
    ++calls;
    onTheCaller = onTheCaller && std::this_thread::get_id() == caller;
    return 20;
  });
  rig.device.Open("silence.wav");
  rig.device.Play(true, false);
  // Called as the wait began and again while the third of a second played.
  EXPECT_GE(calls, 2);
  EXPECT_TRUE(onTheCaller);
  EXPECT_EQ(rig.device.Mode(), MediaMode::Stopped);
  EXPECT_EQ(rig.device.Position(), 44100u / 3);
}

}  // namespace
}  // namespace selvarune
