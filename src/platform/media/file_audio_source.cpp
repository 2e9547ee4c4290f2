#include "platform/media/file_audio_source.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include "platform/media/audio_resampler.h"
#include "platform/media/ffmpeg_pointers.h"
#include "platform/media/media_errors.h"
#include "platform/media/pending_frames.h"
#include "platform/media/regular_file_input.h"
#include "platform/media/sound_lengths.h"
#include "platform/regular_file.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

std::string FfmpegErrorText(int code) {
  // UTF-8, as the error texts take their details.
  switch (code) {
    case AVERROR_INVALIDDATA: return MediaDetail(SELVARUNE_TEXT("Media", "données invalides"));
    case AVERROR(EINVAL): return MediaDetail(SELVARUNE_TEXT("Media", "paramètre invalide"));
    case AVERROR(ENOMEM): return MediaDetail(SELVARUNE_TEXT("Media", "mémoire insuffisante"));
    case AVERROR(EIO): return MediaDetail(SELVARUNE_TEXT("Media", "erreur de lecture"));
    case AVERROR(ENOENT): return MediaDetail(SELVARUNE_TEXT("Media", "fichier introuvable"));
    case AVERROR(EACCES):
    case AVERROR(EPERM): return MediaDetail(SELVARUNE_TEXT("Media", "accès refusé"));
    case AVERROR_EOF: return MediaDetail(SELVARUNE_TEXT("Media", "fin de fichier prématurée"));
    case AVERROR_DECODER_NOT_FOUND: return MediaDetail(SELVARUNE_TEXT("Media", "décodeur introuvable"));
    case AVERROR_DEMUXER_NOT_FOUND: return MediaDetail(SELVARUNE_TEXT("Media", "format inconnu"));
    case AVERROR_STREAM_NOT_FOUND: return MediaDetail(SELVARUNE_TEXT("Media", "piste introuvable"));
    case AVERROR_PATCHWELCOME:
    case AVERROR(ENOSYS): return MediaDetail(SELVARUNE_TEXT("Media", "fonction non prise en charge"));
    default:
      return WithArguments(MediaDetail(SELVARUNE_TEXT("Media", "erreur de décodage %1")), {std::to_string(code)});
  }
}

void PrepareFfmpeg() {
  static std::once_flag once;
  std::call_once(once, [] {
    av_log_set_level(AV_LOG_QUIET);
    // Some demuxers allocate what a header claims: a 1 KB WAV can ask for
    // gigabytes. No medium of ours needs one block this large.
    av_max_alloc(kLargestFfmpegBlock);
  });
}

namespace {

// One pass over the file: demuxer and decoder of its sound stream.
class Decoder {
 public:
  Decoder(const std::string& file, const char* containers) : file_(file), containers_(containers) { Open(); }

  const AVStream& Stream() const { return *format_->streams[stream_]; }
  // FFmpeg's name of the container it reads the file as.
  std::string ContainerName() const { return format_->iformat->name; }

  // Back to the first packet for another pass; false when the file cannot seek
  // there (open it again instead).
  bool Rewind() {
    const AVStream& stream = Stream();
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    if (avformat_seek_file(format_.get(), stream_, INT64_MIN, start, start, 0) < 0) return false;
    avcodec_flush_buffers(codecContext_.get());
    draining_ = false;
    return true;
  }
  const AVCodecContext& Codec() const { return *codecContext_; }

  // The next decoded frame, or null at the end of what the file holds. A packet
  // the decoder refuses is skipped; damaged data at the end ends the stream, as
  // players do. Throws MediaError when the file cannot be read any more.
  const AVFrame* Next() {
    for (;;) {
      const int received = avcodec_receive_frame(codecContext_.get(), frame_.get());
      if (received >= 0) return frame_.get();
      if (received == AVERROR_EOF) return nullptr;
      if (draining_) return nullptr;
      const int read = av_read_frame(format_.get(), packet_.get());
      if (read < 0) {
        if (read == AVERROR(EIO)) throw UnreadableFormat(file_, FfmpegErrorText(read));
        draining_ = true;
        avcodec_send_packet(codecContext_.get(), nullptr);
        continue;
      }
      if (packet_->stream_index == stream_) avcodec_send_packet(codecContext_.get(), packet_.get());
      av_packet_unref(packet_.get());
    }
  }

