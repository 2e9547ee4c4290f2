// The SDL output on its dummy driver, which plays nothing: it takes the sound
// as the clock runs, never ahead of it, whatever the driver's own waits.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/media/audio_output.h"

namespace selvarune {
namespace {

// A clock the test moves; the audio thread reads it.
class SetClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override { return now.load(); }
  void SleepUntil(std::uint64_t when) override { now.store(when); }
  std::atomic<std::uint64_t> now{1000};
};

// Waits until the voice has played `frames`, then a little longer, so that a
// driver running ahead of the clock would have taken more.
std::uint64_t PlayedOnceSettled(const AudioVoice& voice, std::uint64_t frames) {
  for (int i = 0; i < 2000 && voice.PlayedFrames() < frames; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  return voice.PlayedFrames();
}

TEST(SdlAudioOutputTest, TheDummyDriverTakesTheSoundAsTheClockRuns) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  SetClock clock;
  const auto output = OpenSdlAudioOutput(clock);
  ASSERT_TRUE(output->Silent());
  const std::uint64_t rate = static_cast<std::uint64_t>(output->Format().sampleRate);
  const auto voice = output->MakeVoice();
  const std::vector<float> sound(2 * rate / 2, 0.25f);  // half a second
  ASSERT_EQ(voice->Write(sound.data(), rate / 4), rate / 4);
  // The clock stands still: nothing is taken.
  EXPECT_EQ(PlayedOnceSettled(*voice, 0), 0u);
  clock.now += 100;
  EXPECT_EQ(PlayedOnceSettled(*voice, rate / 10), rate / 10);
  clock.now += 50;
  EXPECT_EQ(PlayedOnceSettled(*voice, rate * 15 / 100), rate * 15 / 100);
}

}  // namespace
}  // namespace selvarune
