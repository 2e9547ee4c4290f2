/*
 * RunProgram starts a program as a child process, waits for it within a time limit and gathers its
 * exit code, peak memory and output. The output goes to files in a temporary folder rather than
 * through pipes, so a child that writes a lot never blocks on a full pipe while the parent only
 * waits. The other functions find a built program and pick lines out of what it wrote.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace selvarune::testing {
namespace {

namespace fs = std::filesystem;

// Starts from this process's own variables and applies the changes in order: "NAME=value" sets or
// replaces, a bare "NAME" removes.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    // The "=" is part of the comparison, so a change to PATH leaves a variable such as PATH_EXTRA
    // alone.
    std::erase_if(variables, [&](const std::string& v) { return v.compare(0, name.size() + 1, name + "=") == 0; });
    if (change.find('=') != std::string::npos) variables.push_back(change);
  }
  return variables;
}

}  // namespace

ProgramOutcome RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment, int timeoutSeconds) {
  std::string pattern = (fs::temp_directory_path() / "selvarune_run_XXXXXX").string();
  ProgramOutcome outcome;
  // mkdtemp writes the folder's real name over the X's, hence the modifiable string.
  if (::mkdtemp(pattern.data()) == nullptr) return outcome;
  const fs::path folder = pattern;
  const fs::path out = folder / "out";
  const fs::path err = folder / "err";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not change or go away before the
  // spawn; the same holds for variables below.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = ChildEnvironment(environment);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  pid_t child = 0;
  // The spawn returns 0 on success and an error number otherwise; on failure the code and peak
  // memory keep their initial values.
  if (posix_spawnp(&child, words[0].c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    struct rusage usage {};
    // With WNOHANG the result is 0 while the child still runs. wait4 also gives the resource usage
    // of this one child.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        // The killed child must still be waited for, or it would remain as a zombie and leave
        // status and usage unfilled.
        wait4(child, &status, 0, &usage);
        outcome.killed = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit code and gives -1, the timeout's SIGKILL included.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.peakKilobytes = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Read once the child has ended and before the folder is removed.
  outcome.out = FileBytes(out);
  outcome.err = FileBytes(err);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return outcome;
}

fs::path BuiltProgram(const std::string& name) {
  const char* binaryDir = std::getenv("SELVARUNE_BINARY_DIR");
  return fs::path(binaryDir != nullptr ? binaryDir : ".") / "src" / "app" / name;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> LinesStartingWith(const std::string& output,
                                           std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    for (const std::string_view prefix : prefixes) {
      if (line.rfind(prefix, 0) == 0) {
        lines.push_back(line);
        // A line that matches several prefixes is kept once.
        break;
      }
    }
  }
  return lines;
}

}  // namespace selvarune::testing
