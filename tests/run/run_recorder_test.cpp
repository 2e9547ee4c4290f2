// The recorder's waits on a clock moved by hand: a wait before a tick reaches
// it, a wait before another event stops short of the next tick, the run's own
// sleeps count as the replay's clock counts them, and answers come before the
// event whose work asked them.

#include "app/run/run_recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/run/recording_window.h"
#include "platform/headless/virtual_clock.h"
#include "support/fake_platform.h"

namespace selvarune {
namespace {

// A run whose work is what the test hands it.
class ScriptedRun : public RunEvents {
 public:
  void Activated() override { Do(); }
  void Closed() override {}
  void MouseMoved(int, int) override { Do(); }
  void MousePressed(MouseButton) override { Do(); }
  void MouseReleased(MouseButton) override { Do(); }
  void Clicked() override { Do(); }
  void DoubleClicked() override { Do(); }
  void CharacterTyped(unsigned char) override { Do(); }
  void KeyPressed(int, KeyShifts) override { Do(); }
  void TimerTicked() override { Do(); }
  void MediaReported(MediaDeviceId, MediaOutcome) override { Do(); }
  int ModalResult() const override { return kModalNone; }
  const Bitmap& Picture() const override { return picture; }

  std::function<void()> next;  // the work of the next event
  Bitmap picture;

 private:
  void Do() {
    if (!next) return;
    auto work = std::move(next);
    next = nullptr;
    work();
  }
};

class RunRecorderTest : public ::testing::Test {
 protected:
  RunRecorderTest() { recorder.Attach(run); }
  std::string Lines() const {
    std::string lines = recorder.EventLines();
    return lines.substr(lines.find('\n') + 1);  // past the heading comment
  }

  VirtualClock manual;
  SleepCountingClock clock{manual};
  testing::FakeMessageBoxes boxes;
  std::ostringstream transcript;
  RunRecorder recorder{boxes, clock, transcript};
  ScriptedRun run;
};

TEST_F(RunRecorderTest, WaitsPutEachEventBetweenTheSameTicksAsTheRun) {
  manual.Advance(5000);  // the real clock does not start at zero
  run.next = [&] {
    clock.SleepUntil(manual.Milliseconds() + 200);  // an effect of the start scene
    recorder.TimerStarted(1000);                    // the replay's first tick: at 1200
  };
  recorder.Activated();
  manual.Advance(300);
  recorder.CharacterTyped(97);  // at 500 on the replay's clock
  manual.Advance(680);          // 1180: just before the tick, kept 50 ms short of it (1150)
  recorder.CharacterTyped(98);
  manual.Advance(40);
  recorder.TimerTicked();  // the run's tick came late; the replay's comes at 1200
  manual.Advance(100);
  run.next = [&] { clock.SleepUntil(manual.Milliseconds() + 1500); };  // work that holds past the next tick
  recorder.CharacterTyped(99);
  recorder.TimerTicked();  // overdue: a wait of 0 gives it
  manual.Advance(10);
  run.next = [&] { EXPECT_EQ(recorder.Show("Sur ?", "", BoxButtons::YesNo, BoxIcon::Question), BoxAnswer::Yes); };
  recorder.CharacterTyped(100);
  recorder.Closed();
  EXPECT_EQ(Lines(),
            "wait 300\nkey 97\n"
            "wait 650\nkey 98\n"
            "wait 50\n"
            "wait 100\nkey 99\n"
            "wait 0\n"
            "wait 10\nanswer yes\nkey 100\n"
            "close\nvars\n");
  EXPECT_EQ(transcript.str(), "MESSAGE: Sur ?\n");
}

TEST_F(RunRecorderTest, WithoutATimerWaitsAreTheTimeBetweenEventsAndStrayTicksAreNotWritten) {
  recorder.Activated();
  manual.Advance(2500);
  recorder.MouseMoved(10, 20);
  recorder.MousePressed(MouseButton::Right);
  recorder.TimerTicked();
  manual.Advance(5);
  recorder.MouseReleased(MouseButton::Right);
  recorder.KeyPressed(65, KeyShifts{false, true, true, false});
  recorder.KeyPressed(65, KeyShifts{false, false, false, true});  // with a mouse button held: not a line
  recorder.MediaReported(MediaDeviceId::Wav, MediaOutcome::Completed);
  recorder.ControlBarPressed(MediaDeviceId::Avi, MediaButton::Step);
  recorder.ControlBarPressed(MediaDeviceId::Cd, MediaButton::Previous);
  recorder.Closed();
  EXPECT_EQ(Lines(),
            "wait 2500\nmove 10 20\ndown right\nwait 5\nup right\nkeydown 65 shift ctrl\n"
            "bar anim step\nbar cd previous\nclose\nvars\n");
}

}  // namespace
}  // namespace selvarune
