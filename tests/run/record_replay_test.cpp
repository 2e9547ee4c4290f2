// A run in a window, driven by synthetic input on the offscreen platform and
// recorded with --record, then replayed by the headless mode: both tell the
// same scenes, messages and final variables.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/run_options.h"
#include "app/run/sessions.h"
#include "model/arbo_file.h"
#include "platform/qt/qt_media_bar.h"
#include "platform/qt/qt_run_window.h"
#include "support/program_run.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

using testing::ModalAnswers;
using testing::TestApplication;

// The key numbers are character codes: 97 is a, 98 is b, 120 is x and 122 is z. The x entry stands
// before the first scene and is shared by the whole arbo. The clicks add 1, 10 or 100 to N, so its
// digits tell which kind of click arrived in which scene.
const std::vector<ShortString> kArbo = {
    "DefArbo(640,480,A,Essai,1)",
    "DefVar(N=0)",
    "DefVar(K=0)",
    "si Clavier(120) ReDefVar(K=K+5)",
    "[A]",
    "Glob:",
    "si Clavier(98) Goto(B,)",
    "si Clavier(122) ReDefVar(K=1/0)",
    "Surface:",
    "DefSurface(0,0,100,100)",
    "si ClicG ReDefVar(N=N+1)",
    "si ClicDUp ReDefVar(N=N+100)",
    "[B]",
    "Glob:",
    "si Clavier(97) Goto(A,)",
    "si ClicG ReDefVar(N=N+10)",
};

// The lines of a transcript that both modes tell alike.
std::vector<std::string> Told(const std::string& transcript) {
  return testing::LinesStartingWith(transcript, {"SCENE: ", "MESSAGE: ", "VAR: "});
}

QtRunWindow* ShownRunWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<QtRunWindow*>(widget); window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

// Calls `drive` with the run window once the run has begun (its first scene
// told in `out`): input sent while the window is still being shown would
// reach a run that has not started yet.
void WhenTheRunHasBegun(const std::ostringstream& out, std::function<void(QWidget*)> drive) {
  // RunInWindow blocks until the window closes, so the input has to come from a timer that fires
  // inside its event loop. This function must therefore be called before the run. The stream is
  // held by reference and has to outlive the run; the deadline is shared because the callback goes
  // on after this function has returned.
  auto* poll = new QTimer;
  auto deadline = std::make_shared<QDeadlineTimer>(30000);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, &out, drive] {
    QWidget* window = ShownRunWindow();
    const bool begun = window != nullptr && out.str().find("SCENE: ") != std::string::npos;
    if (!begun && !deadline->hasExpired()) return;
    // Stopped before `drive` is called: drivers wait with qWait, which runs the event loop, and a
    // timer still going would start them a second time.
    poll->stop();
    poll->deleteLater();
    if (!begun) {
      ADD_FAILURE() << "the run did not begin";
      // Closing the window lets RunInWindow return, so a run that never began fails the test
      // instead of hanging it.
      if (window != nullptr) window->close();
      return;
    }
    drive(window);
  });
  poll->start(10);
}

// sendEvent returns only when the key has been handled, so the event can live on the stack. For a
// key that opens a box, that includes the time until the box is answered.
void Type(QWidget* window, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &press);
}

class RecordReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    folder = fs::path(::testing::TempDir()) / ("record_replay_" + std::to_string(getpid()));
    fs::create_directories(folder);
    WriteArboFile(folder / "essai.arb", kArbo);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(RecordReplayTest, TheRecordedRunReplaysHeadlessWithTheSameTranscript) {
  // The answers are used in the order the modal windows appear: first the run window, which is
  // merely checked and left open, then the error box of the division by zero.
  ModalAnswers answers;
  bool boxSeen = false;
  answers.Then([](QWidget* modal) { EXPECT_NE(dynamic_cast<QtRunWindow*>(modal), nullptr); });  // the run is modal
  answers.Then([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    boxSeen = true;
    // The click closes the box and so lets the Type() call for z return; without it the driver
    // would not get any further.
    box->button(QMessageBox::Ok)->click();
  });
  bool driven = false;
  std::ostringstream windowOut, windowErr;
  WhenTheRunHasBegun(windowOut, [&](QWidget* window) {
    QTest::mouseMove(window, QPoint(50, 50));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QTest::qWait(30);
    Type(window, Qt::Key_X, "x");
    Type(window, Qt::Key_Z, "z");  // a division by zero: an error box, answered
    Type(window, Qt::Key_B, "b");
    QTest::mouseMove(window, QPoint(300, 300));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(window, QPoint(700, 300));  // off the picture: the run is not told
    Type(window, Qt::Key_A, "a");
    QTest::mouseMove(window, QPoint(20, 20));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    driven = true;
    // Ends the event loop of RunInWindow, so the checks below see a finished run.
    window->close();
  });

  RunOptions options;
  options.arbo = (folder / "essai.arb").string();
  options.record = (folder / "events.txt").string();
  EXPECT_EQ(RunInWindow(options, "selvarune-run", windowOut, windowErr, LinkedRunMedia), 0) << windowErr.str();
  EXPECT_TRUE(driven);
  EXPECT_TRUE(boxSeen);
  const std::vector<std::string> told = Told(windowOut.str());
  // N is 1 for the left click in A, 100 for the right one, 10 for the click in B and 1 for the
  // last click back in A, together 112. K gets 5 from x and keeps it, as the failed division
  // assigns nothing. The message is told in UTF-8, where é takes two bytes.
  EXPECT_EQ(told, (std::vector<std::string>{"SCENE: A", "MESSAGE: Division par z\xC3\xA9ro", "SCENE: B", "SCENE: A",
                                            "VAR: N=112", "VAR: K=5"}))
      << windowOut.str();

  std::ifstream recorded(options.record);
  std::stringstream lines;
  lines << recorded.rdbuf();
  const std::string events = lines.str();
  // The answer comes before the key whose work asked it; what the run was not told is not written.
  EXPECT_NE(events.find("answer ok\nkey 122\n"), std::string::npos) << events;
  // The picture is 640 wide, so the move to x 700 must have left no line.
  EXPECT_EQ(events.find("move 700"), std::string::npos) << events;
  // The recording ends by asking for the variables, which gives the replay its VAR lines to
  // compare.
  EXPECT_NE(events.find("close\nvars\n"), std::string::npos) << events;

  RunOptions replay;
  replay.headless = true;
  replay.arbo = options.arbo;
  replay.events = options.record;
  std::ostringstream headlessOut, headlessErr;
  EXPECT_EQ(RunHeadless(replay, "selvarune-run", headlessOut, headlessErr, LinkedRunMedia), 0) << headlessErr.str();
  EXPECT_EQ(Told(headlessOut.str()), told) << headlessOut.str() << "\n--- events\n" << events;
}

// The timer's ticks of the window run come back in the replay between the
// same events, whatever the machine's timing was: the recorder writes the
// waits from what happened.
TEST_F(RecordReplayTest, TicksOfTheWindowRunFallBetweenTheSameEventsInTheReplay) {
  // SEEN keeps the tick count met by the keys. The first k finds T=0 and leaves 0; the second,
  // after one tick, makes it 1*10+0=10. If the replay put that tick after the second key, SEEN
  // would stay 0 and the transcripts would differ.
  WriteArboFile(folder / "ticks.arb", {"DefArbo(640,480,A,Essai,1)", "DefVar(T=0)", "DefVar(SEEN=0)", "[A]", "Glob:",
                                       "si Every(1) ReDefVar(T=T+1)", "si Clavier(107) ReDefVar(SEEN=T*10+SEEN)"});
  std::ostringstream windowOut, windowErr;
  WhenTheRunHasBegun(windowOut, [](QWidget* window) {
    Type(window, Qt::Key_K, "k");  // before the first tick
    // Longer than the timer's 1000 ms, so at least one tick falls between the two keys.
    QTest::qWait(1300);
    Type(window, Qt::Key_K, "k");  // after it
    window->close();
  });
  RunOptions options;
  options.arbo = (folder / "ticks.arb").string();
  options.record = (folder / "ticks.txt").string();
  EXPECT_EQ(RunInWindow(options, "selvarune-run", windowOut, windowErr, LinkedRunMedia), 0) << windowErr.str();
  const std::vector<std::string> told = Told(windowOut.str());
  ASSERT_EQ(told.size(), 3u) << windowOut.str();
  // Just "not 0", because the number of ticks depends on the machine; the exact value is compared
  // with the replay's at the end.
  EXPECT_NE(told[1], "VAR: T=0");

  RunOptions replay;
  replay.headless = true;
  replay.arbo = options.arbo;
  replay.events = options.record;
  std::ostringstream headlessOut, headlessErr;
  EXPECT_EQ(RunHeadless(replay, "selvarune-run", headlessOut, headlessErr, LinkedRunMedia), 0) << headlessErr.str();
  std::ifstream recorded(options.record);
  std::stringstream events;
  events << recorded.rdbuf();
  EXPECT_EQ(Told(headlessOut.str()), told) << headlessOut.str() << "\n--- events\n" << events.str();
}

