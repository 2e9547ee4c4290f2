// The media devices in the Qt run window, on the offscreen platform with SDL's
// dummy sound driver: a looping sound and a video play, really timed, and end
// on time; a blocking video holds the caller for its length; the control bar's
// buttons follow and operate their device, and step a stopped video.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QEvent>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/steady_clock.h"
#include "platform/media/media_device_set.h"
#include "platform/qt/qt_media_bar.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_ui_queue.h"
#include "support/qt_modal_answers.h"
#include "support/video_fixtures.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

fs::path Folder() { return fs::path(::testing::TempDir()) / ("qt_media_" + std::to_string(getpid())); }
std::string File(const char* name) { return (Folder() / name).string(); }

long long MillisecondsSince(Wall::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Wall::now() - start).count();
}

// A run whose work is given by the test; media reports go to `onReport`.
class MediaEvents : public RunEvents {
 public:
  explicit MediaEvents(QtRunWindow& runWindow) : window(runWindow) {}
  void Activated() override {
    window.SetFrame(false, {100, 100, 100 + 200, 100 + 150});
    window.Surface().Resize(200, 150);
    window.Surface().Fill(window.Surface().Bounds(), 0xFF00FF00u);
    picture = Bitmap(200, 150);
    if (onActivated) onActivated();
  }
  void Closed() override {}
  void MouseMoved(int, int) override {}
  void MousePressed(MouseButton) override {}
  void MouseReleased(MouseButton) override {}
  void Clicked() override {}
  void DoubleClicked() override {}
  void CharacterTyped(unsigned char) override {}
  void KeyPressed(int, KeyShifts) override {}
  void TimerTicked() override {}
  void MediaReported(MediaDeviceId device, MediaOutcome outcome) override {
    if (onReport) onReport(device, outcome);
  }
  void ControlBarPressed(MediaDeviceId device, MediaButton button) override { pressed.emplace_back(device, button); }
  int ModalResult() const override { return modal; }
  const Bitmap& Picture() const override { return picture; }

  QtRunWindow& window;
  Bitmap picture;
  std::function<void()> onActivated;
  std::function<void(MediaDeviceId, MediaOutcome)> onReport;
  std::vector<std::pair<MediaDeviceId, MediaButton>> pressed;  // the bars' buttons, as the run heard of them
  int modal = kModalNone;
};

// The run window, noting the pictures it paints (the centre pixel of each
// video picture the overlay hands it).
class PictureCountingWindow : public QtRunWindow, private VideoOverlay {
 public:
  using QtRunWindow::QtRunWindow;
  void SetVideoOverlay(VideoOverlay* overlay) override {
    video_ = overlay;
    QtRunWindow::SetVideoOverlay(overlay != nullptr ? this : nullptr);
  }
  std::set<Pixel> painted;

 private:
  std::shared_ptr<const Bitmap> FrameNow(int& x, int& y) override {
    std::shared_ptr<const Bitmap> frame = video_ != nullptr ? video_->FrameNow(x, y) : nullptr;
    if (frame && !frame->Empty()) painted.insert(frame->At(frame->Width() / 2, frame->Height() / 2));
    return frame;
  }
  VideoOverlay* video_ = nullptr;
};

class QtMediaWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::create_directories(Folder());
    ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=0.3"},
                                          Folder() / "bip.wav"));
    // Red for 0.5 s then blue for 0.5 s, with a sound track of 0.8 s: the pictures set the end.
    ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f",
                                           "lavfi",
                                           "-i",
                                           "color=c=0xFF0000:size=40x32:rate=10:duration=0.5",
                                           "-f",
                                           "lavfi",
                                           "-i",
                                           "color=c=0x0000FF:size=40x32:rate=10:duration=0.5",
                                           "-f",
                                           "lavfi",
                                           "-i",
                                           "sine=frequency=660:sample_rate=22050:duration=0.8",
                                           "-filter_complex",
                                           "[0:v][1:v]concat=n=2:v=1[v]",
                                           "-map",
                                           "[v]",
                                           "-map",
                                           "2:a",
                                           "-c:v",
                                           "cinepak",
                                           "-c:a",
                                           "pcm_u8"},
                                          Folder() / "film.avi"));
    // Eight grey pictures, each lighter than the one before, five a second, no sound.
    ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "color=c=black:size=32x24:rate=5:duration=1.6", "-vf",
                                           "geq=lum='16+N*28':cb=128:cr=128", "-c:v", "rawvideo", "-pix_fmt", "bgr24"},
                                          Folder() / "ramp.avi"));
  }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }

  bool applicationReady = (testing::TestApplication(), true);
  SteadyClock clock;
  std::unique_ptr<MediaDevices> media = MakeWindowMediaDevices(std::make_unique<QtUiQueue>(), clock);
  PictureCountingWindow window{*media};
  MediaEvents events{window};
  MediaDevice& wav = media->Device(MediaDeviceId::Wav);
  MediaDevice& video = media->Device(MediaDeviceId::Avi);
};

