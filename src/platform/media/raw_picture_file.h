#pragma once
// The uncompressed pictures (24-bit and 15-bit RGB) of an indexed AVI file,
// converted into our pixels straight from a guarded mapping of the file at the
// places its index gives: the demuxer's copy of every picture into a packet is
// skipped (a read into a buffer of ours when the file cannot be mapped). The
// rows are laid out as libavcodec's rawvideo decoder laid out the first
// picture (bottom-up or not, padded or not), so the pixels and the times are
// the decoder's. Any file it has a doubt about stays with the demuxer. One
// thread at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/media/guarded_file_mapping.h"
#include "platform/regular_file.h"

struct AVFormatContext;
struct AVCodecContext;

namespace selvarune {

class RawPictureFile {
 public:
  // The track's pictures when they can be read directly, or none. Reads the
  // track's first packet through `format` and says so in `readPacket`: the
  // caller rewinds the demuxer when none is returned.
  static std::unique_ptr<RawPictureFile> Open(AVFormatContext& format, int track, const AVCodecContext& codec,
                                              const std::string& path, bool& readPacket);

  // The next picture's time and duration in the track's time base; false at the end.
  bool Next(std::int64_t& pts, std::int64_t& duration);
  // The picture Next last gave, in our pixels; false when the file no longer
  // holds it (it shrank, a read failed): the track ends there.
  bool Picture(Bitmap& picture);
  // Back to the first picture.
  void Rewind() noexcept { next_ = 0; }

 private:
  struct Entry {
    std::int64_t position;  // of the picture's first byte
    std::int64_t pts;
  };
  explicit RawPictureFile(RegularFile file) : file_(std::move(file)) {}
  // The picture whose bytes are at `bytes` into `picture`, already at its size.
  void Convert(const std::uint8_t* bytes, Bitmap& picture) const;

  RegularFile file_;
  std::unique_ptr<GuardedFileMapping> mapping_;
  std::vector<Entry> entries_;  // the pictures with bytes, in order
  std::size_t next_ = 0;
  std::int64_t duration_ = 0;
  int size_ = 0;         // bytes of every picture
  int firstRow_ = 0;     // where the top row starts in them
  int linesize_ = 0;     // from one row to the next below, negative bottom-up
  int pixelFormat_ = 0;  // libavutil's
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;  // the picture being converted, without a mapping
};

}  // namespace selvarune
