#include "platform/media/guarded_file_mapping.h"

#include <sys/mman.h>

#include <csetjmp>
#include <csignal>

namespace selvarune {
namespace {

// What the reading thread guards: where a fault is its own, and where to go then.
struct Guard {
  sigjmp_buf* jump = nullptr;
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};

thread_local Guard tGuard;
struct sigaction gPrevious {};

void OnBusError(int signal, siginfo_t* info, void* context) {
  const Guard& guard = tGuard;
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (guard.jump != nullptr && at >= guard.begin && at < guard.end) siglongjmp(*guard.jump, 1);
  // Not a guarded read: what would have happened without us (an ignored
  // fault would come back forever: the system ends the process then).
  if ((gPrevious.sa_flags & SA_SIGINFO) != 0 && gPrevious.sa_sigaction != nullptr) {
    gPrevious.sa_sigaction(signal, info, context);
  } else if (gPrevious.sa_handler == SIG_DFL || gPrevious.sa_handler == SIG_IGN) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  } else {
    gPrevious.sa_handler(signal);
  }
}

bool InstallGuard() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &gPrevious) == 0;
  }();
  return installed;
}

// Kept out of line so that nothing of the caller's lives between the jump and its landing.
__attribute__((noinline)) bool GuardedCall(const std::uint8_t* bytes, std::uint64_t count,
                                           GuardedFileMapping::Reader read, void* context) {
  Guard& guard = tGuard;
  sigjmp_buf jump;
  // The signal mask is saved and restored: the handler's blocking of SIGBUS must not outlive the jump.
  if (sigsetjmp(jump, 1) != 0) {
    guard.jump = nullptr;
    return false;
  }
  guard.begin = reinterpret_cast<std::uintptr_t>(bytes);
  guard.end = guard.begin + count;
  guard.jump = &jump;
  read(bytes, context);
  guard.jump = nullptr;
  return true;
}

}  // namespace

std::unique_ptr<GuardedFileMapping> GuardedFileMapping::Map(int fd, std::uint64_t size) {
  if (size == 0 || !InstallGuard()) return nullptr;
  void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
  if (bytes == MAP_FAILED) return nullptr;
  return std::unique_ptr<GuardedFileMapping>(new GuardedFileMapping(static_cast<const std::uint8_t*>(bytes), size));
}

GuardedFileMapping::~GuardedFileMapping() { ::munmap(const_cast<std::uint8_t*>(bytes_), size_); }

bool GuardedFileMapping::Read(std::uint64_t offset, std::uint64_t count, Reader read, void* context) const {
  if (offset > size_ || count > size_ - offset) return false;
  return GuardedCall(bytes_ + offset, count, read, context);
}

}  // namespace selvarune
