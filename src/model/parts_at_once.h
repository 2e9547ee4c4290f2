#pragma once
// Reading a large script in parts on several threads: how many parts pay, and
// running them.

#include <cstddef>
#include <functional>

namespace selvarune {

// Below this a script is read on one thread: starting threads costs more
// than they win.
inline constexpr std::size_t kBytesPerExtraPart = 1 << 20;
inline constexpr std::size_t kMaxParts = 8;

// How many parts to read a script of that many bytes in: one per started
// megabyte past the first, at most kMaxParts and no more than the cores.
std::size_t ScriptPartCount(std::size_t bytes);

// Runs read(0) ... read(count - 1), the first on this thread and each other on
// a thread of its own (on this thread too when none can be started), each
// with its own text slot runs (text_pool.h); then, on this thread and in part
// order, take(i) as soon as part i has ended, while the later parts go on.
// Returns once all have ended; the first failure, in part order, comes back
// and no part after it is taken.
void ForEachPartAtOnce(std::size_t count, const std::function<void(std::size_t)>& read,
                       const std::function<void(std::size_t)>& take);

}  // namespace selvarune
