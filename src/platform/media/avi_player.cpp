#include "platform/media/avi_player.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "platform/media/end_reports.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_device_set.h"
#include "platform/media/media_errors.h"
#include "platform/media/media_transcript.h"
#include "platform/media/padded_sound.h"
#include "platform/media/play_engine.h"
#include "platform/media/ui_queue.h"
#include "platform/media/video_stream.h"

namespace selvarune {
namespace {

// How often a blocking play looks for a new picture to show.
constexpr auto kBlockingPause = std::chrono::milliseconds(4);

Rect Union(const Rect& a, const Rect& b) {
  // An empty rectangle is left out rather than merged, otherwise its zero corner would stretch the
  // result to the window's origin.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::string VideoFailureText(const VideoOpenFailure& failure) {
  switch (failure.kind) {
    case VideoOpenFailure::Kind::Unreadable: return failure.detail;
    case VideoOpenFailure::Kind::NoPicture:
      return failure.detail.empty()
                 ? MediaDetail(SELVARUNE_TEXT("Media", "aucune image"))
                 : WithArguments(MediaDetail(SELVARUNE_TEXT("Media", "aucune image utilisable (%1)")),
                                 {failure.detail});
    case VideoOpenFailure::Kind::UnsupportedCodec:
      return WithArguments(MediaDetail(SELVARUNE_TEXT("Media", "codec %1 non pris en charge")), {failure.detail});
  }
  return failure.detail;
}

// The video's time after `frames` of its sound (rounded down: the picture due then).
std::int64_t MillisecondsAt(std::uint64_t frames, std::uint64_t rate) {
  // FrameFrom rounds up so that a time survives the trip to frames and back. At 44100 Hz, 33 ms
  // gives frame 1456, which maps back to 33; frame 1455 would map to 32, and the picture before
  // would be shown.
  return static_cast<std::int64_t>(frames * 1000 / rate);
}

// The first frame of sound at or after `milliseconds`.
std::uint64_t FrameFrom(std::uint64_t milliseconds, std::uint64_t rate) { return (milliseconds * rate + 999) / 1000; }

// The clock a video follows: its engine's position.
VideoStream::Position ClockOf(const PlayEngine& inner, std::uint64_t rate) {
  // The engine is captured by reference, so a stream must be told to stop following before that
  // engine goes away.
  return [&inner, rate] { return MillisecondsAt(inner.Position(), rate); };
}

}  // namespace

// The device's engine, with the pictures following each of its moves.
class AviPlayer::FollowingEngine : public PlayEngine {
 public:
  FollowingEngine(std::unique_ptr<PlayEngine> inner, AviPlayer& owner) : inner_(std::move(inner)), owner_(owner) {}

  void Start(AudioSource& source, std::uint64_t frame, std::function<void(bool)> finished) override {
    owner_.Starting(frame);
    inner_->Start(source, frame, std::move(finished));
    owner_.Following(*inner_);
  }
  std::uint64_t Halt() override {
    owner_.Halting();
    const std::uint64_t reached = inner_->Halt();
    owner_.Repaint(owner_.Area(), false);
    return reached;
  }
  bool WaitUntilEnded() override { return owner_.WaitShowing(*inner_, {}); }
  bool WaitWatching(const Meanwhile& meanwhile) override { return owner_.WaitShowing(*inner_, meanwhile); }
  std::uint64_t Position() const override { return inner_->Position(); }

