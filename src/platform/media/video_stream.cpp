#include "platform/media/video_stream.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace selvarune {
namespace {

// Even when every frame comes late, one in so many is shown.
constexpr int kMaxDropsInARow = 8;

}  // namespace

VideoStream::VideoStream(std::unique_ptr<VideoDecoder> decoder)
    : decoder_(std::move(decoder)), width_(decoder_->Width()), height_(decoder_->Height()) {
  worker_ = std::thread([this] { Work(); });
}

VideoStream::~VideoStream() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void VideoStream::Follow(Position position, FrameDue frameDue) {
  {
    std::lock_guard lock(mutex_);
    position_ = std::move(position);
    frameDue_ = std::move(frameDue);
    duePending_ = false;
  }
  changed_.notify_all();
}

void VideoStream::Rewind() {
  {
    std::lock_guard lock(mutex_);
    ++generation_;
    ahead_.clear();
    ended_ = false;
    asked_ = 0;
    duePending_ = false;
    needFirst_ = true;
  }
  changed_.notify_all();
}

std::int64_t VideoStream::Passed() const { return std::max(asked_, position_ ? position_() : 0); }

void VideoStream::Take(std::int64_t time) {
  while (!ahead_.empty() && (ahead_.front().frame.time <= time || needFirst_)) {
    current_ = ahead_.front().picture;
    needFirst_ = false;
    ahead_.pop_front();
  }
}

std::shared_ptr<const Bitmap> VideoStream::FrameAt(std::int64_t time, bool exact) {
  std::unique_lock lock(mutex_);
  asked_ = time;
  duePending_ = false;
  Take(time);
  // Every frame due by `time` is known once a later one waits or the track has ended.
  while (exact && ahead_.empty() && !ended_) {
    changed_.notify_all();
    changed_.wait(lock);
    Take(time);
  }
  std::shared_ptr<const Bitmap> picture = current_;
  lock.unlock();
  changed_.notify_all();
  return picture;
}

std::shared_ptr<Bitmap> VideoStream::SparePicture(int* kept) {
  // The queue, the picture shown and the one a window paints now: a few more
  // than the queue's depth are enough, past that a new one is made.
  constexpr std::size_t kMostKept = kDepth + 4;
  static_assert(kMostKept <= VideoDecoder::kKeptPictures);
  for (std::size_t i = 0; i < made_.size(); ++i) {
    if (made_[i].use_count() == 1) {
      // Whoever let go of it last has finished reading it.
      std::atomic_thread_fence(std::memory_order_acquire);
      *kept = static_cast<int>(i);
      return made_[i];
    }
  }
  auto picture = std::make_shared<Bitmap>();
  *kept = -1;
  if (made_.size() < kMostKept) {
    *kept = static_cast<int>(made_.size());
    made_.push_back(picture);
  }
  return picture;
}

void VideoStream::Work() {
  std::uint64_t decoding = 0;  // the generation the decoder's position belongs to
  int dropsInARow = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return;
    if (decoding != generation_) {
      decoding = generation_;
      dropsInARow = 0;
      lock.unlock();
      decoder_->Rewind();
      lock.lock();
      continue;
    }
    if (frameDue_ && !duePending_ && !ahead_.empty() && ahead_.front().frame.time <= position_()) {
      duePending_ = true;
      const FrameDue call = frameDue_;
      lock.unlock();
      call();
      lock.lock();
      continue;
    }
    if (ahead_.size() < kDepth && !ended_) {
      const std::int64_t passed = Passed();
      const bool keepAnyway = dropsInARow >= kMaxDropsInARow || needFirst_;
      lock.unlock();
      VideoFrame frame;
      const bool decoded = decoder_->Next(frame);
      std::shared_ptr<Bitmap> picture;
      if (decoded && (frame.end > passed || keepAnyway)) {
        int kept = -1;
        picture = SparePicture(&kept);
        decoder_->Picture(*picture, kept);
      }
      lock.lock();
      if (decoding != generation_) continue;  // rewound meanwhile
      if (!decoded) {
        ended_ = true;
      } else if (picture) {
        dropsInARow = 0;
        ahead_.push_back({frame, std::move(picture)});
      } else {
        ++dropsInARow;
      }
      changed_.notify_all();
      continue;
    }
    if (frameDue_ && !duePending_ && !ahead_.empty()) {
      // Sleep until the next picture falls due, looking again now and then as
      // a sound clock does not run quite like the wall clock.
      const std::int64_t wait = std::clamp<std::int64_t>(ahead_.front().frame.time - position_(), 1, 20);
      changed_.wait_for(lock, std::chrono::milliseconds(wait));
    } else {
      changed_.wait(lock);
    }
  }
}

}  // namespace selvarune
