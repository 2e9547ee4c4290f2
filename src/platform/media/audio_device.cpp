/*
 * Plays one opened medium through an engine and keeps the state around it: the source, the place
 * reached, the running play and the report it owes. Operations that interrupt a play go through
 * EndPlay, while a play that runs out comes through Finished; both meet in Stopped, which records
 * the place and settles the report. While a play runs the engine knows the place; otherwise
 * position_ does. Each start and each end changes play_, so a late end notice for an earlier play
 * is recognised and dropped.
 */
#include "platform/media/audio_device.h"

#include <algorithm>

#include "platform/media/media_errors.h"

namespace selvarune {

AudioDevice::AudioDevice(MediaDeviceId id, Opener opener, std::unique_ptr<PlayEngine> engine, EndReports& reports,
                         const MediaTranscript& transcript, std::function<int()> sampleRate)
    : id_(id),
      opener_(std::move(opener)),
      engine_(std::move(engine)),
      reports_(reports),
      transcript_(transcript),
      sampleRate_(std::move(sampleRate)) {}

AudioDevice::~AudioDevice() {
  // Halts without a report. An end notice that arrives later finds alive_ expired and does not
  // touch the device.
  if (playing_) engine_->Halt();
}

void AudioDevice::Tell(const std::string& text) const {
  transcript_.Line(MediaDeviceName(static_cast<int>(id_)), text);
}

void AudioDevice::Fail(const MediaError& error) {
  lastError_ = error;
  throw error;
}

void AudioDevice::Open(const std::string& file) {
  // The old medium goes first, so a failed open leaves no source, and a later Play throws the
  // stored error again.
  Close();
  std::string shown = file;
  try {
    source_ = opener_(file, shown);
  } catch (const MediaError& error) {
    Tell("open " + shown + " error=" + std::to_string(error.Number()));
    Fail(error);
  }
  position_ = 0;
  // As the play's end is timed.
  const std::uint64_t ms = PlayMilliseconds(source_->Length(), static_cast<std::uint64_t>(sampleRate_()));
  Tell("open " + shown + " length=" + std::to_string(ms));
}

void AudioDevice::Close() {
  if (source_ == nullptr) return;
  Tell("close");
  // The play must end before the source goes, because the engine was started on a reference to it.
  EndPlay(MediaOutcome::Aborted);
  source_.reset();
  position_ = 0;
}

void AudioDevice::EndPlay(MediaOutcome outcome) {
  // Cleared even when nothing plays, since a paused device has playing_ false and would otherwise
  // stay paused.
  paused_ = false;
  if (!playing_) return;
  Stopped(engine_->Halt(), outcome);
}

void AudioDevice::Stopped(std::uint64_t reached, MediaOutcome outcome, bool now) {
  position_ = reached;
  playing_ = false;
  // Makes the number held by the ended play's callback stale.
  ++play_;
  if (reportPending_) {
    reportPending_ = false;
    if (now) {
      reports_.Deliver(id_, outcome, reportEpoch_);
    } else {
      reports_.Post(id_, outcome);
    }
  }
}

void AudioDevice::StartPlay(bool report) {
  // A medium played to its end starts over; one halted midway goes on from position_.
  if (position_ >= source_->Length()) position_ = 0;
  const std::uint64_t play = ++play_;
  try {
    engine_->Start(*source_, position_, [this, alive = std::weak_ptr<bool>(alive_), play](bool failed) {
      if (!alive.expired()) Finished(play, failed, true);
    });
  } catch (const MediaError& error) {
    Fail(error);
  }
  // Set only once the engine has started: if Start throws, the device stays stopped at the same
  // place with no report pending.
  playing_ = true;
  reportPending_ = report;
  reportEpoch_ = reports_.Epoch();
}

void AudioDevice::Finished(std::uint64_t play, bool failed, bool posted) {
  if (!playing_ || play != play_) return;
  // The engine stops following the play that ended: a replay starts afresh.
  const std::uint64_t reached = engine_->Halt();
  // A completed play is put at the exact length, whatever the engine reached, so the next play
  // starts from 0. A failed one keeps the place where it broke off.
  Stopped(failed ? reached : source_->Length(), failed ? MediaOutcome::Failed : MediaOutcome::Completed, posted);
}

void AudioDevice::Play(bool wait, bool report) {
  Tell(std::string("play ") + (wait ? "wait" : "nowait") + (report ? " report" : " noreport"));
  if (source_ == nullptr) Fail(lastError_ ? *lastError_ : NotOpen());
  // A new play replaces the one running: that one ends superseded.
  EndPlay(MediaOutcome::Superseded);
  StartPlay(report);
  if (wait) {
    const std::uint64_t play = play_;
    const bool failed = watch_ ? engine_->WaitWatching(watch_) : engine_->WaitUntilEnded();
    // If the callback or another operation has already ended this play, its number no longer
    // matches and nothing is reported twice.
    Finished(play, failed, false);
  }
}

void AudioDevice::Stop(bool report) {
  if (source_ == nullptr) return;
  Tell("stop");
  // A Stop that reports itself replaces the stopped play's report; one that
  // does not aborts it.
  EndPlay(report ? MediaOutcome::Superseded : MediaOutcome::Aborted);
  // Posted even when nothing was playing, as long as a medium is open.
  if (report) reports_.Post(id_, MediaOutcome::Completed);
}

void AudioDevice::Rewind() {
  if (source_ == nullptr) return;
  Tell("rewind");
  EndPlay(MediaOutcome::Aborted);
  position_ = 0;
}

void AudioDevice::NextTrack() {
  if (source_ == nullptr) return;
  Tell("next");
  const std::vector<std::uint64_t> starts = source_->TrackStarts();
  const std::uint64_t at = playing_ ? engine_->Position() : position_;
  // With starts 0, 1000, 2500 and the place at 1000, this points to 2500: index 2 is both the
  // current track's number and the next track's index. At 2600 it gives 3, past the last track,
  // and fails before the running play is touched.
  const auto after = std::upper_bound(starts.begin(), starts.end(), at);
  const auto current = static_cast<std::size_t>(after - starts.begin());  // 1-based track playing now
  if (current >= starts.size()) Fail(TrackOutOfRange(static_cast<int>(current) + 1, static_cast<int>(starts.size())));
  const bool wasPlaying = playing_;
  EndPlay(MediaOutcome::Superseded);
  position_ = starts[current];
  // The new play reports its end even if the one it replaces was not going to.
  if (wasPlaying) StartPlay(true);
}

void AudioDevice::SkipToTrack(int track) {
  if (source_ == nullptr) return;
  const int tracks = static_cast<int>(source_->TrackStarts().size());
  if (track > tracks) {
    // A track past the end stops the play before the error is thrown, unlike NextTrack, which
    // leaves it running.
    Stop(false);
    Fail(TrackOutOfRange(track, tracks));
  }
  MediaDevice::SkipToTrack(track);
}

MediaMode AudioDevice::Mode() const {
  if (source_ == nullptr) return MediaMode::NotReady;
  if (paused_) return MediaMode::Paused;
  return playing_ ? MediaMode::Playing : MediaMode::Stopped;
}

std::optional<PlayPlace> AudioDevice::Place() const {
  if (source_ == nullptr) return std::nullopt;
  std::vector<std::uint64_t> starts = source_->TrackStarts();
  if (starts.empty()) starts.push_back(0);
  const std::uint64_t at = Position();
  const auto after = std::upper_bound(starts.begin(), starts.end(), at);
  const std::size_t track = std::max<std::size_t>(1, static_cast<std::size_t>(after - starts.begin()));
  // With starts 0, 1000, 2500 and the place at 1200, the track is 2, running from 1000 to 2500, so
  // 200 of its 1500 frames have gone by. The last track ends at the medium's length.
  const std::uint64_t start = starts[track - 1];
  const std::uint64_t end = track < starts.size() ? starts[track] : source_->Length();
  const auto rate = static_cast<std::uint64_t>(sampleRate_());
  // Rounded up as the ends are timed: a place the clock reached is never told early.
  return PlayPlace{static_cast<int>(track), PlayMilliseconds(at - start, rate), PlayMilliseconds(end - start, rate)};
}

void AudioDevice::Pause() {
  if (source_ == nullptr || !playing_) return;
  Tell("pause");
  EndPlay(MediaOutcome::Aborted);
  // Must follow EndPlay, which clears it.
  paused_ = true;
}

void AudioDevice::ShowVideo(int x, int y) {
  (void)x;
  (void)y;
}

std::uint32_t AudioDevice::ErrorNumber() const { return lastError_ ? lastError_->Number() : 0; }

std::string AudioDevice::ErrorText() const { return lastError_ ? lastError_->Text() : kUnknownErrorText; }

void AudioDevice::SetControlBar(const Rect& bounds, bool visible) {
  if (window_ != nullptr) window_->ShowControlBar(*this, bounds, visible);
}

bool AudioDevice::CanDo(MediaButton button) const {
  if (source_ == nullptr) return false;
  switch (button) {
    case MediaButton::Play: return !playing_;
    case MediaButton::Pause: return playing_;
    case MediaButton::Stop:
    case MediaButton::Previous: return playing_ || position_ > 0;
    case MediaButton::Next: {
      const std::vector<std::uint64_t> starts = source_->TrackStarts();
      // The same limit as in NextTrack: from the last track's start onwards there is nothing to go
      // to.
      return starts.size() > 1 && Position() < starts.back();
    }
    // Sound has no pictures to step; nothing here records or has a tray.
    case MediaButton::Step:
    case MediaButton::Back:
    case MediaButton::Record:
    case MediaButton::Eject: return false;
  }
  return false;
}

void AudioDevice::Do(MediaButton button) {
  if (!CanDo(button)) return;
  switch (button) {
    case MediaButton::Play: Play(false, true); break;
    // A paused play keeps its place: the next Play goes on from there.
    case MediaButton::Pause: Pause(); break;
    case MediaButton::Stop:
      Stop(false);
      // Stop alone keeps the place reached; the button also goes back to the start.
      Rewind();
      break;
    case MediaButton::Previous: {
      // Read before Rewind, which ends the play and clears playing_.
      const bool wasPlaying = playing_;
      Rewind();
      if (wasPlaying) Play(false, true);
      break;
    }
    case MediaButton::Next: NextTrack(); break;
    default: break;
  }
}

std::uint64_t AudioDevice::Position() const { return playing_ ? engine_->Position() : position_; }

void AudioDevice::MoveTo(std::uint64_t frame) {
  // Refused during a play, whose halt would overwrite position_ anyway.
  if (source_ == nullptr || playing_) return;
  position_ = std::min(frame, source_->Length());
}

}  // namespace selvarune