 private:
  std::unique_ptr<PlayEngine> inner_;
  AviPlayer& owner_;
};

AviPlayer::AviPlayer(std::unique_ptr<PlayEngine> engine, EndReports& reports, const MediaTranscript& transcript,
                     std::function<AudioFormat()> format, UiQueue& queue, bool realTime)
    : transcript_(transcript),
      format_(std::move(format)),
      queue_(queue),
      realTime_(realTime),
      sound_(
          MediaDeviceId::Avi, [this](const std::string& file, std::string&) { return OpenVideo(file); },
          std::make_unique<FollowingEngine>(std::move(engine), *this), reports, transcript,
          [this] { return format_().sampleRate; }) {}

// Repaints posted by Following may still sit in the queue. They look at this flag through a weak
// pointer, so they do nothing once it is false or gone.
AviPlayer::~AviPlayer() {
  *alive_ = false;
  // The sound device, destroyed first, halts its play with no window left to
  // repaint (the window may be gone already: runs hand it back when they end).
  window_ = nullptr;
}

void AviPlayer::SetRunWindow(RunWindow* window) {
  // The old window lets go of the overlay before the pointer changes. The new one gets it just
  // when a video is open and has been shown, so handing over a window in mid-play keeps the
  // picture visible.
  if (window_ != nullptr) window_->SetVideoOverlay(nullptr);
  window_ = window;
  if (window_ != nullptr && shown_ && video_) window_->SetVideoOverlay(this);
}

// Called by sound_ while Open runs. It returns the sound to play and leaves the pictures in
// opening_ and opening_times_. Any throw before that point leaves opening_ null.
std::unique_ptr<AudioSource> AviPlayer::OpenVideo(const std::string& file) {
  RequirePlainFile(file);
  VideoOpenFailure failure{VideoOpenFailure::Kind::Unreadable, {}};
  std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(file, &failure);
  if (!decoder) throw UnreadableFormat(file, VideoFailureText(failure));
  // The pictures' length, in milliseconds, is turned into frames rounded up, so that the padded
  // sound doesn't end before the last picture has had its time.
  const std::uint64_t pictureFrames = FrameFrom(static_cast<std::uint64_t>(decoder->Length()), Rate());
  std::unique_ptr<AudioSource> sound;
  if (decoder->HasSound()) {
    try {
      sound = OpenSoundFile(file, format_(), LengthFrom::Decoding, kVideoContainers);
    } catch (const MediaError&) {
      // A sound track that cannot be decoded leaves the pictures to be shown alone.
    }
  }
  // With neither pictures that last nor sound that lasts, there is no clock to play by, so the
  // open fails.
  if (pictureFrames == 0 && (sound == nullptr || sound->Length() == 0)) throw NoSound(file);
  // The times are copied out first because the decoder is handed over to the stream on the next
  // line.
  opening_times_ = decoder->PictureTimes();
  opening_ = std::make_unique<VideoStream>(std::move(decoder));
  // sound may be null here, when the file has no sound track or its track could not be decoded;
  // the result is then silence alone.
  return PadWithSilence(std::move(sound), pictureFrames);
}

void AviPlayer::DropVideo() {
  if (!video_) return;
  // The area is taken while the video still exists, since Area() is empty once it is gone and the
  // old picture would stay on the window.
  const Rect area = Area();
  // The overlay is withdrawn before the stream is destroyed, so the window no longer asks for its
  // pictures.
  if (window_ != nullptr) window_->SetVideoOverlay(nullptr);
  video_.reset();
  times_.clear();
  shown_ = false;
  asked_ = 0;
  Repaint(area, false);
}

// The sound is closed before the pictures are dropped, so that a running play halts while its
// stream still exists. When the new file fails to open, the old video is already gone and video_
// stays null.
void AviPlayer::Open(const std::string& file) {
  sound_.Close();
  DropVideo();
  opening_.reset();
  sound_.Open(file);
  video_ = std::move(opening_);
  times_ = std::move(opening_times_);
}

void AviPlayer::Close() {
  sound_.Close();
  DropVideo();
}

void AviPlayer::Play(bool wait, bool report) { sound_.Play(wait, report); }
void AviPlayer::Stop(bool report) { sound_.Stop(report); }
void AviPlayer::Rewind() {
  sound_.Rewind();
  // With the play stopped, the first picture is decoded here and waited for, so the repaint below
  // finds it ready.
  if (shown_ && video_ && sound_.Mode() == MediaMode::Stopped) FrameAt(0, true);
  Repaint(Area(), false);
}
void AviPlayer::NextTrack() { sound_.NextTrack(); }
MediaMode AviPlayer::Mode() const { return sound_.Mode(); }
std::uint32_t AviPlayer::ErrorNumber() const { return sound_.ErrorNumber(); }
std::string AviPlayer::ErrorText() const { return sound_.ErrorText(); }
void AviPlayer::SetControlBar(const Rect& bounds, bool visible) {
  if (window_ != nullptr) window_->ShowControlBar(*this, bounds, visible);
}

bool AviPlayer::CanDo(MediaButton button) const {
  if (button == MediaButton::Step || button == MediaButton::Back)
    return video_ && sound_.Mode() == MediaMode::Stopped && StepTarget(button == MediaButton::Step).has_value();
  return sound_.CanDo(button);
}

// With pictures due at 0, 40 and 80 ms and the position at 40, upper_bound gives 80: forward goes
// to 80 and back goes two entries earlier, to 0. At position 0 there is no step back, and at 80
// none forward.
std::optional<std::int64_t> AviPlayer::StepTarget(bool forward) const {
  // The first picture due after now; the one before it is shown now.
  const auto after = std::upper_bound(times_.begin(), times_.end(), PositionMilliseconds());
  if (forward) return after == times_.end() ? std::nullopt : std::optional<std::int64_t>(*after);
  if (after - times_.begin() < 2) return std::nullopt;
  return *(after - 2);
}

void AviPlayer::Do(MediaButton button) {
  if (button == MediaButton::Step || button == MediaButton::Back) {
    if (!CanDo(button)) return;
    const std::int64_t target = *StepTarget(button == MediaButton::Step);
    // The first frame of sound at or after the picture's time, so that the picture shown is that one.
    sound_.MoveTo(FrameFrom(static_cast<std::uint64_t>(target), Rate()));
    if (shown_) FrameAt(target, true);
  } else {
    sound_.Do(button);
    // A stop or a rewind moves a video that does not play: show where it is now.
    if (shown_ && video_ && sound_.Mode() != MediaMode::Playing) FrameAt(PositionMilliseconds(), true);
  }
  Repaint(Area(), false);
}

void AviPlayer::ShowVideo(int x, int y) {
  transcript_.Line("ANIM", "show " + std::to_string(x) + " " + std::to_string(y));
  // The old place is noted before the corner changes. Repainting the union of both areas wipes the
  // picture where it was and draws it where it is now.
  const Rect before = shown_ ? Area() : Rect{};
  x_ = x;
  y_ = y;
  if (!video_) return;
  shown_ = true;
  if (window_ != nullptr) window_->SetVideoOverlay(this);
  Repaint(Union(before, Area()), false);
}

std::int64_t AviPlayer::PositionMilliseconds() const { return MillisecondsAt(sound_.Position(), Rate()); }

// An empty area stands for "nothing on the window", and Repaint ignores it, so callers need no
// check of their own.
Rect AviPlayer::Area() const {
  if (!video_ || !shown_) return {};
  return {x_, y_, x_ + video_->Width(), y_ + video_->Height()};
}

void AviPlayer::Repaint(const Rect& area, bool now) {
  if (window_ == nullptr || area.Empty()) return;
  // WaitShowing asks for this immediate form, because its loop holds the thread until the play
  // ends.
  if (now) {
    window_->PresentNow(area);
  } else {
    window_->Present(area);
  }
}

// Pictures are asked for in rising time order. asked_ holds the last time, and an earlier one
// rewinds the stream first.
std::shared_ptr<const Bitmap> AviPlayer::FrameAt(std::int64_t time, bool exact) {
  // A play that went back (a rewind, a loop) takes the pictures back with it.
  if (time < asked_) video_->Rewind();
  asked_ = time;
  return video_->FrameAt(time, exact);
}

std::shared_ptr<const Bitmap> AviPlayer::FrameNow(int& x, int& y) {
  if (!video_ || !shown_) return nullptr;
  x = x_;
  y = y_;
  // In real time the picture at hand is taken without waiting; headless, the exact one is waited
  // for, so the result does not depend on decoding speed.
  return FrameAt(PositionMilliseconds(), !realTime_);
}

void AviPlayer::Starting(std::uint64_t frame) {
  if (!video_) return;
  // The worker stops asking the engine where it is while the engine restarts.
  video_->Follow({}, {});
  const std::int64_t from = MillisecondsAt(frame, Rate());
  // Going back before the start lets the stream decode from the beginning ahead of the first
  // request. A start further on needs nothing.
  if (from < asked_) {
    video_->Rewind();
    asked_ = from;
  }
}

void AviPlayer::Following(PlayEngine& inner) {
  if (!video_ || !realTime_) return;
  video_->Follow(ClockOf(inner, Rate()), [this, alive = std::weak_ptr<bool>(alive_)] {
    queue_.Post([this, alive] {
      if (!alive.expired() && *alive.lock()) Repaint(Area(), false);
    });
  });
}

void AviPlayer::Halting() {
  if (video_) video_->Follow({}, {});
}

bool AviPlayer::WaitShowing(PlayEngine& inner, const PlayEngine::Meanwhile& meanwhile) {
  if (!realTime_ || !video_) return meanwhile ? inner.WaitWatching(meanwhile) : inner.WaitUntilEnded();
  // The interpreter is held until the play ends; meanwhile this thread shows
  // the pictures as they fall due, and what `meanwhile` shows when it asks.
  video_->Follow(ClockOf(inner, Rate()), {});
  std::future<bool> ended = std::async(std::launch::async, [&inner] { return inner.WaitUntilEnded(); });
  std::shared_ptr<const Bitmap> shown;
  int x = 0;
  int y = 0;
  using Steady = std::chrono::steady_clock;
  // A plain time and a flag: GCC's ThreadSanitizer build misreads an optional one as uninitialised.
  bool watching = static_cast<bool>(meanwhile);
  Steady::time_point look = Steady::now();
  do {
    const std::shared_ptr<const Bitmap> frame = FrameNow(x, y);
    if (frame && frame != shown) {
      shown = frame;
      Repaint(Area(), true);
    }
    if (watching && Steady::now() >= look) {
      const auto next = meanwhile();
      watching = next.has_value();
      if (next) look = Steady::now() + std::chrono::milliseconds(*next);
    }
  } while (ended.wait_for(kBlockingPause) != std::future_status::ready);
  const bool failed = ended.get();
  Repaint(Area(), true);
  return failed;
}

std::unique_ptr<AviPlayer> MakeAviPlayer(MediaContext& context, std::unique_ptr<PlayEngine> engine) {
  return std::make_unique<AviPlayer>(
      std::move(engine), context.reports, context.transcript, [&context] { return context.output().Format(); },
      context.queue, context.timeline == nullptr);
}

}  // namespace selvarune
