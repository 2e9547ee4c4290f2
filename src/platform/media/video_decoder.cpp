#include "platform/media/video_decoder.h"

#include <algorithm>
#include <limits>

#include "platform/media/ffmpeg_pointers.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/packed_pictures.h"
#include "platform/media/palette_picture_updater.h"
#include "platform/media/raw_picture_file.h"
#include "platform/media/regular_file_input.h"
#include "platform/media/yuv_pictures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace selvarune {
namespace {

// Old files lie about their sizes; anything this large is not a picture of theirs.
constexpr int kMaxSide = 4096;
// A broken track gives up after this many undecodable packets in a row.
constexpr int kMaxFailuresInARow = 256;
constexpr std::int64_t kDefaultFrameMilliseconds = 66;

struct ScalerFreer {
  void operator()(SwsContext* context) const noexcept { sws_freeContext(context); }
};

// Only AVI and QuickTime, from the file itself: a file that is really a
// playlist or a list of other files must not make FFmpeg open anything else.
FormatPointer OpenFormat(const std::string& path, int* error) {
  AVFormatContext* context = AllocateRegularFileInput();
  if (context == nullptr) {
    *error = AVERROR(ENOMEM);
    return nullptr;
  }
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", kVideoContainers, 0);
  *error = avformat_open_input(&context, path.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (*error < 0) return nullptr;
  return FormatPointer(context);
}

// Cover art is stored as a video stream holding one still picture; the attached-picture flag tells
// it from a real track.
bool IsPictureTrack(const AVStream* stream) {
  return stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0;
}

// The demuxer reads the packets of that track only.
void KeepOnlyTrack(AVFormatContext& format, int track) {
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    if (static_cast<int>(i) != track) format.streams[i]->discard = AVDISCARD_ALL;
  }
}

AVPixelFormat PlainRangeFormat(AVPixelFormat format) {
  switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: return format;
  }
}

// What the converter was made for: the decoded picture's size and format.
struct ScalerSetting {
  int width = 0;
  int height = 0;
  int format = -1;
  bool fullRange = false;
  bool operator==(const ScalerSetting&) const = default;
};

}  // namespace

struct VideoDecoder::Impl {
  FormatPointer format;
  std::unique_ptr<AVCodecContext, CodecCloser> codec;
  std::unique_ptr<AVFrame, FrameFreer> decoded{av_frame_alloc()};
  std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  std::unique_ptr<RawPictureFile> raw;  // the pictures read straight from the file, or none
  bool rawPicture = false;              // whether Next gave one of them
  ScalerSetting scalerSetting;
  PalettePictureUpdater palettes;
  std::string path;
  int stream = -1;
  AVRational timeBase{1, 1000};
  std::int64_t startPts = 0;
  std::int64_t frameMilliseconds = kDefaultFrameMilliseconds;
  int width = 0;
  int height = 0;
  bool draining = false;
  bool finished = false;
  std::int64_t lastTime = 0;
  std::int64_t lastEnd = 0;

  std::int64_t Milliseconds(std::int64_t pts) const {
    // With a time base of 1/600 and a start of 300, a pts of 1500 is 1200 ticks in, so 2000 ms.
    return av_rescale_q(pts - startPts, timeBase, AVRational{1, 1000});
  }

  // A picture's duration in milliseconds; the track's frame time when it has none.
  std::int64_t DurationMilliseconds(std::int64_t duration) const {
    return duration > 0 ? av_rescale_q(duration, timeBase, AVRational{1, 1000}) : frameMilliseconds;
  }

  // Tells when a picture of time `pts` (none: AV_NOPTS_VALUE) and `duration`
  // in the track's time base is due.
  void Stamp(VideoFrame& frame, std::int64_t pts, std::int64_t duration) {
    std::int64_t time = lastEnd;
    if (pts != AV_NOPTS_VALUE) time = Milliseconds(pts);
    // Pictures never go back in time, even when a broken file says so.
    time = std::max(time, lastTime);
    frame.time = time;
    frame.end = time + std::max<std::int64_t>(DurationMilliseconds(duration), 1);
    lastTime = time;
    lastEnd = frame.end;
  }

  // Back to the start of the file, for the demuxer and the decoder.
  void RewindDemuxer() {
    if (av_seek_frame(format.get(), stream, startPts, AVSEEK_FLAG_BACKWARD) < 0)
      avformat_seek_file(format.get(), -1, std::numeric_limits<std::int64_t>::min(), 0, 0, AVSEEK_FLAG_BYTE);
    avformat_flush(format.get());
    avcodec_flush_buffers(codec.get());
  }

