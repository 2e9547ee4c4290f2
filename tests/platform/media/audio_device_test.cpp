// A sound device on the virtual clock: where a play stands after each
// operation, and the end each one reports.

#include "platform/media/audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/media_device_set.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

class AudioDeviceTest : public ::testing::Test {
 protected:
  static fs::path Sound() { return fs::path(::testing::TempDir()) / ("audio_device_" + std::to_string(getpid()) + ".wav"); }
  static void SetUpTestSuite() {
    const testing::ProgramOutcome made = testing::RunProgram(
        "ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=1",
                   Sound().string()});
    ASSERT_EQ(made.code, 0) << made.err;
  }
  static void TearDownTestSuite() { fs::remove(Sound()); }

  void SetUp() override {
    devices_ = MakeHeadlessMediaDevices(timeline_, clock_, transcript_);
    devices_->SetEndReport([this](MediaDeviceId, MediaOutcome outcome) { ends_.emplace_back(clock_.Milliseconds(), outcome); });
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

}  // namespace
}  // namespace selvarune
