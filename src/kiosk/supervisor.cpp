/*
 * Keeps a player process running. Run starts a child, Watch follows its lines and deadlines until
 * it ends or has to be ended, and the Outcome that comes back decides whether to leave with an
 * exit code, start again at once for the daily restart, or wait first. What the child says updates
 * the health record on the way, which WriteStatus hands out. A stop request is looked at between
 * these steps.
 */
#include "kiosk/supervisor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace selvarune {
namespace {

// A deadline that is not reached and that loses every std::min against a real one, so Watch needs
// no special case for a missing daily restart.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

const char* SignalName(int number) {
  switch (number) {
    case 1: return "SIGHUP";
    case 2: return "SIGINT";
    case 3: return "SIGQUIT";
    case 4: return "SIGILL";
    case 6: return "SIGABRT";
    case 7: return "SIGBUS";
    case 8: return "SIGFPE";
    case 9: return "SIGKILL";
    case 11: return "SIGSEGV";
    case 13: return "SIGPIPE";
    case 15: return "SIGTERM";
    default: return "";
  }
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Gives for example "exit code 3" or "signal 11 (SIGSEGV)"; a signal without a name here shows its
// number alone.
std::string DescribeEnd(const ChildEnd& end) {
  if (!end.bySignal) return "exit code " + std::to_string(end.number);
  const std::string name = SignalName(end.number);
  return "signal " + std::to_string(end.number) + (name.empty() ? "" : " (" + name + ")");
}

Supervisor::Supervisor(SupervisorSettings settings, ChildStarter& starter, SupervisorClock& clock, Log log,
                       Status status)
    : settings_(settings), starter_(starter), clock_(clock), log_(std::move(log)), status_(std::move(status)) {}

int Supervisor::Run() {
  health_.since = IsoLocalTime(clock_.SecondsSinceEpoch());
  log_(KioskSeverity::Info, "supervisor start");
  bool started = false;
  while (!stop_) {
    std::string why;
    const std::uint64_t startedAt = clock_.Milliseconds();
    auto child = starter_.Start(why);
    Outcome outcome;
    if (child == nullptr) {
      outcome.cause = "player could not start: " + why;
      log_(KioskSeverity::Error, outcome.cause);
    } else {
      // Stays true for the first player that really starts: failed starts before it do not count,
      // nor do they add to the restarts.
      const bool first = !started;
      if (started) ++health_.restarts;
      started = true;
      health_.playerPid = child->Pid();
      log_(KioskSeverity::Info, "player start, pid " + std::to_string(child->Pid()));
      WriteStatus();
      outcome = Watch(*child, first);
      health_.playerPid = 0;
    }
    if (outcome.exitCode) {
      WriteStatus();
      return *outcome.exitCode;
    }
    if (stop_) break;
    health_.lastRestartCause = outcome.cause;
    // A planned restart skips the wait and leaves the backoff as it was, since nothing died.
    if (outcome.daily) {
      log_(KioskSeverity::Info, "restart: " + outcome.cause);
      continue;
    }
    // The run is timed from before the start attempt, so a player that could not start counts as a
    // very short run and the wait keeps growing.
    const std::uint64_t wait = backoff_.AfterDeath(clock_.Milliseconds() - startedAt);
    log_(KioskSeverity::Warning, "restart in " + std::to_string(wait / 1000) + " s: " + outcome.cause);
    WriteStatus();
    clock_.Sleep(wait, stop_);
  }
  log_(KioskSeverity::Info, "supervisor stop");
  WriteStatus();
  return 0;
}

// Each turn checks the deadlines, then sleeps in WaitForLine until the nearest one or until the
// child says something. The daily restart is tested before the watchdog, so when both are due the
// restart is the planned one, without a wait.
Supervisor::Outcome Supervisor::Watch(SupervisedChild& child, bool first) {
  std::uint64_t lastBeat = clock_.Milliseconds();
  // Fixed once per child. At 03:59:50 with a restart set for 04:00, this is 10000 ms after
  // lastBeat.
  const std::uint64_t dailyAt =
      settings_.restartAtSeconds
          ? lastBeat + MillisecondsUntilTimeOfDay(*settings_.restartAtSeconds, clock_.SecondsSinceMidnight())
          : kNever;
  std::optional<int> exitCode;
  bool heard = false;
  while (true) {
    const std::uint64_t now = clock_.Milliseconds();
    if (stop_) {
      Stop(child);
      log_(KioskSeverity::Info, "supervisor stop, player ended");
      return {0, "stopped", false};
    }
    if (now >= lastStatus_ + settings_.statusEveryMs) WriteStatus();
    if (now >= dailyAt) {
      Stop(child);
      return {std::nullopt, "daily restart", true};
    }
    if (now >= lastBeat + settings_.watchdogMs) {
      child.Kill();
      child.EndWithin(settings_.endGraceMs);
      return {std::nullopt,
              "watchdog: no heartbeat for " + std::to_string(settings_.watchdogMs / 1000) + " s, player killed", false};
    }
    const std::uint64_t until =
        std::min({dailyAt, lastBeat + settings_.watchdogMs, lastStatus_ + settings_.statusEveryMs});
    std::string line;
    // A deadline already past gives a wait of 0, as the unsigned subtraction would otherwise wrap
    // to a huge one. After a timeout the loop comes round and acts on what is due.
    switch (clock_.WaitForLine(child, until > now ? until - now : 0, line)) {
      case ChildWait::Timeout: break;
      case ChildWait::Line:
        heard = true;
        Handle(line, exitCode, lastBeat);
        break;
      case ChildWait::Ended: return Ended(child, exitCode, first && !heard);
    }
  }
}

Supervisor::Outcome Supervisor::Ended(SupervisedChild& child, std::optional<int> exitCode, bool firstUnheard) {
  auto end = child.EndWithin(settings_.endGraceMs);
  if (!end) {  // its channel closed but it runs on: it cannot be watched any more
    child.Kill();
    end = child.EndWithin(settings_.endGraceMs);
  }
  const std::string how = end ? DescribeEnd(*end) : "no end seen";
  const bool exited = end && !end->bySignal;
  // A player that announced its exit and then ended by itself ends the supervisor too, with the
  // announced code rather than the process's own. If a signal ended it after the announcement, it
  // counts as a death and is started again.
  if (exitCode && exited) {
    log_(KioskSeverity::Info, "player end, " + how);
    return {exitCode, {}, false};
  }
  // The first player refused the arbo or the settings before its run began
  // (it said why on standard error): starting it again would only say it again.
  if (firstUnheard && exited && end->number == settings_.cannotPlayCode) {
    log_(KioskSeverity::Error, "player refused to start, " + how + ": supervisor stop");
    return {end->number, {}, false};
  }
  return {std::nullopt, "player died, " + how, false};
}

// Sorts one line by its prefix; the substr offsets are the prefix lengths. "event exit end 3" logs
// "exit end 3" and sets exitCode to 3, which Ended uses once the process is gone.
void Supervisor::Handle(const std::string& line, std::optional<int>& exitCode, std::uint64_t& lastBeat) {
  lastBeat = clock_.Milliseconds();  // any line shows the event loop turns
  if (line == "beat") return;
  if (StartsWith(line, "scene ")) {
    health_.scene = line.substr(6);
    return;
  }
  if (StartsWith(line, "event ")) {
    const std::string what = line.substr(6);
    log_(KioskSeverity::Info, what);
    if (StartsWith(what, "reset") || StartsWith(what, "restart"))
      health_.lastReset = IsoLocalTime(clock_.SecondsSinceEpoch());
    if (what == "exit operator") exitCode = 0;
    if (StartsWith(what, "exit end ")) exitCode = std::atoi(what.c_str() + 9);
    return;
  }
  if (StartsWith(line, "message ")) {
    log_(KioskSeverity::Warning, "message box: " + line.substr(8));
    return;
  }
  log_(KioskSeverity::Warning, "player said: " + line);
}

// Asks first, and kills only a child still running after the grace time.
void Supervisor::Stop(SupervisedChild& child) {
  child.Terminate();
  if (!child.EndWithin(settings_.endGraceMs)) {
    child.Kill();
    child.EndWithin(settings_.endGraceMs);
  }
}

void Supervisor::WriteStatus() {
  // Noted even when there is no status_ to call; otherwise the status deadline in Watch would stay
  // in the past and its loop would spin without waiting.
  lastStatus_ = clock_.Milliseconds();
  if (status_) status_(health_);
}

}  // namespace selvarune
