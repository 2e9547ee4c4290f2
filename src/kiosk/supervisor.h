#pragma once
// The supervisor of kiosk mode: runs the player as a child process and starts
// it again whenever it dies (signal, crash, any exit but the operator's) or
// stops answering (no heartbeat line for the watchdog's time), waiting longer
// after each death (RestartBackoff), and once a day at a set time if asked.
// The child talks on one channel, a line at a time: "beat", "scene NAME",
// "event WORDS" ("reset idle", "exit operator", "exit end N"), "message TEXT".

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kiosk/kiosk_journal.h"
#include "kiosk/restart_backoff.h"

namespace selvarune {

enum class ChildWait { Line, Timeout, Ended };

struct ChildEnd {
  bool bySignal = false;
  int number = 0;  // the exit code, or the signal
};

class SupervisedChild {
 public:
  virtual ~SupervisedChild() = default;
  virtual long long Pid() const = 0;
  // Up to `milliseconds` for the child's next line; Ended once its channel closed.
  virtual ChildWait WaitForLine(std::uint64_t milliseconds, std::string& line) = 0;
  virtual void Kill() = 0;       // at once
  virtual void Terminate() = 0;  // asks it to end
  // Its end, once it has ended within the time; none otherwise.
  virtual std::optional<ChildEnd> EndWithin(std::uint64_t milliseconds) = 0;
};

class ChildStarter {
 public:
  virtual ~ChildStarter() = default;
  // A new child, or null when none could be started (`why` says why).
  virtual std::unique_ptr<SupervisedChild> Start(std::string& why) = 0;
};

// Time as the supervisor sees it; tests give one that jumps.
class SupervisorClock {
 public:
  virtual ~SupervisorClock() = default;
  virtual std::uint64_t Milliseconds() = 0;  // steady, since any start
  virtual int SecondsSinceMidnight() = 0;    // local time
  virtual long long SecondsSinceEpoch() = 0;
  virtual void Sleep(std::uint64_t milliseconds, const std::atomic<bool>& stop) = 0;
  virtual ChildWait WaitForLine(SupervisedChild& child, std::uint64_t milliseconds, std::string& line) = 0;
};

struct SupervisorSettings {
  std::uint64_t watchdogMs = 30000;
  std::optional<int> restartAtSeconds;  // since midnight, local time
  std::uint64_t statusEveryMs = 5000;
  std::uint64_t endGraceMs = 5000;  // how long a child asked to end may take
  // The exit code of a player that cannot play the arbo with these settings:
  // when the first one ends with it before a word on the channel, the supervisor ends too.
  int cannotPlayCode = 2;
};

class Supervisor {
 public:
  using Log = std::function<void(KioskSeverity, const std::string&)>;
  using Status = std::function<void(const KioskHealth&)>;

  Supervisor(SupervisorSettings settings, ChildStarter& starter, SupervisorClock& clock, Log log, Status status);

  // Runs children until the operator's exit (0), an End the settings let
  // through (its code), a first player that cannot play (cannotPlayCode),
  // or a stop request (0).
  int Run();
  // Safe from a signal handler: the child is asked to end and Run returns.
  void RequestStop() noexcept { stop_ = true; }
  const KioskHealth& Health() const noexcept { return health_; }

 private:
  struct Outcome {
    std::optional<int> exitCode;  // the supervisor ends with it
    std::string cause;            // why the child is started again
    bool daily = false;
  };
  Outcome Watch(SupervisedChild& child, bool first);
  // What to do once the child's channel closed; `firstUnheard`: the first child, which said nothing.
  Outcome Ended(SupervisedChild& child, std::optional<int> exitCode, bool firstUnheard);
  void Handle(const std::string& line, std::optional<int>& exitCode, std::uint64_t& lastBeat);
  void Stop(SupervisedChild& child);
  void WriteStatus();

  SupervisorSettings settings_;
  ChildStarter& starter_;
  SupervisorClock& clock_;
  Log log_;
  Status status_;
  RestartBackoff backoff_;
  KioskHealth health_;
  std::uint64_t lastStatus_ = 0;
  std::atomic<bool> stop_{false};
};

// "signal 9 (SIGKILL)", "exit code 3".
std::string DescribeEnd(const ChildEnd& end);

}  // namespace selvarune
