#pragma once
// Running work on a thread with a large stack. The player nests a list for
// every Init list a Goto or Call leads to, and a finite chain of thousands of
// scenes is a real arbo: the process's own main thread (8 MiB) is too small.
// Programs run all their work, the Qt event loop included, on such a thread,
// which is then the one thread that creates and touches every window.

#include <cstddef>
#include <functional>

namespace selvarune {

// Room for the deepest nesting the player allows and for what the actions of
// a list call (message boxes and their event loops), with the sanitizers'
// larger frames too. Only the pages that are touched take memory.
constexpr std::size_t kLargeStackBytes = std::size_t{1} << 30;

// Runs `work` on a new thread with a stack of `bytes`, waits for it and gives
// its result; an exception it throws comes out here. When no such thread can
// be made, runs it on the caller's thread.
int RunOnLargeStack(const std::function<int()>& work, std::size_t bytes = kLargeStackBytes);

}  // namespace selvarune
