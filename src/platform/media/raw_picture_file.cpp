#include "platform/media/raw_picture_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/media/ffmpeg_pointers.h"
#include "platform/media/packed_pictures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace selvarune {
namespace {

int BytesPerPixel(AVPixelFormat format) {
  switch (format) {
    case AV_PIX_FMT_BGR24:
    case AV_PIX_FMT_RGB24: return 3;
    case AV_PIX_FMT_RGB555LE: return 2;
    default: return 0;  // palettes and the rest stay with the decoder
  }
}

// Reads `count` bytes at `position`; false when the file no longer holds them all.
bool ReadAt(int fd, std::uint8_t* into, std::size_t count, std::int64_t position) {
  while (count > 0) {
    const ssize_t read = ::pread(fd, into, count, position);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    into += read;
    count -= static_cast<std::size_t>(read);
    position += read;
  }
  return true;
}

// The track's next packet with bytes, as the demuxer gives it.
PacketPointer NextPacket(AVFormatContext& format, int track) {
  PacketPointer packet(av_packet_alloc());
  while (packet && av_read_frame(&format, packet.get()) >= 0) {
    if (packet->stream_index == track && packet->size > 0) return packet;
    av_packet_unref(packet.get());
  }
  return nullptr;
}

// The picture a decoder of its own makes of `packet`; the raw decoder's
// picture refers to the packet's bytes when it took them as they are.
FramePointer DecodedAlone(const AVStream& stream, const AVPacket& packet) {
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (decoder == nullptr) return nullptr;
  CodecPointer codec(avcodec_alloc_context3(decoder));
  FramePointer frame(av_frame_alloc());
  if (!codec || !frame || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) return nullptr;
  codec->thread_count = 1;
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return nullptr;
  if (avcodec_send_packet(codec.get(), &packet) < 0 || avcodec_receive_frame(codec.get(), frame.get()) < 0)
    return nullptr;
  return frame;
}

}  // namespace