TEST_F(QtMediaWindowTest, ALoopingSoundAndAVideoPlayAndEndOnTime) {
  const Wall::time_point start = Wall::now();
  std::vector<long long> soundEnds;
  long long videoEnd = -1;
  QImage shown;
  events.onActivated = [&] {
    wav.Open(File("bip.wav"));
    wav.Play(false, true);
    video.Open(File("film.avi"));
    video.ShowVideo(20, 10);
    video.Play(false, true);
  };
  events.onReport = [&](MediaDeviceId device, MediaOutcome outcome) {
    EXPECT_EQ(outcome, MediaOutcome::Completed);
    if (device == MediaDeviceId::Wav) {
      soundEnds.push_back(MillisecondsSince(start));
      if (videoEnd < 0) wav.Play(false, true);  // loops until the video has ended
      return;
    }
    videoEnd = MillisecondsSince(start);
    shown = window.grab().toImage();
    wav.Stop(false);
    events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  // Each end comes once the medium has been handed to the output, never much
  // before it has played: the output takes its sound a buffer ahead (50 ms is
  // more than one). A loaded machine may add any delay.
  constexpr long long kOutputAhead = 50;
  EXPECT_GE(videoEnd, 1000 - kOutputAhead);
  EXPECT_LT(videoEnd, 10000);
  // Each pass of the looping sound ends once it has played, never before.
  ASSERT_GE(soundEnds.size(), 2u);
  for (std::size_t i = 0; i < soundEnds.size(); ++i) {
    const long long passes = static_cast<long long>(i + 1);
    EXPECT_GE(soundEnds[i], (300 - kOutputAhead) * passes);
  }
  // The last picture stays at the video's corner, over the surface, which it leaves as it was.
  ASSERT_FALSE(shown.isNull());
  const QRgb inside = shown.pixel(20 + 20, 10 + 16);
  EXPECT_GT(qBlue(inside), 150);
  EXPECT_LT(qRed(inside), 90);
  EXPECT_EQ(shown.pixel(20 + 45, 10 + 16) & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(window.Surface().At(20 + 20, 10 + 16), 0xFF00FF00u);
}

// Counts the paints the window gets.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
  int paints = 0;
};

TEST_F(QtMediaWindowTest, ABlockingVideoHoldsTheCallerForItsLengthWhileTheWindowShowsIt) {
  long long held = -1;
  bool reported = false;
  PaintCounter counter;
  events.onActivated = [&] {
    video.Open(File("film.avi"));
    video.ShowVideo(0, 0);
    window.installEventFilter(&counter);
    const Wall::time_point start = Wall::now();
    video.Play(true, true);
    held = MillisecondsSince(start);
    window.removeEventFilter(&counter);
    // Ten pictures in the second: the window painted them as they fell due, not
    // only at the end (a loaded machine may drop some).
    EXPECT_GE(counter.paints, 3);
    EXPECT_EQ(video.Mode(), MediaMode::Stopped);
  };
  events.onReport = [&](MediaDeviceId device, MediaOutcome outcome) {
    EXPECT_EQ(device, MediaDeviceId::Avi);
    EXPECT_EQ(outcome, MediaOutcome::Completed);
    reported = true;
    events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  EXPECT_GE(held, 950);
  EXPECT_LT(held, 10000);
  EXPECT_TRUE(reported);
}

TEST_F(QtMediaWindowTest, AnEndDueDuringABlockingPlayIsReportedFirst) {
  std::vector<MediaDeviceId> reported;
  events.onActivated = [&] {
    wav.Open(File("bip.wav"));
    wav.Play(false, true);
    video.Open(File("film.avi"));
    video.Play(true, true);  // the sound ends while the video holds the caller
  };
  events.onReport = [&](MediaDeviceId device, MediaOutcome) {
    reported.push_back(device);
    if (reported.size() == 2) events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  EXPECT_EQ(reported, (std::vector<MediaDeviceId>{MediaDeviceId::Wav, MediaDeviceId::Avi}));
}

TEST_F(QtMediaWindowTest, TheControlBarsButtonsFollowTheirDeviceAndOperateIt) {
  bool reported = false;
  events.onActivated = [&] {
    wav.Open(File("bip.wav"));
    wav.SetControlBar({10, 100, 10 + 180, 100 + 30}, true);
    QtMediaBar* bar = window.ControlBar(wav);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(10, 100, 180, 30));
    const auto enabled = [bar] {
      std::string states;
      for (int b = 0; b < kMediaButtonCount; ++b)
        states += bar->Button(static_cast<MediaButton>(b))->isEnabled() ? '1' : '0';
      return states;
    };
    // play pause stop previous next step back record eject
    EXPECT_EQ(enabled(), "100000000");
    QTest::mouseClick(bar->Button(MediaButton::Play), Qt::LeftButton);
    EXPECT_EQ(wav.Mode(), MediaMode::Playing);
    EXPECT_EQ(enabled(), "011100000");
    QTest::mouseClick(bar->Button(MediaButton::Pause), Qt::LeftButton);
    EXPECT_EQ(wav.Mode(), MediaMode::Paused);
    EXPECT_EQ(enabled()[0], '1');
    // Play again: it goes on from where it paused and reports its end like any play.
    QTest::mouseClick(bar->Button(MediaButton::Play), Qt::LeftButton);
    EXPECT_EQ(wav.Mode(), MediaMode::Playing);
    wav.SetControlBar({10, 100, 10 + 180, 100 + 30}, false);
    EXPECT_FALSE(bar->isVisible());
  };
  events.onReport = [&](MediaDeviceId device, MediaOutcome outcome) {
    // The first play, paused, was aborted; the second completes.
    if (outcome == MediaOutcome::Aborted) return;
    EXPECT_EQ(device, MediaDeviceId::Wav);
    EXPECT_EQ(outcome, MediaOutcome::Completed);
    reported = true;
    events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  EXPECT_TRUE(reported);
  EXPECT_FALSE(window.ControlBar(video));
  // Each press reached the run as an event, before the device did it (a recording writes them).
  using Press = std::pair<MediaDeviceId, MediaButton>;
  EXPECT_EQ(events.pressed, (std::vector<Press>{{MediaDeviceId::Wav, MediaButton::Play},
                                                {MediaDeviceId::Wav, MediaButton::Pause},
                                                {MediaDeviceId::Wav, MediaButton::Play}}));
}

TEST_F(QtMediaWindowTest, TheVideoBarStepsAStoppedVideoPictureByPicture) {
  QImage stepped;
  QImage back;
  events.onActivated = [&] {
    video.Open(File("film.avi"));
    video.ShowVideo(20, 10);
    video.SetControlBar({0, 110, 200, 140}, true);
    QtMediaBar* bar = window.ControlBar(video);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Button(MediaButton::Step)->isEnabled());
    EXPECT_FALSE(bar->Button(MediaButton::Back)->isEnabled());
    // Five steps of a tenth of a second: the first blue picture.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(bar->Button(MediaButton::Step), Qt::LeftButton);
    stepped = window.grab().toImage();
    EXPECT_TRUE(bar->Button(MediaButton::Back)->isEnabled());
    EXPECT_TRUE(bar->Button(MediaButton::Stop)->isEnabled());
    QTest::mouseClick(bar->Button(MediaButton::Back), Qt::LeftButton);
    back = window.grab().toImage();
    // Stop goes back to the start: nothing before it.
    QTest::mouseClick(bar->Button(MediaButton::Stop), Qt::LeftButton);
    EXPECT_FALSE(bar->Button(MediaButton::Back)->isEnabled());
    events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  ASSERT_FALSE(stepped.isNull());
  EXPECT_GT(qBlue(stepped.pixel(40, 26)), 150);
  EXPECT_LT(qRed(stepped.pixel(40, 26)), 90);
  EXPECT_GT(qRed(back.pixel(40, 26)), 150);
  EXPECT_LT(qBlue(back.pixel(40, 26)), 90);
}

TEST_F(QtMediaWindowTest, AVideoPlayedAgainAfterItsEndShowsEveryPictureAgain) {
  std::vector<std::size_t> shown;
  const auto play = [&] {
    window.painted.clear();
    video.ShowVideo(0, 0);
    video.Play(false, true);
  };
  events.onActivated = [&] {
    video.Open(File("ramp.avi"));
    play();
  };
  events.onReport = [&](MediaDeviceId, MediaOutcome outcome) {
    EXPECT_EQ(outcome, MediaOutcome::Completed);
    shown.push_back(window.painted.size());
    if (shown.size() == 2) {
      events.modal = kModalOk;
      return;
    }
    // As the player plays the open file again: back to the start, then play.
    video.Rewind();
    play();
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  // Eight pictures, a fifth of a second each: a loaded machine may miss a few.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_GE(shown[0], 5u);
  EXPECT_GE(shown[1], 5u);
}

TEST_F(QtMediaWindowTest, TheVideoBarMovesAVideoThatHasEndedAndItsStopShowsTheStart) {
  const auto centre = [&] { return qRed(window.grab().toImage().pixel(16, 12)); };
  std::vector<int> seen;
  events.onActivated = [&] {
    video.Open(File("ramp.avi"));
    video.ShowVideo(0, 0);
    video.SetControlBar({0, 110, 200, 140}, true);
    video.Play(false, true);
  };
  events.onReport = [&](MediaDeviceId, MediaOutcome) {
    QtMediaBar* bar = window.ControlBar(video);
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Button(MediaButton::Previous), Qt::LeftButton);
    for (int i = 0; i < 6; ++i) QTest::mouseClick(bar->Button(MediaButton::Step), Qt::LeftButton);
    seen.push_back(centre());  // the seventh picture
    QTest::mouseClick(bar->Button(MediaButton::Stop), Qt::LeftButton);
    seen.push_back(centre());  // the first
    events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  ASSERT_EQ(seen.size(), 2u);
  // Picture N has a luma of 16 + 28 × N: about 33 × N of red.
  const auto picture = [](int red) { return (red + 16) / 33; };
  EXPECT_EQ(picture(seen[0]), 6);
  EXPECT_EQ(picture(seen[1]), 0);
}

}  // namespace
}  // namespace selvarune
