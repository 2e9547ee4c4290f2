#pragma once
// The picture track of a video file (AVI, QuickTime, whatever FFmpeg reads),
// chosen by the file's content, decoded frame after frame into our bitmaps.
// One thread at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace selvarune {

// When a decoded picture is due, in milliseconds from the start.
struct VideoFrame {
  std::int64_t time = 0;
  std::int64_t end = 0;  // when the next one is due
};

// Why a file cannot be shown; `detail` is FFmpeg's own words, when it said any.
struct VideoOpenFailure {
  enum class Kind { Unreadable, NoPicture, UnsupportedCodec };
  Kind kind;
  std::string detail;
};

class VideoDecoder {
 public:
  // Opens the file and its first picture track, or says why not. The
  // uncompressed pictures of an indexed AVI file are read straight from the
  // file unless `readRawDirectly` is false: the same pictures and times.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, VideoOpenFailure* failure,
                                            bool readRawDirectly = true);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int Width() const noexcept;
  int Height() const noexcept;
  // Whether the pictures are read straight from the file.
  bool ReadsRawDirectly() const noexcept;
  // Whether the file also carries a sound track FFmpeg can decode.
  bool HasSound() const noexcept { return hasSound_; }
  // When the last frame that really stands in the file ends, in milliseconds,
  // from its packets (a header's claim is not trusted). Reads the whole file
  // once; the decoding position is not changed.
  std::int64_t Length();
  // When each picture that stands in the file is due, in milliseconds, in
  // order; known once Length has read the file.
  const std::vector<std::int64_t>& PictureTimes() const noexcept { return times_; }

  // Decodes the next frame in showing order and tells when it is due; false
  // at the end (or past errors that end the track). Every frame is decoded,
  // as later ones build on it, but only those converted by Picture cost a
  // colour conversion: a late frame is dropped for almost nothing.
  bool Next(VideoFrame& frame);
  // How many bitmaps a caller may number for Picture.
  static constexpr int kKeptPictures = 8;
  // The frame Next last decoded, in our pixels at the track's size. When
  // `kept` (0 to kKeptPictures - 1) numbers one of the caller's bitmaps that
  // only this decoder writes, pixels it already holds right may be left as
  // they are: a palette picture converts only what changed.
  void Picture(Bitmap& picture, int kept = -1);
  // Back to the first frame.
  void Rewind();

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  bool hasSound_ = false;
  std::int64_t length_ = -1;
  std::vector<std::int64_t> times_;
};

}  // namespace selvarune