std::unique_ptr<RawPictureFile> RawPictureFile::Open(AVFormatContext& format, int track, const AVCodecContext& codec,
                                                     const std::string& path, bool& readPacket) {
  readPacket = false;
  const int bytesPerPixel = BytesPerPixel(codec.pix_fmt);
  if (codec.codec_id != AV_CODEC_ID_RAWVIDEO || bytesPerPixel == 0 || format.iformat == nullptr ||
      std::strcmp(format.iformat->name, "avi") != 0)
    return nullptr;
  AVStream& stream = *format.streams[track];
  const int count = avformat_index_get_entries_count(&stream);
  if (count <= 0 || stream.nb_frames <= 0) return nullptr;
  auto file = RegularFile::Open(path);
  if (!file) return nullptr;
  std::unique_ptr<RawPictureFile> raw(new RawPictureFile(std::move(*file)));

  std::int64_t previousPts = std::numeric_limits<std::int64_t>::min();
  for (int i = 0; i < count; ++i) {
    const AVIndexEntry* entry = avformat_index_get_entry(&stream, i);
    if (entry == nullptr || entry->timestamp <= previousPts || entry->pos < 0 || entry->size < 0) return nullptr;
    previousPts = entry->timestamp;
    if (entry->size == 0) continue;  // a chunk that repeats the previous picture: not decoded
    if (raw->size_ == 0) raw->size_ = entry->size;
    // Pictures of another size would be laid out otherwise by the decoder.
    if (entry->size != raw->size_) return nullptr;
    raw->entries_.push_back({entry->pos, entry->timestamp});
  }
  // An index short of the pictures the header counts (a file cut short, an
  // index the demuxer built only as far as it has read) is not trusted. The
  // empty chunks of dropped pictures are left out of it, but they count in
  // the chunks' times.
  const AVIndexEntry* lastEntry = avformat_index_get_entry(&stream, count - 1);
  if (raw->entries_.empty() || (count != stream.nb_frames && lastEntry->timestamp + 1 != stream.nb_frames))
    return nullptr;

  readPacket = true;
  const PacketPointer first = NextPacket(format, track);
  Entry& front = raw->entries_.front();
  if (!first || first->size != raw->size_ || first->pts != front.pts || first->pos < front.position) return nullptr;
  // The index tells where a picture's chunk starts; the packet, where its bytes do.
  const std::int64_t header = first->pos - front.position;
  for (Entry& entry : raw->entries_) {
    entry.position += header;
    if (entry.position + raw->size_ > static_cast<std::int64_t>(raw->file_.Size())) return nullptr;
  }
  const auto size = static_cast<std::size_t>(raw->size_);
  std::vector<std::uint8_t> check(size);
  if (!ReadAt(raw->file_.Descriptor(), check.data(), size, front.position) ||
      std::memcmp(check.data(), first->data, size) != 0)
    return nullptr;

  const FramePointer frame = DecodedAlone(stream, *first);
  if (!frame || frame->format != codec.pix_fmt || frame->width != codec.width || frame->height != codec.height ||
      frame->best_effort_timestamp != first->pts || frame->linesize[0] == 0)
    return nullptr;
  // Where the decoder found the rows in the packet's bytes (bottom-up rows,
  // their padding): the same in every picture of this size.
  const auto start = reinterpret_cast<std::uintptr_t>(first->data);
  const auto top = reinterpret_cast<std::uintptr_t>(frame->data[0]);
  if (top < start || top >= start + size) return nullptr;  // it made a copy of its own
  const auto firstRow = static_cast<std::int64_t>(top - start);
  const std::int64_t linesize = frame->linesize[0];
  const std::int64_t lastRow = firstRow + (codec.height - 1) * linesize;
  if (std::min(firstRow, lastRow) < 0 ||
      std::max(firstRow, lastRow) + std::int64_t{codec.width} * bytesPerPixel > raw->size_)
    return nullptr;

  // The last picture, reached by the demuxer's own seek, must stand where the index says too.
  const Entry& back = raw->entries_.back();
  if (raw->entries_.size() > 1) {
    if (av_seek_frame(&format, track, back.pts, AVSEEK_FLAG_BACKWARD) < 0) return nullptr;
    const PacketPointer last = NextPacket(format, track);
    if (!last || last->pts != back.pts || last->pos != back.position || last->size != raw->size_) return nullptr;
  }

  // Converting from the file's pages costs no copy at all (about 40 % of the
  // time of a read into a buffer and its conversion).
  raw->mapping_ = GuardedFileMapping::Map(raw->file_.Descriptor(), raw->file_.Size());
  raw->duration_ = frame->pkt_duration;
  raw->firstRow_ = static_cast<int>(firstRow);
  raw->linesize_ = static_cast<int>(linesize);
  raw->pixelFormat_ = codec.pix_fmt;
  raw->width_ = codec.width;
  raw->height_ = codec.height;
  return raw;
}

bool RawPictureFile::Next(std::int64_t& pts, std::int64_t& duration) {
  if (next_ >= entries_.size()) return false;
  pts = entries_[next_++].pts;
  duration = duration_;
  return true;
}

void RawPictureFile::Convert(const std::uint8_t* bytes, Bitmap& picture) const {
  AVFrame view{};
  view.format = pixelFormat_;
  view.width = width_;
  view.height = height_;
  view.data[0] = const_cast<std::uint8_t*>(bytes) + firstRow_;
  view.linesize[0] = linesize_;
  ConvertPackedPicture(view, picture);
}

bool RawPictureFile::Picture(Bitmap& picture) {
  if (next_ == 0) return false;
  const std::int64_t position = entries_[next_ - 1].position;
  const auto size = static_cast<std::size_t>(size_);
  // Sized before the guarded read, which must allocate nothing.
  if (picture.Width() != width_ || picture.Height() != height_) picture.Resize(width_, height_);
  if (mapping_) {
    struct Work {
      const RawPictureFile* raw;
      Bitmap* picture;
    } work{this, &picture};
    return mapping_->Read(
        static_cast<std::uint64_t>(position), size,
        [](const std::uint8_t* bytes, void* context) {
          const auto* job = static_cast<const Work*>(context);
          job->raw->Convert(bytes, *job->picture);
        },
        &work);
  }
  // One read of the whole picture: slices that stay in the processor's caches
  // measured slower, each read's own cost above what the cache saves.
  if (bytes_.empty()) bytes_.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
  if (!ReadAt(file_.Descriptor(), bytes_.data(), size, position)) return false;
  Convert(bytes_.data(), picture);
  return true;
}

}  // namespace selvarune