  // Hands the decoder its next packet of the picture track; at the end of the
  // file, starts draining it.
  void Feed() {
    int failures = 0;
    for (;;) {
      const int read = av_read_frame(format.get(), packet.get());
      if (read < 0) {
        // A null packet makes the codec give out the pictures it still holds back for reordering,
        // then report its end. A read error takes this path as well as the end of the file.
        avcodec_send_packet(codec.get(), nullptr);
        draining = true;
        return;
      }
      // The empty chunks that repeat the previous picture are not decoded; a
      // packet cut short by the end of the file is, as other players do.
      const bool usable = packet->stream_index == stream && packet->size > 0;
      const int sent = usable ? avcodec_send_packet(codec.get(), packet.get()) : 0;
      av_packet_unref(packet.get());
      if (!usable) continue;
      // An accepted packet sends control back to Next, which tries to receive again. Refused ones
      // are passed over, and only these count as failures: unusable packets neither add to the
      // count nor reset it.
      if (sent >= 0 || sent == AVERROR(EAGAIN)) return;
      if (++failures >= kMaxFailuresInARow) {
        finished = true;
        return;
      }
    }
  }

  void Convert(Bitmap& picture) {
    if (decoded->width == width && decoded->height == height &&
        (ConvertPackedPicture(*decoded, picture) || ConvertYuvPicture(*decoded, picture)))
      return;
    auto source = static_cast<AVPixelFormat>(decoded->format);
    // Motion JPEG's full-range formats are the plain ones with the range told
    // apart: the converter's fast paths take only those.
    const AVPixelFormat plain = PlainRangeFormat(source);
    const bool fullRange = plain != source;
    source = plain;
    // The converter is set up once per kind of picture: setting the range
    // rebuilds its tables, which cost as much as a conversion.
    const ScalerSetting setting{decoded->width, decoded->height, static_cast<int>(source), fullRange};
    if (!scaler || setting != scalerSetting) {
      scaler.reset(sws_getCachedContext(scaler.release(), decoded->width, decoded->height, source, width, height,
                                        AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr));
      if (scaler && fullRange) {
        const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        sws_setColorspaceDetails(scaler.get(), coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
      }
      scalerSetting = setting;
    }
    if (!scaler) {  // a format we cannot convert shows black
      picture.Resize(width, height);
      return;
    }
    if (picture.Width() != width || picture.Height() != height) picture.Resize(width, height);
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(picture.Data()), nullptr, nullptr, nullptr};
    int strides[4] = {width * 4, 0, 0, 0};
    sws_scale(scaler.get(), decoded->data, decoded->linesize, 0, decoded->height, planes, strides);
    // Palettes of old files and alpha channels leave the alpha byte at zero:
    // our pixels are opaque. Without either the converter writes it opaque.
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(source);
    if (description == nullptr || (description->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_ALPHA)) != 0) {
      MakeOpaque(picture.Data(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
  }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, VideoOpenFailure* failure,
                                                 bool readRawDirectly) {
  auto fail = [failure](VideoOpenFailure::Kind kind, std::string detail) -> std::unique_ptr<VideoDecoder> {
    if (failure != nullptr) *failure = {kind, std::move(detail)};
    return nullptr;
  };
  PrepareFfmpeg();
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  int error = 0;
  impl->format = OpenFormat(path, &error);
  if (!impl->format) return fail(VideoOpenFailure::Kind::Unreadable, FfmpegErrorText(error));
  error = avformat_find_stream_info(impl->format.get(), nullptr);
  if (error < 0) return fail(VideoOpenFailure::Kind::Unreadable, FfmpegErrorText(error));

  AVFormatContext* format = impl->format.get();
  bool hasSound = false;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* stream = format->streams[i];
    if (impl->stream < 0 && IsPictureTrack(stream)) impl->stream = static_cast<int>(i);
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && avcodec_find_decoder(stream->codecpar->codec_id))
      hasSound = true;
  }
  if (impl->stream < 0) return fail(VideoOpenFailure::Kind::NoPicture, {});
  KeepOnlyTrack(*format, impl->stream);
  AVStream* stream = format->streams[impl->stream];
  const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
  if (decoder == nullptr)
    return fail(VideoOpenFailure::Kind::UnsupportedCodec, avcodec_get_name(stream->codecpar->codec_id));
  const int width = stream->codecpar->width;
  const int height = stream->codecpar->height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return fail(VideoOpenFailure::Kind::NoPicture, std::to_string(width) + "x" + std::to_string(height));

  impl->codec.reset(avcodec_alloc_context3(decoder));
  if (!impl->codec) return fail(VideoOpenFailure::Kind::UnsupportedCodec, decoder->name);
  avcodec_parameters_to_context(impl->codec.get(), stream->codecpar);
  impl->codec->thread_count = 1;
  error = avcodec_open2(impl->codec.get(), decoder, nullptr);
  if (error < 0)
    return fail(VideoOpenFailure::Kind::UnsupportedCodec, std::string(decoder->name) + ": " + FfmpegErrorText(error));
  if (!impl->decoded || !impl->packet)
    return fail(VideoOpenFailure::Kind::Unreadable, FfmpegErrorText(AVERROR(ENOMEM)));

