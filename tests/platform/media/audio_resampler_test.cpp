// The resampler hands out sound of any rate in pieces the output can take: a
// file that declares a rate of a few hertz costs no more memory than any other.
// A conversion kept from an earlier sound converts as a new one would.

#include "platform/media/audio_resampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

namespace selvarune {
namespace {

TEST(AudioResamplerTest, AVeryLowRateComesOutInBoundedPiecesAndWhole) {
  for (const int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    // 200 samples at 1 Hz, then at 2 Hz: 200 and 100 seconds at 44.1 kHz.
    for (const int rate : {1, 2}) {
      AudioResampler resampler(AudioFormat{44100, 2});
      std::vector<std::uint8_t> samples(200 * static_cast<std::size_t>(channels), 0x90);
      AVFrame* frame = av_frame_alloc();
      ASSERT_NE(frame, nullptr);
      frame->nb_samples = 200;
      frame->format = AV_SAMPLE_FMT_U8;
      frame->sample_rate = rate;
      av_channel_layout_default(&frame->ch_layout, channels);
      frame->data[0] = samples.data();
      frame->extended_data = frame->data;
      std::vector<float> out;
      std::size_t total = 0;
      std::size_t largest = 0;
      const auto piece = [&](auto&& make) {
        out.clear();
        make();
        total += out.size() / 2;
        largest = std::max(largest, out.size() / 2);
      };
      piece([&] { resampler.Convert(*frame, out); });
      while (resampler.Holding()) piece([&] { resampler.Drain(out); });
      piece([&] { resampler.Flush(out); });
      while (resampler.Holding()) piece([&] { resampler.Drain(out); });
      frame->data[0] = nullptr;
      av_frame_free(&frame);
      EXPECT_LE(largest, static_cast<std::size_t>(AudioResampler::kMostFrames));
      const double expected = 200.0 / rate * 44100;
      EXPECT_NEAR(static_cast<double>(total), expected, expected / 100);
    }
  }
}

// 1,000 samples of a tone, 16-bit mono at `rate`.
struct ToneFrame {
  explicit ToneFrame(int rate) : samples(1000) {
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<std::int16_t>((static_cast<int>(i * 37) % 2000 - 1000) * 20);
    frame = av_frame_alloc();
    frame->nb_samples = static_cast<int>(samples.size());
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = rate;
    av_channel_layout_default(&frame->ch_layout, 1);
    frame->data[0] = reinterpret_cast<std::uint8_t*>(samples.data());
    frame->extended_data = frame->data;
  }
  ~ToneFrame() {
    frame->data[0] = nullptr;
    av_frame_free(&frame);
  }
  ToneFrame(const ToneFrame&) = delete;
  ToneFrame& operator=(const ToneFrame&) = delete;
  std::vector<std::int16_t> samples;
  AVFrame* frame = nullptr;
};

// The frame converted, then the end of the stream.
std::vector<float> Whole(AudioResampler& resampler, const AVFrame& frame) {
  std::vector<float> out;
  resampler.Convert(frame, out);
  while (resampler.Holding()) resampler.Drain(out);
  resampler.Flush(out);
  while (resampler.Holding()) resampler.Drain(out);
  return out;
}

TEST(AudioResamplerTest, AConversionKeptFromAnEarlierSoundConvertsAsANewOne) {
  // Rates no other test converts from: the first conversion of each is new.
  ToneFrame odd(11111);
  ToneFrame other(23456);
  const AudioFormat output{44100, 2};
  std::vector<float> fresh;
  {
    AudioResampler first(output);
    fresh = Whole(first, *odd.frame);
  }
  ASSERT_FALSE(fresh.empty());
  {
    // Left holding samples it never gave out.
    AudioResampler unfinished(output);
    std::vector<float> out;
    unfinished.Convert(*odd.frame, out);
  }
  {
    AudioResampler again(output);
    EXPECT_EQ(Whole(again, *odd.frame), fresh);
  }
  {
    // A sound whose rate changes and comes back.
    AudioResampler changing(output);
    std::vector<float> out;
    changing.Convert(*odd.frame, out);
    changing.Convert(*other.frame, out);
    EXPECT_EQ(Whole(changing, *odd.frame), fresh);
  }
}

}  // namespace
}  // namespace selvarune