 private:
  void Open() {
    RegularFile opened = RequirePlainFile(file_);
    // A WAV file says so in its first bytes: its demuxer reads it without
    // trying every other on it. Whatever it refuses goes through the probe, as
    // every other file does.
    std::string head;
    const bool wav = av_match_list("wav", containers_, ',') > 0 && opened.ReadInto(head, 12) && head.size() == 12 &&
                     head.starts_with("RIFF") && head.ends_with("WAVE");
    if (wav) {
      try {
        static const AVInputFormat* const wavDemuxer = av_find_input_format("wav");
        OpenAs(wavDemuxer);
        return;
      } catch (const MediaError&) {}
    }
    OpenAs(nullptr);
  }

  // Opens the file as `container`, or as what its bytes look like when null.
  void OpenAs(const AVInputFormat* container) {
    const std::string& file = file_;
    frame_.reset();
    packet_.reset();
    codecContext_.reset();
    format_.reset();
    AVFormatContext* opened = AllocateRegularFileInput();
    if (opened == nullptr) throw UnreadableFormat(file, FfmpegErrorText(AVERROR(ENOMEM)));
    // The file itself and only sound containers: a playlist or a concat list
    // named like a sound must not make FFmpeg open other files or the network.
    // Set here rather than as options, which FFmpeg looks up by name.
    opened->protocol_whitelist = av_strdup("file");
    opened->format_whitelist = av_strdup(containers_);
    // avformat_open_input frees the context when it fails to open the file.
    int status = opened->protocol_whitelist == nullptr || opened->format_whitelist == nullptr
                     ? AVERROR(ENOMEM)
                     : avformat_open_input(&opened, file.c_str(), container, nullptr);
    if (status < 0 && opened != nullptr) avformat_free_context(opened);
    if (status < 0) throw UnreadableFormat(file, FfmpegErrorText(status));
    format_.reset(opened);
    status = avformat_find_stream_info(format_.get(), nullptr);
    if (status < 0) throw UnreadableFormat(file, FfmpegErrorText(status));
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream_ < 0) throw UnreadableFormat(file, MediaDetail(SELVARUNE_TEXT("Media", "aucune piste sonore")));
    const AVCodecParameters* parameters = format_->streams[stream_]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (codec == nullptr) {
      throw UnreadableFormat(file, WithArguments(MediaDetail(SELVARUNE_TEXT("Media", "codec %1 non pris en charge")),
                                                 {avcodec_get_name(parameters->codec_id)}));
    }
    codecContext_.reset(avcodec_alloc_context3(codec));
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (codecContext_ == nullptr || packet_ == nullptr || frame_ == nullptr)
      throw DeviceBusy(MediaDetail(SELVARUNE_TEXT("Media", "mémoire")));
    status = avcodec_parameters_to_context(codecContext_.get(), parameters);
    if (status >= 0) status = avcodec_open2(codecContext_.get(), codec, nullptr);
    if (status < 0) throw UnreadableFormat(file, FfmpegErrorText(status));
  }

  std::string file_;
  const char* containers_;
  // Declared in the order they are made: freed in the reverse order.
  FormatPointer format_;
  CodecPointer codecContext_;
  PacketPointer packet_;
  FramePointer frame_;
  int stream_ = -1;
  bool draining_ = false;
};

std::uint64_t ToOutputFrames(std::uint64_t frames, int fromRate, int toRate) {
  return OutputFrames(frames, static_cast<std::uint64_t>(fromRate), static_cast<std::uint64_t>(toRate));
}

// The length as the file's header or container tells it, and whether a decode
// must still confirm it.
struct ToldLength {
  std::uint64_t frames = 0;  // at the output's rate; 0: not told
  bool checked = true;
};

class FileAudioSource : public AudioSource {
 public:
  FileAudioSource(std::string file, AudioFormat output, LengthFrom lengthFrom, const char* containers)
      : file_(std::move(file)), containers_(containers), output_(output), resampler_(output) {
    decoder_ = std::make_unique<Decoder>(file_, containers_);
    const ToldLength told = lengthFrom == LengthFrom::Container ? ToldLength{ContainerLength()} : HeaderLength();
    length_ = told.frames;
    checked_ = told.checked;
    if (length_ == 0) {
      length_ = DecodedLength(*decoder_);
      checked_ = true;
      if (!decoder_->Rewind()) decoder_ = std::make_unique<Decoder>(file_, containers_);
    }
    if (length_ == 0) throw NoSound(file_);
  }

  std::uint64_t Length() const override { return length_; }

  std::uint64_t CheckedLength() override {
    if (!checked_) {
      // Another pass, so that the play's own stays where it is.
      Decoder counting(file_, containers_);
      length_ = DecodedLength(counting);
      checked_ = true;
    }
    return length_;
  }

