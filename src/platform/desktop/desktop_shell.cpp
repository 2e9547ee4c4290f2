/*
 * Starts the programs and opens the documents that an arbo hands to the shell. Execute is Locate
 * followed by Start: Locate only looks at the disk and settles the file, its words, its start
 * folder and its kind, and Start turns these into an argument list and a process. Names in
 * windows-1252 come out of Locate as UTF-8. Failures travel as result codes of 32 or less, so a
 * caller can tell them from kShellSuccess by value alone. An environment for started programs must
 * be set before Start, which reads it at each call.
 */
#include "platform/desktop/desktop_shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/ascii_case.h"
#include "platform/desktop/command_words.h"
#include "platform/desktop/detached_process.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace fs = std::filesystem;
namespace {

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kOtherSystem = 12;
constexpr int kNoAssociation = 31;

// Only the last extension counts, in any letter case: "A.TXT.EXE" is a Windows program,
// "A.EXE.TXT" is not.
bool IsWindowsExtension(const std::string& path) {
  const std::string extension = LowerAscii(fs::path(path).extension().string());
  return extension == ".exe" || extension == ".com" || extension == ".bat" || extension == ".pif";
}

// The first bytes of the file, or the errno of the failure to read them.
struct Head {
  std::array<char, 4> bytes{};
  std::size_t size = 0;
  int error = 0;
};

Head ReadHead(const std::string& path) {
  Head head;
  // O_NONBLOCK keeps the open from hanging on a named pipe that nobody writes to; O_CLOEXEC keeps
  // the descriptor out of programs started meanwhile.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    head.error = errno;
    return head;
  }
  const ssize_t got = read(fd, head.bytes.data(), head.bytes.size());
  // errno is kept before close, which may change it. An empty file is no error: its size is 0 and
  // no magic matches it.
  if (got < 0) head.error = errno;
  head.size = got > 0 ? static_cast<std::size_t>(got) : 0;
  close(fd);
  return head;
}

// The size is checked first, so a file holding just "M" is not taken for "MZ".
bool StartsWith(const Head& head, std::string_view magic) {
  return head.size >= magic.size() && std::string_view(head.bytes.data(), magic.size()) == magic;
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// The path made absolute, without "." parts or a trailing "/".
std::string AbsoluteClean(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return path;
  // "/a/./b/" becomes "/a/b/" and then "/a/b"; the size test keeps "/" itself whole. The work is
  // on the text alone: ".." is folded without following links.
  std::string clean = absolute.lexically_normal().string();
  if (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean;
}

// "\\", "C:\\", "C:" or "/": a root, which is always there.
bool IsRootName(std::string_view name) {
  // "C:\ARBO" loses its drive and leaves "\ARBO", where the "A" shows that it is no root.
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  return name.find_first_not_of("\\/") == std::string_view::npos;
}

bool HasFolderOrDrive(const std::string& name) { return name.find_first_of("\\/:") != std::string::npos; }

}  // namespace

// Serves both a failed read in Locate and a failed start in Start. An errno without a case gives
// 0, which is still a failure.
int ShellResultOfError(int error) noexcept {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EISDIR: return kAccessDenied;
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
    case EMFILE:
    case ENFILE: return 8;
    case ENOEXEC:
    case ELIBBAD: return 11;
    default: return 0;
  }
}

DesktopShell::DesktopShell(const Paths& paths)
    : DesktopShell(paths, [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      }) {}

DesktopShell::DesktopShell(const Paths& paths, Settings settings, int documentWaitMilliseconds)
    : paths_(paths), settings_(std::move(settings)), documentWaitMilliseconds_(documentWaitMilliseconds) {}

