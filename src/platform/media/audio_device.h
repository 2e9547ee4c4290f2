#pragma once
// A media device that plays sound (WavPlayer, MidPlayer, CDPlayer): the state
// of its medium and play, the end reports each operation makes, and the
// transcript lines. Opening goes to the device's opener; playing to its engine.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media.h"
#include "platform/media/audio_source.h"
#include "platform/media/end_reports.h"
#include "platform/media/media_transcript.h"
#include "platform/media/play_engine.h"
#include "platform/run_window.h"

namespace selvarune {

class AudioDevice : public MediaDevice {
 public:
  // Opens a medium (for CD audio the name is ignored and the opener says which
  // disc it found in `shownName`). Throws MediaError.
  using Opener = std::function<std::unique_ptr<AudioSource>(const std::string& file, std::string& shownName)>;

  AudioDevice(MediaDeviceId id, Opener opener, std::unique_ptr<PlayEngine> engine, EndReports& reports,
              const MediaTranscript& transcript, std::function<int()> sampleRate);
  ~AudioDevice() override;

  void Open(const std::string& file) override;
  void Close() override;
  void Play(bool wait, bool report) override;
  void Stop(bool report) override;
  void Rewind() override;
  void NextTrack() override;
  void SkipToTrack(int track) override;
  MediaMode Mode() const override;
  std::optional<PlayPlace> Place() const override;
  void SetBlockingWatch(std::function<std::optional<std::uint64_t>()> watch) override { watch_ = std::move(watch); }
  void ShowVideo(int x, int y) override;
  std::uint32_t ErrorNumber() const override;
  std::string ErrorText() const override;
  void SetControlBar(const Rect& bounds, bool visible) override;
  void SetRunWindow(RunWindow* window) override { window_ = window; }
  bool CanDo(MediaButton button) const override;
  void Do(MediaButton button) override;

  // The frame reached (for tests and the control bar).
  std::uint64_t Position() const;
  // For the control bar: holds the play where it is (its report, if any, ends
  // aborted, as a Stop's does); the mode is paused until the next operation,
  // and Play goes on from there.
  void Pause();
  // Puts a stopped medium at `frame` (at most its end), where the next play
  // starts; nothing while it plays.
  void MoveTo(std::uint64_t frame);

 private:
  void StartPlay(bool report);
  // Ends the play running now, reporting `outcome` when it was to report.
  void EndPlay(MediaOutcome outcome);
  // `posted`: the engine posted the end as an event of its own, which carries the report.
  void Finished(std::uint64_t play, bool failed, bool posted);
  // The play is over at `reached`; its report, if it was to give one, says
  // `outcome`, handed over now when `now`, otherwise posted.
  void Stopped(std::uint64_t reached, MediaOutcome outcome, bool now = false);
  [[noreturn]] void Fail(const MediaError& error);
  void Tell(const std::string& text) const;

  MediaDeviceId id_;
  Opener opener_;
  std::unique_ptr<PlayEngine> engine_;
  EndReports& reports_;
  const MediaTranscript& transcript_;
  std::function<int()> sampleRate_;  // of the output, once open
  std::unique_ptr<AudioSource> source_;
  std::uint64_t position_ = 0;
  bool playing_ = false;
  bool paused_ = false;  // held by Pause since the last operation
  bool reportPending_ = false;
  std::uint64_t reportEpoch_ = 0;  // the reports' epoch when the play started
  std::uint64_t play_ = 0;
  std::optional<MediaError> lastError_;
  RunWindow* window_ = nullptr;
  PlayEngine::Meanwhile watch_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace selvarune
