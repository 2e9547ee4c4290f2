#include "platform/media/audio_resampler.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/media/media_errors.h"

namespace selvarune {
namespace {

// Room for `samples` that libswresample writes before they go to their
// vector, so that the vector grows by what was made, not by the room it might
// have needed. One for each thread: a thread's conversions never overlap.
float* Scratch(std::size_t samples) {
  thread_local std::unique_ptr<float[]> buffer;
  thread_local std::size_t size = 0;
  if (size < samples) {
    buffer = std::make_unique_for_overwrite<float[]>(samples);
    size = samples;
  }
  return buffer.get();
}

}  // namespace

AudioResampler::AudioResampler(AudioFormat output) : output_(output) {}

AudioResampler::~AudioResampler() { Release(); }

void AudioResampler::Release() noexcept {
  if (keepable_) {
    KeepConversion(key_, swr_);
    swr_ = nullptr;
  }
  swr_free(&swr_);
}

void AudioResampler::Configure(const AVFrame& frame) {
  AVChannelLayout inLayout{};
  if (frame.ch_layout.nb_channels > 0 && frame.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_copy(&inLayout, &frame.ch_layout);
  } else {
    av_channel_layout_default(&inLayout, frame.ch_layout.nb_channels > 0 ? frame.ch_layout.nb_channels : 1);
  }
  const bool native = inLayout.order == AV_CHANNEL_ORDER_NATIVE;
  const ConversionKey key{frame.sample_rate, frame.format,      inLayout.nb_channels, native ? inLayout.u.mask : 0,
                          output_.sampleRate, output_.channels};
  if (swr_ != nullptr && key == key_) {
    av_channel_layout_uninit(&inLayout);
    return;
  }
  Release();
  // The filters the conversion makes grow with the input's rate over the
  // output's: a header claiming millions of samples a second would have it
  // build hundreds of megabytes of them. No sound was ever recorded that fast.
  if (frame.sample_rate <= 0 || frame.sample_rate > kFastestInputRate) {
    av_channel_layout_uninit(&inLayout);
    throw MediaError(kErrorUnreadableFormat, "Format audio non converti");
  }
  key_ = key;
  keepable_ = native;
  if (keepable_) swr_ = TakeKeptConversion(key_);
  if (swr_ != nullptr) {
    av_channel_layout_uninit(&inLayout);
    return;
  }
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, output_.channels);
  const int status = swr_alloc_set_opts2(&swr_, &outLayout, AV_SAMPLE_FMT_FLT, output_.sampleRate, &inLayout,
                                         static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&outLayout);
  av_channel_layout_uninit(&inLayout);
  if (status < 0 || swr_ == nullptr || swr_init(swr_) < 0) {
    swr_free(&swr_);
    throw MediaError(kErrorUnreadableFormat, "Format audio non converti");
  }
}

void AudioResampler::Append(std::vector<float>& out, int room, const std::uint8_t* const* input, int count) {
  holding_ = false;
  if (room <= 0) return;
  room = std::min(room, kMostFrames);
  const auto channels = static_cast<std::size_t>(output_.channels);
  float* const scratch = Scratch(static_cast<std::size_t>(room) * channels);
  auto* target = reinterpret_cast<std::uint8_t*>(scratch);
  const int made = swr_convert(swr_, &target, room, const_cast<const std::uint8_t**>(input), count);
  if (made > 0) out.insert(out.end(), scratch, scratch + static_cast<std::size_t>(made) * channels);
  // What did not fit waits in the resampler.
  holding_ = made == room;
}

void AudioResampler::Convert(const AVFrame& frame, std::vector<float>& out) {
  if (frame.nb_samples <= 0 || frame.sample_rate <= 0) return;
  Configure(frame);
  Append(out, swr_get_out_samples(swr_, frame.nb_samples), frame.extended_data, frame.nb_samples);
}

void AudioResampler::Drain(std::vector<float>& out) {
  if (swr_ == nullptr || !holding_) return;
  // No new input: after the stream's end a null input goes on flushing; before,
  // an empty one (a plane for each channel libswresample may look at).
  const std::array<const std::uint8_t*, 64> none{};
  Append(out, kMostFrames, flushed_ ? nullptr : none.data(), 0);
}

void AudioResampler::Flush(std::vector<float>& out) {
  if (swr_ == nullptr) return;
  flushed_ = true;
  Append(out, swr_get_out_samples(swr_, 0), nullptr, 0);
}

void AudioResampler::Reset() {
  // Initialised again for the same rates, the context forgets the samples it
  // held but keeps its filters, whose making is most of the cost of a start.
  if (swr_ != nullptr && swr_init(swr_) < 0) swr_free(&swr_);
  holding_ = false;
  flushed_ = false;
}

}  // namespace selvarune
