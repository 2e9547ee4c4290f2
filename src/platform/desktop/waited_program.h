#pragma once
// Running a checking tool to its end (no shell), its standard output and
// error gathered, for commands that validate what they wrote.

#include <optional>
#include <string>
#include <vector>

namespace selvarune {

struct WaitedProgram {
  int exitCode = -1;  // -1 when a signal ended it
  std::string output;
};

// argv[0] a full path; none when it cannot be started.
std::optional<WaitedProgram> RunToEnd(const std::vector<std::string>& argv);

// The program of that name in the absolute folders of PATH; none when missing.
std::optional<std::string> ProgramOnPath(const std::string& name);

}  // namespace selvarune
