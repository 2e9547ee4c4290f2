#pragma once
// The shell on a Linux desktop. The file is found through the paths service
// (DOS names, drive letters, any letter case; a bare name also on PATH and,
// for Wine, in its Windows folders), then
// what it holds decides: a Linux program (ELF or "#!") starts directly with
// the parameters split into words (never through a shell); a Windows program
// (.EXE, .COM, .BAT, .PIF or an MZ header) starts through Wine when it is on
// PATH; anything else is a document, opened by xdg-open with the desktop's
// association. COMMAND (the DOS session) opens x-terminal-emulator. Programs
// start detached and are reaped (detached_process.h). Failures give the
// shell's result codes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/shell.h"

namespace selvarune {

enum class CommandKind { Program, WindowsProgram, Document };

// A command found on disk, every text in UTF-8.
struct LocatedCommand {
  CommandKind kind = CommandKind::Program;
  std::string file;
  std::vector<std::string> words;  // the parameters split
  std::string directory;           // where it starts
};

// Either the command or the failure's result code; the file and the folder
// found on disk are also kept for a file that cannot start (a folder, say).
struct CommandLocation {
  std::optional<LocatedCommand> command;
  int failure = 2;
  std::string foundFile;
  std::string foundDirectory;
};

constexpr int kShellSuccess = 33;  // any result above 32 is a success

class DesktopShell : public Shell {
 public:
  // A setting's value by name (PATH), none when unset.
  using Settings = std::function<std::optional<std::string>(const std::string& name)>;

  // Settings from the environment.
  explicit DesktopShell(const Paths& paths);
  // `documentWaitMilliseconds`: how long a document's opener is given to say
  // that nothing opens the file. By default not at all: the run goes on at
  // once, and only an opener already gone tells its answer.
  DesktopShell(const Paths& paths, Settings settings, int documentWaitMilliseconds = 0);

  // What started programs get (NAME=VALUE each), when not the player's own
  // environment: the one the user started the player with, before the
  // player's own settings for itself.
  void SetProgramEnvironment(std::vector<std::string> environment) { environment_ = std::move(environment); }

  int Execute(const std::string& file, const std::string& parameters, const std::string& directory,
              ShowMode mode) override;

  // The two steps of Execute: finding what to start, then starting it.
  CommandLocation Locate(const std::string& file, const std::string& parameters, const std::string& directory) const;
  int Start(const LocatedCommand& command, ShowMode mode) const;

 private:
  std::optional<std::string> FindOnPath(const std::string& name) const;
  // A bare Windows program name (WRITE.EXE, NOTEPAD) in the Windows folders
  // of Wine's prefix, when Wine is there.
  std::optional<std::string> FindInWindowsFolders(const std::string& name) const;

  const Paths& paths_;
  Settings settings_;
  int documentWaitMilliseconds_;
  std::optional<std::vector<std::string>> environment_;
};

// The result code for an errno of a start.
int ShellResultOfError(int error) noexcept;

}  // namespace selvarune
