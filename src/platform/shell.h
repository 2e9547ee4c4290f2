#pragma once
// Starting programs and opening documents.

#include <string>

namespace selvarune {

enum class ShowMode { Normal, Minimised, Maximised, InactiveFront, InactiveBehind };

// The result when no program is associated with a file (none could be started).
inline constexpr int kShellNoProgram = 31;

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts the program (arguments split, never interpreted by a shell) or opens
  // the document with its associated program. Returns more than 32 on success,
  // otherwise a Windows-style result code: 2 file not found,
  // 3 path not found, 31 no association, 0 out of memory or damaged program, ...
  virtual int Execute(const std::string& file, const std::string& parameters, const std::string& directory,
                      ShowMode mode) = 0;
};

// The program-manager service: one command text such as [CreateGroup("X")].
class ProgramManager {
 public:
  virtual ~ProgramManager() = default;
  virtual bool Connect() = 0;
  virtual bool Execute(const std::string& command) = 0;
  virtual void Disconnect() = 0;
};

}  // namespace selvarune
