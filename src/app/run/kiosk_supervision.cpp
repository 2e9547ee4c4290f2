// selvarune-run --kiosk: the supervisor, a small process without Qt that runs
// the player (selvarune-run --kiosk-player) and starts it again when it dies
// or stops answering, logging why.
#include <csignal>
#include <filesystem>
#include <ostream>

#include "app/run/kiosk_setup.h"
#include "app/run/sessions.h"
#include "app/run/supervised_process.h"
#include "kiosk/kiosk_journal.h"
#include "kiosk/supervisor.h"
#include "platform/atomic_file.h"

namespace selvarune {
namespace {

// The one supervisor of the process, for the signal handler (which can reach
// nothing else).
std::atomic<Supervisor*> signalledSupervisor{nullptr};

extern "C" void StopSupervisor(int) {
  if (Supervisor* supervisor = signalledSupervisor.load()) supervisor->RequestStop();
}

}  // namespace

int RunKioskSupervisor(const RunOptions& options, const std::vector<std::string>& arguments,
                       const std::string& programPath, std::ostream& err) {
  const auto settings = LoadKioskSettings(options, err);
  if (!settings) return kCannotPlay;
  std::vector<std::string> argv{programPath, "--kiosk-player"};
  bool arboGiven = false;
  for (const auto& argument : arguments) {
    if (argument == "--kiosk") continue;
    arboGiven = arboGiven || argument == "--arbo";
    argv.push_back(argument);
  }
  // The kiosk's own access settings reach its players as the command line's would.
  if (settings->accessible) argv.emplace_back("--accessible");
  if (settings->speak) argv.emplace_back("--speak");
  if (!arboGiven) {
    argv.insert(argv.begin() + 2, "--arbo");
    argv.insert(argv.begin() + 3, options.arbo);
  }
  ProcessStarter starter(argv);
  RealSupervisorClock clock;
  RotatingLog log(settings->log, settings->logMaxBytes);
  SupervisorSettings watch;
  watch.watchdogMs = static_cast<std::uint64_t>(settings->watchdogSeconds) * 1000;
  watch.cannotPlayCode = kCannotPlay;
  if (settings->restartAt) watch.restartAtSeconds = settings->restartAt->SecondsSinceMidnight();
  Supervisor supervisor(
      watch, starter, clock,
      [&](KioskSeverity severity, const std::string& text) {
        err << JournalLine(severity, text) << '\n' << std::flush;
        if (!settings->log.empty()) log.Append(IsoLocalTime(clock.SecondsSinceEpoch()) + " " + text);
      },
      [&](const KioskHealth& health) {
        if (!settings->status.empty()) (void)ReplaceFileContent(settings->status, HealthJson(health));
      });
  signalledSupervisor = &supervisor;
  struct sigaction action {};
  action.sa_handler = StopSupervisor;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  const int code = supervisor.Run();
  signalledSupervisor = nullptr;
  return code;
}

}  // namespace selvarune
