#pragma once
// The supervisor's children as real processes: each started with posix_spawn
// (no shell), its channel a pipe whose writing end it finds as the file
// descriptor named by SELVARUNE_KIOSK_FD; and the real clock for the supervisor.

#include <string>
#include <vector>

#include "kiosk/supervisor.h"

namespace selvarune {

inline constexpr const char* kKioskChannelVariable = "SELVARUNE_KIOSK_FD";

class ProcessStarter : public ChildStarter {
 public:
  // argv[0] is the program's file (a full path).
  explicit ProcessStarter(std::vector<std::string> argv) : argv_(std::move(argv)) {}
  std::unique_ptr<SupervisedChild> Start(std::string& why) override;

 private:
  std::vector<std::string> argv_;
};

class RealSupervisorClock : public SupervisorClock {
 public:
  std::uint64_t Milliseconds() override;
  int SecondsSinceMidnight() override;
  long long SecondsSinceEpoch() override;
  void Sleep(std::uint64_t milliseconds, const std::atomic<bool>& stop) override;
  ChildWait WaitForLine(SupervisedChild& child, std::uint64_t milliseconds, std::string& line) override {
    return child.WaitForLine(milliseconds, line);
  }
};

// The child's side of the channel: lines to the supervisor, when there is one.
// Never blocks: a line the pipe has no room for is dropped.
class KioskChannel {
 public:
  // The channel SELVARUNE_KIOSK_FD names; an unusable one when none.
  static KioskChannel FromEnvironment();
  bool Open() const noexcept { return fd_ >= 0; }
  void Send(const std::string& line) const;

 private:
  int fd_ = -1;
};

}  // namespace selvarune
