#pragma once
// Starting a program detached from the player: no shell, its own session (a
// closed terminal or the player's exit leaves it running), standard input and
// output on /dev/null, no other file of the player's, default signal handling.
// Every child is reaped, so none is ever left a zombie; only the child's own
// process id is waited for, which leaves the children of Qt and other
// libraries alone.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace selvarune {

struct StartOutcome {
  int error = 0;  // 0 when the program runs, else the errno of the failure
  pid_t pid = -1;
};

// argv[0] is the program's file (a full path); `directory` is where it starts.
// `environment` (NAME=VALUE each) is what it gets; the player's own when none.
StartOutcome StartProgram(const std::vector<std::string>& argv, const std::string& directory,
                          const std::vector<std::string>* environment = nullptr);

// Reaps the child in the background when it ends.
void ReapWhenDone(pid_t pid);

// The child's exit status when it ends within the time given (-1 when a signal
// ended it); otherwise none, and it is reaped in the background.
std::optional<int> ExitStatusWithin(pid_t pid, int milliseconds);

}  // namespace selvarune
