#pragma once
// AviPlayer, the video device: AVI and QuickTime files (Cinepak, Indeo, Video 1,
// RLE, RPZA, SMC, Motion JPEG... whatever FFmpeg decodes), chosen by their
// content. The pictures show over the run window at the corner ShowVideo
// gives, at their natural size, never drawn into the run's picture; they are
// timed by the sound track, or by silence of the pictures' length when the
// file has none. Plays, stops, reports and transcript lines are those of every
// sound device (AudioDevice).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/media/audio_device.h"
#include "platform/media/audio_output.h"
#include "platform/run_window.h"

namespace selvarune {

class EndReports;
class MediaTranscript;
class PlayEngine;
class UiQueue;
class VideoStream;

class AviPlayer : public MediaDevice, private VideoOverlay {
 public:
  // `realTime`: the play follows a real clock and the window is refreshed as
  // pictures fall due, through `queue`; otherwise (headless) the window shows
  // the picture due at the virtual time whenever it is looked at.
  // `format`: the output's, asked for at the first open.
  AviPlayer(std::unique_ptr<PlayEngine> engine, EndReports& reports, const MediaTranscript& transcript,
            std::function<AudioFormat()> format, UiQueue& queue, bool realTime);
  ~AviPlayer() override;

  void Open(const std::string& file) override;
  void Close() override;
  void Play(bool wait, bool report) override;
  void Stop(bool report) override;
  void Rewind() override;
  void NextTrack() override;
  void SkipToTrack(int track) override { sound_.SkipToTrack(track); }
  MediaMode Mode() const override;
  std::optional<PlayPlace> Place() const override { return sound_.Place(); }
  void SetBlockingWatch(std::function<std::optional<std::uint64_t>()> watch) override {
    sound_.SetBlockingWatch(std::move(watch));
  }
  void ShowVideo(int x, int y) override;
  std::uint32_t ErrorNumber() const override;
  std::string ErrorText() const override;
  void SetControlBar(const Rect& bounds, bool visible) override;
  void SetRunWindow(RunWindow* window) override;
  // Besides the sound device's buttons, step and back move a stopped video by one picture.
  bool CanDo(MediaButton button) const override;
  void Do(MediaButton button) override;

  // Where the play is, in milliseconds of the video.
  std::int64_t PositionMilliseconds() const;

 private:
  class FollowingEngine;

  std::unique_ptr<AudioSource> OpenVideo(const std::string& file);
  std::shared_ptr<const Bitmap> FrameNow(int& x, int& y) override;
  // With `exact`, waits for the picture due at `time` to be decoded.
  std::shared_ptr<const Bitmap> FrameAt(std::int64_t time, bool exact);
  Rect Area() const;
  void Repaint(const Rect& area, bool now);
  void DropVideo();
  // The picture a step forward or back goes to, in milliseconds; none at either end.
  std::optional<std::int64_t> StepTarget(bool forward) const;
  // The engine's moves, for the pictures to follow.
  void Starting(std::uint64_t frame);
  void Following(PlayEngine& inner);
  void Halting();
  bool WaitShowing(PlayEngine& inner, const std::function<std::optional<std::uint64_t>()>& meanwhile);

  std::uint64_t Rate() const { return static_cast<std::uint64_t>(format_().sampleRate); }

  const MediaTranscript& transcript_;
  std::function<AudioFormat()> format_;
  UiQueue& queue_;
  bool realTime_;
  std::unique_ptr<VideoStream> opening_;  // made by OpenVideo, taken once the open succeeded
  std::unique_ptr<VideoStream> video_;
  std::vector<std::int64_t> opening_times_;
  std::vector<std::int64_t> times_;  // when each picture of video_ is due
  RunWindow* window_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool shown_ = false;
  std::int64_t asked_ = 0;  // the latest time a picture was asked for
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Last, so that it goes first: its play halts while the pictures it moves are still there.
  AudioDevice sound_;
};

struct MediaContext;
// The device for the set of media devices, playing through the set's `engine`:
// the pictures follow a real clock unless the context has a timeline (headless).
std::unique_ptr<AviPlayer> MakeAviPlayer(MediaContext& context, std::unique_ptr<PlayEngine> engine);

}  // namespace selvarune
