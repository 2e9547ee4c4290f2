// The supervisor against real child processes (tests/helpers/kiosk_child.cpp)
// on a clock that jumps: a wait that sees nothing for half a second of real time has
// waited as long as it wanted, each line counts as a second, sleeps take no time.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run/supervised_process.h"
#include "kiosk/supervisor.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Time moves only through Sleep and WaitForLine, so a test can cross thirty seconds of silence in
// half a second. The supervisor under test takes all its times from here.
class JumpingClock : public SupervisorClock {
 public:
  std::uint64_t Milliseconds() override { return now; }
  // The time of day follows now and wraps at midnight: with the noon offset, now = 20000 gives
  // 43220, which is 12:00:20.
  int SecondsSinceMidnight() override { return static_cast<int>((midnightOffset + now / 1000) % 86400); }
  long long SecondsSinceEpoch() override { return 1'800'000'000 + static_cast<long long>(now / 1000); }
  // The stop flag is not looked at, since nothing really waits. The lengths are kept so that tests
  // can compare the back-off exactly.
  void Sleep(std::uint64_t milliseconds, const std::atomic<bool>&) override {
    sleeps.push_back(milliseconds);
    now += milliseconds;
  }
  ChildWait WaitForLine(SupervisedChild& child, std::uint64_t milliseconds, std::string& line) override {
    // Half a second of real time: a child on a loaded machine may be that slow to speak.
    const ChildWait got = child.WaitForLine(std::min<std::uint64_t>(milliseconds, 500), line);
    // A line costs a second, or less if less was asked for: with 400 ms left it costs 400. Any
    // other result costs the whole wait, so a silent child asked to speak within 30000 ms moves
    // the clock by 30000.
    now += got == ChildWait::Line ? std::min<std::uint64_t>(milliseconds, 1000) : milliseconds;
    return got;
  }

  std::uint64_t now = 0;
  std::uint64_t midnightOffset = 12 * 3600;  // the test starts at noon
  std::vector<std::uint64_t> sleeps;
};

class SupervisorTest : public ::testing::Test {
 protected:
  // The folder must be fresh, as a starts file left by an earlier run would shift the modes.
  void SetUp() override { folder = testing::FreshTestFolder("supervisor"); }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the supervisor over kiosk_child with one mode per start.
  int Supervise(const std::vector<std::string>& modes, SupervisorSettings settings = {},
                std::function<void(const std::string&)> onLog = nullptr) {
    // The child notes its starts in this file, which outlasts each process. That is how a new
    // child can tell which of the modes that follow is its own.
    std::vector<std::string> argv{SELVARUNE_KIOSK_CHILD, (folder / "starts").string()};
    argv.insert(argv.end(), modes.begin(), modes.end());
    ProcessStarter starter(argv);
    Supervisor supervisor(
        settings, starter, clock,
        [&](KioskSeverity severity, const std::string& text) {
          // The severity's number goes first, so the tests can look for "4 restart" or "6 exit"
          // and check both at once.
          log.push_back(std::to_string(static_cast<int>(severity)) + " " + text);
          if (onLog) onLog(text);
        },
        [&](const KioskHealth& health) { statuses.push_back(HealthJson(health)); });
    const int code = supervisor.Run();
    // The supervisor ends with this function, so its health is kept in the fixture for the checks
    // after it.
    health = supervisor.Health();
    return code;
  }
  bool Logged(const std::string& part) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  std::string Log() const {
    std::string all;
    for (const auto& line : log) all += line + "\n";
    return all;
  }

