#include "model/parts_at_once.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "model/text_pool.h"

namespace selvarune {

std::size_t ScriptPartCount(std::size_t bytes) {
  const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
  return std::min({1 + bytes / kBytesPerExtraPart, kMaxParts, cores});
}

void ForEachPartAtOnce(std::size_t count, const std::function<void(std::size_t)>& read) {
  std::vector<std::exception_ptr> failures(count);
  const auto run = [&read, &failures](std::size_t part) noexcept {
    try {
      const TextSlotRuns texts;
      read(part);
    } catch (...) {
      failures[part] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (std::size_t part = 1; part < count; ++part) {
    try {
      threads.emplace_back(run, part);
    } catch (const std::system_error&) {
      run(part);
    }
  }
  if (count > 0) run(0);
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace selvarune
