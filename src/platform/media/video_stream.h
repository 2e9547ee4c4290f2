#pragma once
// A video's pictures decoded ahead on a worker thread into a short queue, for
// the thread that shows them. Frames already late when decoded are dropped
// without being converted; the queue never holds more than a few frames, so a
// slow machine shows fewer pictures, never a growing delay.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/media/video_decoder.h"

namespace selvarune {

class VideoStream {
 public:
  // How far the play has got, in milliseconds of the video; called on the
  // worker, so it must be safe from any thread.
  using Position = std::function<std::int64_t()>;
  // Called on the worker when a new picture falls due; not again before the
  // showing thread has asked for it (FrameAt).
  using FrameDue = std::function<void()>;

  explicit VideoStream(std::unique_ptr<VideoDecoder> decoder);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }

  // While the play runs on a real clock: the worker drops frames that the
  // position has passed and tells when the next one falls due. Empty
  // functions: the play runs on a virtual clock, frames come only when asked.
  void Follow(Position position, FrameDue frameDue);
  // Back to the first picture; what was decoded ahead is dropped.
  void Rewind();
  // The picture due at `time` (the last one whose time has come), the first
  // picture before that. With `exact`, waits until the worker has decoded up
  // to `time`; otherwise takes what is ready now. Null before any picture.
  std::shared_ptr<const Bitmap> FrameAt(std::int64_t time, bool exact);

 private:
  struct Decoded {
    VideoFrame frame;
    std::shared_ptr<const Bitmap> picture;
  };
  static constexpr std::size_t kDepth = 3;

  void Work();
  // A picture to decode into: one made before that nobody holds any more, or
  // a new one; `kept` is its number among those kept, -1 for one not kept.
  std::shared_ptr<Bitmap> SparePicture(int* kept);  // on the worker
  std::int64_t Passed() const;                      // under the lock
  void Take(std::int64_t time);                     // under the lock

  std::unique_ptr<VideoDecoder> decoder_;  // the worker's alone once it runs
  int width_ = 0;
  int height_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Decoded> ahead_;
  std::shared_ptr<const Bitmap> current_;
  std::uint64_t generation_ = 0;  // grows with each Rewind
  bool ended_ = false;            // the decoder has nothing more for this generation
  bool stopping_ = false;
  bool duePending_ = false;
  bool needFirst_ = true;   // the next picture decoded shows whatever its time
  std::int64_t asked_ = 0;  // the latest time FrameAt was asked for
  Position position_;
  FrameDue frameDue_;
  std::vector<std::shared_ptr<Bitmap>> made_;  // the worker's alone
  std::thread worker_;
};

}  // namespace selvarune