  void Seek(std::uint64_t frame) override {
    frame = std::min<std::uint64_t>(frame, length_);
    if (frame == position_ && decoder_ != nullptr) return;
    if (frame < position_ || decoder_ == nullptr) Restart();
    // Decoding up to the place is exact whatever the file's index says.
    std::array<float, 1024 * 2> discard;
    while (position_ < frame) {
      const std::size_t n = Read(discard.data(), std::min<std::uint64_t>(1024, frame - position_));
      if (n == 0) break;
    }
  }

  std::size_t Read(float* out, std::size_t frames) override {
    if (!checked_) {
      // The told length is only an estimate: the stream says where it ends.
      const std::size_t done = pending_.Take(out, frames, [this] { return Refill(); });
      position_ += done;
      if (done < frames) {
        length_ = position_;
        checked_ = true;
      }
      return done;
    }
    frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, length_ - position_));
    std::size_t done = pending_.Take(out, frames, [this] { return Refill(); });
    // The stream gave less than it did when counted: silence keeps the length.
    if (done < frames) {
      std::fill(out + done * 2, out + frames * 2, 0.0f);
      done = frames;
    }
    position_ += done;
    return done;
  }

 private:
  std::uint64_t ContainerLength() const {
    const AVStream& stream = decoder_->Stream();
    const int rate = decoder_->Codec().sample_rate;
    if (stream.duration == AV_NOPTS_VALUE || stream.duration <= 0 || rate <= 0) return 0;
    const std::int64_t frames = av_rescale_q(stream.duration, stream.time_base, AVRational{1, rate});
    return ToOutputFrames(static_cast<std::uint64_t>(frames), rate, output_.sampleRate);
  }

  ToldLength HeaderLength() const {
    // The chunks before the sound data are small; one found past this is left to a decode.
    constexpr std::size_t kHeaderBytes = 64 * 1024;
    if (decoder_->ContainerName() != "wav") return {};
    std::optional<RegularFile> opened = RegularFile::Open(file_);
    std::string head;
    if (!opened || !opened->ReadInto(head, std::min<std::uint64_t>(kHeaderBytes, opened->Size()))) return {};
    std::istringstream in(head);
    const std::optional<selvarune::HeaderLength> header = WavHeaderLength(in, opened->Size());
    // A header that disagrees with the decoder about the rate is not trusted either.
    if (!header || header->rate != decoder_->Codec().sample_rate) return {};
    return {ToOutputFrames(header->frames, header->rate, output_.sampleRate), header->trusted};
  }

  std::uint64_t DecodedLength(Decoder& decoder) const {
    // Frames are counted at the file's rate and converted once per stretch of one rate.
    std::uint64_t frames = 0;
    std::uint64_t stretch = 0;
    int rate = 0;
    while (const AVFrame* frame = decoder.Next()) {
      if (frame->sample_rate <= 0 || frame->nb_samples <= 0) continue;
      if (frame->sample_rate != rate) {
        if (rate > 0) frames += ToOutputFrames(stretch, rate, output_.sampleRate);
        rate = frame->sample_rate;
        stretch = 0;
      }
      stretch += static_cast<std::uint64_t>(frame->nb_samples);
    }
    if (rate > 0) frames += ToOutputFrames(stretch, rate, output_.sampleRate);
    return frames;
  }

  void Restart() {
    if (decoder_ == nullptr || !decoder_->Rewind()) {
      decoder_.reset();
      decoder_ = std::make_unique<Decoder>(file_, containers_);
    }
    resampler_.Reset();
    pending_.Clear();
    position_ = 0;
    flushed_ = false;
  }

  bool Refill() {
    if (resampler_.Holding()) {
      resampler_.Drain(pending_.samples);
      return true;
    }
    if (flushed_) return false;
    if (const AVFrame* frame = decoder_->Next()) {
      resampler_.Convert(*frame, pending_.samples);
      return true;
    }
    resampler_.Flush(pending_.samples);
    flushed_ = true;
    return true;
  }

  std::string file_;
  const char* containers_;
  AudioFormat output_;
  AudioResampler resampler_;
  std::unique_ptr<Decoder> decoder_;
  // Read by the UI thread while a play's thread may correct it.
  std::atomic<std::uint64_t> length_ = 0;
  bool checked_ = true;
  std::uint64_t position_ = 0;
  PendingFrames pending_;
  bool flushed_ = false;
};

}  // namespace

std::unique_ptr<AudioSource> OpenSoundFile(const std::string& file, AudioFormat output, LengthFrom lengthFrom,
                                           const char* containers) {
  PrepareFfmpeg();
  return std::make_unique<FileAudioSource>(file, output, lengthFrom, containers);
}

}  // namespace selvarune