TEST_F(RecordReplayTest, ControlBarPressesAreRecordedAndReplayed) {
  // A long sound stopped from its bar: the replay stops it too, at the same moment of the run.
  const testing::ProgramOutcome made =
      testing::RunProgram("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t",
                                     "10", "-c:a", "pcm_u8", (folder / "long.wav").string()});
  // The test needs the ffmpeg program to make its ten seconds of silence. Without the file there
  // is nothing to stop, so it ends here.
  ASSERT_EQ(made.code, 0) << made.err;
  WriteArboFile(folder / "bar.arb", {"DefArbo(640,480,A,Essai,1)", "DefVar(F=0)", "[A]", "Init:", "WAV(long.wav,0)",
                                     "Routine(ShowMediaBar(WAV,0,400,300,32))", "Glob:", "si FinWav ReDefVar(F=F+1)"});
  std::ostringstream windowOut, windowErr;
  bool pressed = false;
  WhenTheRunHasBegun(windowOut, [&](QWidget* window) {
    QtMediaBar* bar = nullptr;
    for (QObject* child : window->children())
      if (auto* found = dynamic_cast<QtMediaBar*>(child)) bar = found;
    // The button is clicked only if it is enabled. Otherwise `pressed` stays false and the test
    // fails on that, not on a puzzling transcript.
    if (bar != nullptr && bar->Button(MediaButton::Stop)->isEnabled()) {
      bar->Button(MediaButton::Stop)->click();
      pressed = true;
    }
    // Runs the event loop for a moment, so that the end of the sound can reach the script before
    // the window closes.
    QTest::qWait(100);
    window->close();
  });
  RunOptions options;
  options.arbo = (folder / "bar.arb").string();
  options.record = (folder / "bar.txt").string();
  EXPECT_EQ(RunInWindow(options, "selvarune-run", windowOut, windowErr, LinkedRunMedia), 0) << windowErr.str();
  ASSERT_TRUE(pressed);
  const std::vector<std::string> told = Told(windowOut.str());
  // A stop from the bar counts as an end of the sound: the FinWav entry runs once, long before the
  // ten seconds are over.
  EXPECT_EQ(told, (std::vector<std::string>{"SCENE: A", "VAR: F=1"})) << windowOut.str();
  std::ifstream recorded(options.record);
  std::stringstream events;
  events << recorded.rdbuf();
  EXPECT_NE(events.str().find("bar wav stop\n"), std::string::npos) << events.str();

  RunOptions replay;
  replay.headless = true;
  replay.arbo = options.arbo;
  replay.events = options.record;
  std::ostringstream headlessOut, headlessErr;
  EXPECT_EQ(RunHeadless(replay, "selvarune-run", headlessOut, headlessErr, LinkedRunMedia), 0) << headlessErr.str();
  EXPECT_EQ(Told(headlessOut.str()), told) << headlessOut.str() << "\n--- events\n" << events.str();
}

TEST_F(RecordReplayTest, AnUnwritableRecordFileIsToldAndTheRunStillPlays) {
  // Runs inside the event loop of RunInWindow and closes the window, as nothing in this script
  // ends the run.
  QTimer::singleShot(50, [] {
    if (QWidget* window = ShownRunWindow()) window->close();
  });
  RunOptions options;
  options.arbo = (folder / "essai.arb").string();
  // The parent folder is not there, so the file cannot be created. The result is then 2 instead of
  // 0, though the window was closed in the normal way.
  options.record = (folder / "missing-folder" / "events.txt").string();
  std::ostringstream out, err;
  EXPECT_EQ(RunInWindow(options, "selvarune-run", out, err, LinkedRunMedia), 2);
  EXPECT_NE(err.str().find("selvarune-run: "), std::string::npos);
  EXPECT_FALSE(fs::exists(options.record));
}

}  // namespace
}  // namespace selvarune