// Gives the first match in the order of PATH. A name with a "/" is refused, since it already says
// where the file is.
std::optional<std::string> DesktopShell::FindOnPath(const std::string& name) const {
  const auto path = settings_ ? settings_("PATH") : std::nullopt;
  if (!path || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::size_t start = 0;
  while (start <= path->size()) {
    // For "/usr/bin:/bin" the first colon is at 8, giving "/usr/bin" and a start of 9; then none
    // is left, so the end is the size, 13, giving "/bin", and a start of 14 ends the loop.
    const std::size_t end = std::min(path->find(':', start), path->size());
    const std::string folder = path->substr(start, end - start);
    start = end + 1;
    // An empty entry would mean the current folder: never searched.
    if (folder.empty() || folder.front() != '/') continue;
    const std::string candidate = folder + "/" + name;
    struct stat info {};
    // The file type is checked too, because X_OK also holds for a folder that may be entered.
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

// "NOTEPAD" is tried as it is and with ".EXE" in each folder, "WRITE.EXE" only as it is, and
// "README.TXT" not at all. Without Wine on PATH nothing is searched, since nothing found could be
// started.
std::optional<std::string> DesktopShell::FindInWindowsFolders(const std::string& name) const {
  if (!settings_ || !FindOnPath("wine")) return std::nullopt;
  const std::string extension = LowerAscii(fs::path(name).extension().string());
  if (!extension.empty() && !IsWindowsExtension(name)) return std::nullopt;
  std::optional<std::string> prefix = settings_("WINEPREFIX");
  // A relative prefix counts as unset; ".wine" under HOME is Wine's own default.
  if (!prefix || prefix->empty() || prefix->front() != '/') {
    const auto home = settings_("HOME");
    if (!home || home->empty() || home->front() != '/') return std::nullopt;
    prefix = *home + "/.wine";
  }
  for (const char* folder : {"/drive_c/windows/", "/drive_c/windows/system32/"}) {
    for (const std::string& candidate : {name, name + ".EXE"}) {
      if (!extension.empty() && candidate != name) continue;
      const auto found = paths_.Resolve(*prefix + folder + Windows1252ToUtf8(candidate));
      if (found && !IsFolder(*found)) return found;
    }
  }
  return std::nullopt;
}

// The failure starts as 2, so a plain return means file not found, and the other failures set
// their code before returning. The command is filled in only at the end, once every check has
// passed.
CommandLocation DesktopShell::Locate(const std::string& file, const std::string& parameters,
                                     const std::string& directory) const {
  CommandLocation location;
  if (file.empty()) return location;
  std::optional<std::string> found = paths_.Resolve(file);
  // A missing start folder gives its own code, but only when the file is not found through the
  // paths either. This comes before the PATH search, so a bare name with a missing folder is not
  // looked up there.
  if (!found && !directory.empty() && !IsRootName(directory) && !paths_.Resolve(directory)) {
    location.failure = kPathNotFound;
    return location;
  }
  bool dosSession = false;
  if (!found && !HasFolderOrDrive(file)) {
    const std::string name = Windows1252ToUtf8(file);
    // The exact name goes first, then lower case, as Linux programs are mostly named: "LS" finds
    // "ls".
    found = FindOnPath(name);
    if (!found) found = FindOnPath(LowerAscii(name));
    if (!found) found = FindInWindowsFolders(file);
    // COMMAND was the DOS session: here the desktop's terminal, in the folder.
    const std::string lower = LowerAscii(name);
    // Last resort, so a real file or program of that name wins over the terminal.
    if (!found && (lower == "command" || lower == "command.com")) {
      found = FindOnPath("x-terminal-emulator");
      dosSession = found.has_value();
    }
  }
  if (!found) return location;  // file not found

  LocatedCommand command;
  // Absolute, so that no name can read as an option of xdg-open or Wine.
  command.file = AbsoluteClean(*found);
  // The DOS session's switches (/C COMMAND...) would be commands for the
  // terminal to run: they are left out.
  if (!dosSession) command.words = SplitCommandWords(parameters);
  for (std::string& word : command.words) word = Windows1252ToUtf8(word);
  // An empty directory is the arbo's current folder, as a program started
  // from the arbo's own folder would have had.
  const auto folder = paths_.Resolve(directory.empty() ? std::string(".") : directory);
  // When the folder asked for is missing or is no folder, the program starts in its file's own
  // folder.
  command.directory =
      folder && IsFolder(*folder) ? AbsoluteClean(*folder) : fs::path(command.file).parent_path().string();
  location.foundFile = command.file;
  location.foundDirectory = command.directory;

  if (IsFolder(command.file)) {
    location.failure = kAccessDenied;
    return location;
  }
  const Head head = ReadHead(command.file);
  if (head.error != 0) {
    location.failure = ShellResultOfError(head.error);
    return location;
  }
  // The literal is split after 7F because "E" is a hexadecimal digit and would be read as part of
  // the escape.
  if (StartsWith(head,
                 "\x7F"
                 "ELF") ||
      StartsWith(head, "#!")) {
    // A program without the execute right is refused, not passed on as a document.
    if (access(command.file.c_str(), X_OK) != 0) {
      location.failure = kAccessDenied;
      return location;
    }
    command.kind = CommandKind::Program;
  } else if (StartsWith(head, "MZ") || IsWindowsExtension(command.file)) {
    // Either sign is enough: a .BAT is plain text without "MZ", and a program with the header may
    // have any name. A file beginning with "#!" has already been taken as a Linux program,
    // whatever its extension.
    command.kind = CommandKind::WindowsProgram;
  } else {
    command.kind = CommandKind::Document;
  }
  location.command = std::move(command);
  return location;
}

// Programs only fill argv in the switch and share the start below it; a document is started and
// answered inside its case, because its opener's exit status matters.
int DesktopShell::Start(const LocatedCommand& command, ShowMode mode) const {
  std::vector<std::string> argv;
  switch (command.kind) {
    case CommandKind::Program: argv.push_back(command.file); break;
    case CommandKind::WindowsProgram: {
      const auto wine = FindOnPath("wine");
      if (!wine) return kOtherSystem;
      argv.push_back(*wine);
      // Wine's own start command knows the minimised and maximised windows.
      if (mode == ShowMode::Minimised || mode == ShowMode::Maximised) {
        // The line becomes: wine start /min /unix FILE WORDS. "/unix" tells start that the file is
        // a Unix path. In the other modes Wine gets the file directly.
        argv.insert(argv.end(), {"start", mode == ShowMode::Minimised ? "/min" : "/max", "/unix"});
      }
      argv.push_back(command.file);
      break;
    }
    case CommandKind::Document: {
      const auto opener = FindOnPath("xdg-open");
      if (!opener) return kNoAssociation;
      const StartOutcome started =
          StartProgram({*opener, command.file}, command.directory, environment_ ? &*environment_ : nullptr);
      if (started.error != 0) return kNoAssociation;
      // xdg-open tells soon when nothing opens the file; a viewer it runs in
      // the foreground keeps it going, which means the document is open. The
      // run never waits for it unless asked to.
      const auto status = ExitStatusWithin(started.pid, documentWaitMilliseconds_);
      // No status means that the opener is still running, which counts as success.
      if (!status || *status == 0) return kShellSuccess;
      // xdg-open exits with 2 when the file does not exist.
      return *status == 2 ? kFileNotFound : kNoAssociation;
    }
  }
  if (command.kind != CommandKind::Document) argv.insert(argv.end(), command.words.begin(), command.words.end());
  const StartOutcome started = StartProgram(argv, command.directory, environment_ ? &*environment_ : nullptr);
  if (started.error != 0) return ShellResultOfError(started.error);
  // Without this the ended child would stay behind as a zombie.
  ReapWhenDone(started.pid);
  return kShellSuccess;
}

int DesktopShell::Execute(const std::string& file, const std::string& parameters, const std::string& directory,
                          ShowMode mode) {
  const CommandLocation location = Locate(file, parameters, directory);
  if (!location.command) return location.failure;
  return Start(*location.command, mode);
}

}  // namespace selvarune
