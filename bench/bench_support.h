#pragma once
// What several benchmarks share: running a reference program, run events
// that do nothing, and the benchmarks' main.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/run_events.h"

extern char** environ;

namespace selvarune {

// Starts a program with its arguments, no shell in between, its output thrown
// away and its error output into the file `errors` when given; its process
// number, -1 when it could not start.
inline pid_t StartQuietly(const std::vector<std::string>& arguments, const std::string& errors = {},
                          char** environment = environ) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.empty() ? "/dev/null" : errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// The same, waited for: its exit code, -1 when it could not run or did not exit.
inline int RunQuietly(const std::vector<std::string>& arguments, const std::string& errors = {}) {
  const pid_t child = StartQuietly(arguments, errors);
  if (child < 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Run events that ignore the user: a benchmark's run overrides what it needs
// and calls EndModal to end the window's modal showing.
class IdleRunEvents : public RunEvents {
 public:
  void Closed() override {}
  void MouseMoved(int, int) override {}
  void MousePressed(MouseButton) override {}
  void MouseReleased(MouseButton) override {}
  void Clicked() override {}
  void DoubleClicked() override {}
  void CharacterTyped(unsigned char) override {}
  void KeyPressed(int, KeyShifts) override {}
  void TimerTicked() override {}
  void MediaReported(MediaDeviceId, MediaOutcome) override {}
  int ModalResult() const override { return modal_; }

 protected:
  void EndModal() { modal_ = kModalOk; }

 private:
  int modal_ = kModalNone;
};

// The registered benchmarks, run as BENCHMARK_MAIN does; a benchmark that
// needs a Qt application makes it before, in its own main.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace selvarune
