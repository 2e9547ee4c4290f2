/*
 * Shares the reading of a script among threads and takes the results in part order on the calling
 * thread. Each part keeps its failure in a slot of its own, so the slots need no lock, and a slot
 * is read only after its part has ended.
 */
#include "model/parts_at_once.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "model/text_pool.h"

namespace selvarune {

std::size_t ScriptPartCount(std::size_t bytes) {
  // hardware_concurrency gives 0 when it cannot tell.
  const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
  return std::min({1 + bytes / kBytesPerExtraPart, kMaxParts, cores});
}

void ForEachPartAtOnce(std::size_t count, const std::function<void(std::size_t)>& read,
                       const std::function<void(std::size_t)>& take) {
  std::vector<std::exception_ptr> failures(count);
  const auto run = [&read, &failures](std::size_t part) noexcept {
    try {
      const TextSlotRuns texts;
      read(part);
    } catch (...) {
      failures[part] = std::current_exception();
    }
  };
  std::vector<std::thread> threads(count);
  for (std::size_t part = 1; part < count; ++part) {
    try {
      threads[part] = std::thread(run, part);
    } catch (const std::system_error&) {
      run(part);
    }
  }
  if (count > 0) run(0);
  std::exception_ptr failure;
  for (std::size_t part = 0; part < count; ++part) {
    // Joined even after a failure: destroying a std::thread that is still joinable ends the
    // program.
    if (threads[part].joinable()) threads[part].join();
    if (failure == nullptr) failure = failures[part];
    if (failure != nullptr) continue;
    try {
      take(part);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure != nullptr) std::rethrow_exception(failure);
}

}  // namespace selvarune
