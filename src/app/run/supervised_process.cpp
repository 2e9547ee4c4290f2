/*
 * Starts a child process with a pipe leading back to the parent, reads the lines it sends and
 * collects how it ended; the child's side of that pipe is here too. Start puts the writing end at
 * descriptor 3 and names it in the environment, FromEnvironment in the child takes it up, and Send
 * writes lines that WaitForLine cuts apart again. A closed channel and an ended process are
 * separate facts, told by WaitForLine and EndWithin.
 */
#include "app/run/supervised_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace selvarune {
namespace {

constexpr int kChildChannelFd = 3;

class ChildProcess : public SupervisedChild {
 public:
  ChildProcess(pid_t pid, int readFd) : pid_(pid), fd_(readFd) {}
  ~ChildProcess() override {
    if (!ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }

  long long Pid() const override { return pid_; }

  // Lines already buffered are handed out first, one per call, so what came in before the channel
  // closed is still delivered and Ended follows it. After reading "beat\nscene A\nme", two calls
  // return "beat" and "scene A", while "me" stays in pending_ until its newline arrives.
  ChildWait WaitForLine(std::uint64_t milliseconds, std::string& line) override {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
      const auto newline = pending_.find('\n');
      if (newline != std::string::npos) {
        line = pending_.substr(0, newline);
        pending_.erase(0, newline + 1);
        return ChildWait::Line;
      }
      if (fd_ < 0) return ChildWait::Ended;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd watched{fd_, POLLIN, 0};
      // Past the deadline the remaining time is negative, which poll would take as waiting without
      // end, so it is held at 0.
      const int ready = poll(&watched, 1, static_cast<int>(std::max<long long>(0, left.count())));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return ChildWait::Timeout;
      char buffer[4096];
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (got <= 0) {
        close(fd_);
        fd_ = -1;
        continue;
      }
      pending_.append(buffer, static_cast<std::size_t>(got));
      if (pending_.size() > (1 << 20)) pending_.clear();  // a child that never ends its line
    }
  }

  void Kill() override {
    if (!ended_) kill(pid_, SIGKILL);
  }
  void Terminate() override {
    if (!ended_) kill(pid_, SIGTERM);
  }

  // Looks once before testing the deadline, so 0 milliseconds is a plain check. The system gives a
  // status only once, so it is kept for later calls: SIGKILL gives {true, 9}, an exit with code 2
  // gives {false, 2}.
  std::optional<ChildEnd> EndWithin(std::uint64_t milliseconds) override {
    if (ended_) return end_;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
      int status = 0;
      const pid_t got = waitpid(pid_, &status, WNOHANG);
      if (got == pid_) {
        ended_ = true;
        end_ = WIFSIGNALED(status) ? ChildEnd{true, WTERMSIG(status)} : ChildEnd{false, WEXITSTATUS(status)};
        return end_;
      }
      if (got < 0 && errno != EINTR) {
        ended_ = true;  // not ours any more: nothing to wait for
        end_ = ChildEnd{false, -1};
        return end_;
      }
      if (std::chrono::steady_clock::now() >= until) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  pid_t pid_;
  int fd_;
  std::string pending_;
  // Once this is set, the system may give pid_ to another process, so no signal may go to it.
  bool ended_ = false;
  ChildEnd end_;
};

}  // namespace

std::unique_ptr<SupervisedChild> ProcessStarter::Start(std::string& why) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    why = std::strerror(errno);
    return nullptr;
  }
  // The writing end goes to the child as descriptor 3 (dup2 there clears
  // close-on-exec); one that already is 3 is moved first, since dup2 onto
  // itself would keep the flag.
  if (ends[1] == kChildChannelFd) {
    const int moved = fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    close(ends[1]);
    ends[1] = moved;
  }
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (std::strncmp(*variable, "SELVARUNE_KIOSK_FD=", 19) != 0) environment.emplace_back(*variable);
  environment.push_back(std::string(kKioskChannelVariable) + "=" + std::to_string(kChildChannelFd));
  // The pointers lead into the strings of environment, so it must have its last entry by now:
  // growing it could move them.
  std::vector<char*> envp;
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = argv_;
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], kChildChannelFd);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal and a blocked one both stay so across exec, so these four are set back to
  // default and the mask is emptied; otherwise the child might not react to Terminate.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGHUP);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent's copy must go, or the pipe would never report its end when the child exits.
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    why = argv_.front() + ": " + std::strerror(error);
    return nullptr;
  }
  return std::make_unique<ChildProcess>(pid, ends[0]);
}

std::uint64_t RealSupervisorClock::Milliseconds() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

int RealSupervisorClock::SecondsSinceMidnight() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

long long RealSupervisorClock::SecondsSinceEpoch() { return static_cast<long long>(time(nullptr)); }

// Sleeps in slices of at most 100 ms, so a stop is noticed about that soon.
void RealSupervisorClock::Sleep(std::uint64_t milliseconds, const std::atomic<bool>& stop) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!stop && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        std::chrono::milliseconds(100), until - std::chrono::steady_clock::now()));
}

KioskChannel KioskChannel::FromEnvironment() {
  KioskChannel channel;
  const char* text = std::getenv(kKioskChannelVariable);
  if (text == nullptr) return channel;
  char* end = nullptr;
  const long fd = std::strtol(text, &end, 10);
  // A value such as "3x", a negative one or a descriptor that is not open leaves the channel
  // unusable, and Send then does nothing.
  if (end == text || *end != '\0' || fd < 0 || fcntl(static_cast<int>(fd), F_GETFD) < 0) return channel;
  channel.fd_ = static_cast<int>(fd);
  // A supervisor that is killed takes its player along: the one started next
  // must not meet a second player on the screen.
  const pid_t supervisor = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The death signal covers only a parent that dies after prctl; a changed parent id means it died
  // just before, so the process signals itself.
  if (getppid() != supervisor) raise(SIGTERM);
  // Programs the arbo starts must not hold the channel open.
  fcntl(channel.fd_, F_SETFD, FD_CLOEXEC);
  fcntl(channel.fd_, F_SETFL, fcntl(channel.fd_, F_GETFL) | O_NONBLOCK);
  unsetenv(kKioskChannelVariable);
  return channel;
}

// Line breaks inside the text become spaces, since the reader takes each newline as the end of a
// message: "a\nb" arrives as "a b".
void KioskChannel::Send(const std::string& line) const {
  if (fd_ < 0) return;
  std::string text;
  for (const char c : line) text += (c == '\n' || c == '\r') ? ' ' : c;
  text += '\n';
  // MSG_NOSIGNAL is for sockets; a pipe whose reader is gone gives EPIPE
  // once SIGPIPE is ignored, which the kiosk player does.
  const ssize_t written = write(fd_, text.data(), text.size());
  (void)written;
}

}  // namespace selvarune