  fs::path folder;
  // The clock and the log live as long as the test: a second call of Supervise goes on with the
  // same time, sleeps and lines unless the test clears them.
  JumpingClock clock;
  std::vector<std::string> log;
  std::vector<std::string> statuses;
  KioskHealth health;
};

TEST_F(SupervisorTest, APlayerKilledWithSigkillIsStartedAgainAfterASecond) {
  bool killed = false;
  const int code = Supervise({"beat", "operator"}, {}, [&](const std::string& text) {
    // The second player logs the same start line. Without the flag it would be killed too, and
    // would not reach its "operator" end.
    if (!killed && text.rfind("player start, pid ", 0) == 0) {
      killed = true;
      // Once it runs (it counts its start first), not while it is being started.
      for (int i = 0; i < 5000 && testing::FileBytes(folder / "starts").empty(); ++i) usleep(1000);
      // "player start, pid " is 18 characters long, so the number begins there.
      kill(std::stoi(text.substr(18)), SIGKILL);
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(clock.sleeps, (std::vector<std::uint64_t>{1000}));
  EXPECT_TRUE(Logged("4 restart in 1 s: player died, signal 9 (SIGKILL)")) << Log();
  EXPECT_TRUE(Logged("6 exit operator")) << Log();
  EXPECT_EQ(health.restarts, 1);
  EXPECT_EQ(health.scene, "ACCUEIL");
  EXPECT_EQ(health.lastRestartCause, "player died, signal 9 (SIGKILL)");
  ASSERT_FALSE(statuses.empty());
  EXPECT_NE(statuses.back().find("\"restarts\": 1"), std::string::npos) << statuses.back();
}

TEST_F(SupervisorTest, APlayerThatStopsAnsweringIsKilledByTheWatchdog) {
  SupervisorSettings settings;
  settings.watchdogMs = 30000;
  EXPECT_EQ(Supervise({"hang", "operator"}, settings), 0);
  EXPECT_TRUE(Logged("restart in 1 s: watchdog: no heartbeat for 30 s, player killed")) << Log();
  // At least, not exactly: any line the child writes before it falls silent also moves the clock.
  EXPECT_GE(clock.now, 30000u);
}

TEST_F(SupervisorTest, EachDeathWaitsTwiceAsLongAndEveryRestartSaysWhy) {
  EXPECT_EQ(Supervise({"fail3", "fail3", "fail3", "operator"}), 0);
  // Three deaths give three waits, 1, 2 and 4 s. The fourth player ends by the operator and adds
  // none.
  EXPECT_EQ(clock.sleeps, (std::vector<std::uint64_t>{1000, 2000, 4000}));
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(),
                    [](const std::string& line) { return line.find("player died, exit code 3") != std::string::npos; }),
      3)
      << Log();
  EXPECT_EQ(health.restarts, 3);
}

TEST_F(SupervisorTest, AnEndLetThroughEndsTheSupervisorWithItsCode) {
  EXPECT_EQ(Supervise({"quit7"}), 7);
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_TRUE(Logged("exit end 7")) << Log();
}

// The same exit code 2 is judged by when it comes. On the first start it ends the supervisor,
// since trying again would not help; after a player has already run, it counts as an ordinary
// death and takes the next back-off step.
TEST_F(SupervisorTest, AFirstPlayerThatCannotPlayEndsTheSupervisorALaterOneIsStartedAgain) {
  EXPECT_EQ(Supervise({"refuse2", "operator"}), 2);
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_TRUE(Logged("3 player refused to start, exit code 2: supervisor stop")) << Log();
  log.clear();
  // Without this the child would go on counting from the first run and skip "fail3". The log is
  // cleared for the same reason: old lines must not satisfy the checks below.
  fs::remove(folder / "starts");
  EXPECT_EQ(Supervise({"fail3", "refuse2", "operator"}), 0);
  // One wait after fail3 and one, twice as long, after refuse2. The first run added none.
  EXPECT_EQ(clock.sleeps.size(), 2u);
  EXPECT_TRUE(Logged("restart in 2 s: player died, exit code 2")) << Log();
}

TEST_F(SupervisorTest, TheDailyRestartComesAtItsTimeWithoutBackOff) {
  SupervisorSettings settings;
  settings.restartAtSeconds = 12 * 3600 + 20;  // twenty seconds after the start
  EXPECT_EQ(Supervise({"beat", "operator"}, settings), 0);
  EXPECT_TRUE(Logged("6 restart: daily restart")) << Log();
  // A planned restart is not a death, so the next player starts without a wait.
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_GE(clock.now, 20000u);
}

}  // namespace
}  // namespace selvarune
