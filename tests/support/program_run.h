#pragma once
// Runs the project's executables (or any program) from end-to-end tests: no
// shell in between, output captured, a stuck program killed.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace selvarune::testing {

struct ProgramOutcome {
  int code = -1;  // the exit code; -1 when it could not start, crashed or was killed
  std::string out;
  std::string err;
  bool killed = false;     // it outlived its time
  long peakKilobytes = 0;  // its largest resident memory
};

// `program` without a slash is looked up on PATH. Each entry of `environment`
// is NAME=VALUE (set for the child) or NAME alone (removed), applied in order
// over the test's own environment.
ProgramOutcome RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {}, int timeoutSeconds = 120);

// The lines of a program's output that begin with one of `prefixes`, in order.
std::vector<std::string> LinesStartingWith(const std::string& output, std::initializer_list<std::string_view> prefixes);

// The whole content of a file, byte for byte ("" when it cannot be read).
std::string FileBytes(const std::filesystem::path& file);

// An executable of this build (src/app/NAME under SELVARUNE_BINARY_DIR).
std::filesystem::path BuiltProgram(const std::string& name);

}  // namespace selvarune::testing