  impl->width = width;
  impl->height = height;
  impl->timeBase = stream->time_base.num > 0 && stream->time_base.den > 0 ? stream->time_base : AVRational{1, 1000};
  impl->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    const std::int64_t milliseconds = av_rescale(1000, rate.den, rate.num);
    if (milliseconds > 0 && milliseconds < 10000) impl->frameMilliseconds = milliseconds;
  }
  if (readRawDirectly) {
    bool readPacket = false;
    impl->raw = RawPictureFile::Open(*format, impl->stream, *impl->codec, path, readPacket);
    if (!impl->raw && readPacket) impl->RewindDemuxer();
  }
  auto video = std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
  video->hasSound_ = hasSound;
  return video;
}

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const noexcept { return impl_->width; }
int VideoDecoder::Height() const noexcept { return impl_->height; }
bool VideoDecoder::ReadsRawDirectly() const noexcept { return impl_->raw != nullptr; }

std::int64_t VideoDecoder::Length() {
  if (length_ >= 0) return length_;
  // Set before the work starts, so a failure is remembered as length 0 and the file is not read
  // again.
  length_ = 0;
  int error = 0;
  FormatPointer format = OpenFormat(impl_->path, &error);
  if (!format || avformat_find_stream_info(format.get(), nullptr) < 0) return length_;
  if (impl_->stream >= static_cast<int>(format->nb_streams)) return length_;
  KeepOnlyTrack(*format, impl_->stream);
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  if (!packet) return length_;
  std::int64_t end = 0;
  while (av_read_frame(format.get(), packet.get()) >= 0) {
    if (packet->stream_index == impl_->stream) {
      const std::int64_t pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
      if (pts != AV_NOPTS_VALUE) {
        const std::int64_t start = impl_->Milliseconds(pts);
        // Packets come in decoding order, so the last one read need not end last: if 400 to 440 is
        // followed by 360 to 400, the end stays 440.
        end = std::max(end, start + impl_->DurationMilliseconds(packet->duration));
        times_.push_back(start);
      }
    }
    av_packet_unref(packet.get());
  }
  // Sorting turns decoding order into showing order; unique only drops equal neighbours, so it
  // must come after.
  std::sort(times_.begin(), times_.end());
  times_.erase(std::unique(times_.begin(), times_.end()), times_.end());
  length_ = end;
  return length_;
}

bool VideoDecoder::Next(VideoFrame& frame) {
  Impl& impl = *impl_;
  if (impl.raw) {
    std::int64_t pts = 0;
    std::int64_t duration = 0;
    impl.rawPicture = !impl.finished && impl.raw->Next(pts, duration);
    if (!impl.rawPicture) {
      impl.finished = true;
      return false;
    }
    impl.Stamp(frame, pts, duration);
    return true;
  }
  av_frame_unref(impl.decoded.get());
  int failures = 0;
  while (!impl.finished) {
    const int received = avcodec_receive_frame(impl.codec.get(), impl.decoded.get());
    if (received == AVERROR(EAGAIN)) {
      if (impl.draining) break;
      impl.Feed();
      continue;
    }
    if (received == AVERROR_EOF) break;
    if (received < 0) {
      // A picture that does not decode is skipped, up to a point.
      if (++failures >= kMaxFailuresInARow) break;
      continue;
    }
    impl.Stamp(frame, impl.decoded->best_effort_timestamp, impl.decoded->pkt_duration);
    return true;
  }
  impl.finished = true;
  return false;
}

void VideoDecoder::Picture(Bitmap& picture, int kept) {
  static_assert(kKeptPictures == PalettePictureUpdater::kKept);
  Impl& impl = *impl_;
  if (impl.raw) {
    impl.palettes.Forget(kept);
    if (impl.rawPicture && impl.raw->Picture(picture)) return;
    if (impl.rawPicture) {
      impl.finished = true;  // the file no longer holds it: the track ends, as the demuxer's would
      impl.rawPicture = false;
    }
    picture.Resize(impl.width, impl.height);
    return;
  }
  const AVFrame& decoded = *impl.decoded;
  if (decoded.width == impl.width && decoded.height == impl.height && impl.palettes.Convert(decoded, picture, kept))
    return;
  impl.palettes.Forget(kept);
  if (decoded.data[0] == nullptr) {
    picture.Resize(impl.width, impl.height);
    return;
  }
  impl.Convert(picture);
}

void VideoDecoder::Rewind() {
  Impl& impl = *impl_;
  av_frame_unref(impl.decoded.get());
  if (impl.raw) {
    impl.raw->Rewind();
    impl.rawPicture = false;
  } else {
    impl.RewindDemuxer();
  }
  impl.draining = false;
  impl.finished = false;
  impl.lastTime = 0;
  impl.lastEnd = 0;
}

}  // namespace selvarune
