#include "platform/desktop/detached_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

namespace selvarune {
namespace {

// Frees the spawn attributes and file actions on every path out.
struct SpawnSetup {
  posix_spawnattr_t attributes{};
  posix_spawn_file_actions_t actions{};
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

StartOutcome StartProgram(const std::vector<std::string>& argv, const std::string& directory,
                          const std::vector<std::string>* environment) {
  if (argv.empty()) return {ENOENT, -1};
  SpawnSetup setup;
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  // Dispositions the player ignores (SIGPIPE, for one) would be inherited.
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  // Standard output is the headless transcript: the program never writes into
  // it. Its errors still reach the player's error stream.
  posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
  // No file the player holds open (an arbo, a media file) is handed down.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, directory.c_str());

  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& word : argv) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  std::vector<char*> variables;
  if (environment != nullptr) {
    for (const std::string& variable : *environment) variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
  }
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv.front().c_str(), &setup.actions, &setup.attributes, pointers.data(),
                                environment != nullptr ? variables.data() : environ);
  if (error != 0) return {error, -1};
  return {0, pid};
}

void ReapWhenDone(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {}
  }).detach();
}

std::optional<int> ExitStatusWithin(pid_t pid, int milliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done == -1 && errno != EINTR) return -1;  // not ours to wait for any more
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ReapWhenDone(pid);
  return std::nullopt;
}

}  // namespace selvarune
