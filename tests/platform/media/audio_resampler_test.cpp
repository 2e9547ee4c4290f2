// The resampler hands out sound of any rate in pieces the output can take: a
// file that declares a rate of a few hertz costs no more memory than any other.

#include "platform/media/audio_resampler.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace selvarune
