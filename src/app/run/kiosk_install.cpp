/*
 * Puts in place, checks and removes the two files that start the kiosk at login: a systemd user
 * unit and an autostart entry that starts this unit. Installing and uninstalling both take their
 * paths from FilesForUser, so they act on the same pair. InstallKiosk writes both files before any
 * check, because the checking tools read them from disk, and takes both away again if one is
 * refused. Failures are told on `err` and end in exit code 2.
 */
#include "app/run/kiosk_install.h"

#include <filesystem>
#include <ostream>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/desktop/desktop_program_manager.h"
#include "platform/desktop/waited_program.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAutostartName = "selvarune-kiosk.desktop";

// A word of ExecStart: in double quotes, with the characters systemd would
// read otherwise (backslash, quote, % specifiers, $ variables) escaped.
std::string SystemdWord(const std::string& word) {
  // The escape goes in before the character, which is then added as it is: a"b%c$d becomes
  // "a\"b%%c$$d", outer quotes included.
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '\\' || c == '"') quoted += '\\';
    if (c == '%') quoted += '%';
    if (c == '$') quoted += '$';
    quoted += c;
  }
  return quoted + "\"";
}

// Line breaks would end the key: the unit's description keeps the first line.
std::string OneLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

struct KioskFiles {
  fs::path service;
  fs::path autostart;
};

// Only works out the paths: with /home/u/.config as the configuration folder, the unit is
// /home/u/.config/systemd/user/selvarune-kiosk.service. The folders may not exist yet;
// InstallKiosk makes them.
std::optional<KioskFiles> FilesForUser(std::ostream& err) {
  const XdgFolders folders = XdgFoldersFromEnvironment();
  if (folders.configHome.empty()) {
    err << "selvarune-run: ni XDG_CONFIG_HOME ni HOME ne donnent le dossier des r\xC3\xA9glages de l'utilisateur\n";
    return std::nullopt;
  }
  const fs::path config(folders.configHome);
  return KioskFiles{config / "systemd" / "user" / kKioskServiceName, config / "autostart" / kAutostartName};
}

// Empty when the tool is missing or says the file is good; else what it said.
// A systemd-analyze without a user manager to ask (a container, no session)
// cannot check anything: that is told, not held against the file.
std::string Check(const std::vector<std::string>& words, std::ostream& err) {
  const auto tool = ProgramOnPath(words.front());
  if (!tool) return {};
  std::vector<std::string> argv = words;
  // The path found replaces the bare name for running the tool; `words` keeps the short name for
  // the messages.
  argv.front() = *tool;
  const auto result = RunToEnd(argv);
  if (!result) return {};
  if (result->exitCode == 0) return {};
  if (result->output.find("Failed to initialize manager") != std::string::npos ||
      result->output.find("RuntimeDirectory") != std::string::npos) {
    err << "selvarune-run: " << words.front()
        << " n'a pas pu v\xC3\xA9rifier le service (pas de session systemd de l'utilisateur)\n";
    return {};
  }
  // An empty result means the file is good, so a tool that fails without a word still needs a text
  // here.
  return result->output.empty() ? words.front() + " refuse le fichier" : result->output;
}

}  // namespace

// Paths should come in absolute, as InstallKiosk passes them. For /opt/run and /srv/a.arb the
// command is "/opt/run" --kiosk --arbo "/srv/a.arb". With empty `settings` no --settings is added,
// and the kiosk then uses the default file for that arbo.
std::string KioskServiceText(const std::string& program, const std::string& arbo, const std::string& settings) {
  std::string command = SystemdWord(program) + " --kiosk --arbo " + SystemdWord(arbo);
  if (!settings.empty()) command += " --settings " + SystemdWord(settings);
  return "[Unit]\n"
         "Description=Selvarune kiosk: " +
         OneLine(fs::path(arbo).filename().string()) +
         "\n"
         "After=graphical-session.target\n"
         "PartOf=graphical-session.target\n"
         "\n"
         "[Service]\n"
         "Type=simple\n"
         "ExecStart=" +
         command +
         "\n"
         // Not the operator's exit (0): that one must leave the desktop to the operator.
         "Restart=on-failure\n"
         "RestartSec=5\n"
         "\n"
         "[Install]\n"
         "WantedBy=graphical-session.target\n";
}

// The user's systemd manager may not know the session's display variables, so they are imported
// before the start. The semicolon lets the start go ahead even when the import fails.
std::string KioskAutostartText() {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Selvarune kiosk\n"
         "Comment=Starts the arbo of the exhibition in kiosk mode\n"
         "Exec=sh -c \"systemctl --user import-environment DISPLAY WAYLAND_DISPLAY XAUTHORITY; systemctl --user "
         "start " +
         std::string(kKioskServiceName) +
         "\"\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

// Nothing is written until the arbo is known to be a regular file and the user's folders are
// found.
int InstallKiosk(const std::string& program, const std::string& arbo, const std::string& settings, std::ostream& out,
                 std::ostream& err) {
  std::error_code error;
  if (!fs::is_regular_file(arbo, error)) {
    err << "selvarune-run: l'arbo " << arbo << " n'existe pas\n";
    return 2;
  }
  const auto files = FilesForUser(err);
  if (!files) return 2;
  // The service does not run from the folder the install was typed in, so a relative path would
  // lose its meaning: ../a.arb typed in /home/u/x is stored as /home/u/a.arb. The normalising
  // works on the text alone and follows no symbolic link.
  const std::string arboPath = fs::absolute(arbo, error).lexically_normal().string();
  const std::string settingsPath =
      settings.empty() ? std::string() : fs::absolute(settings, error).lexically_normal().string();
  const std::vector<std::pair<fs::path, std::string>> writes = {
      {files->service, KioskServiceText(program, arboPath, settingsPath)}, {files->autostart, KioskAutostartText()}};
  for (const auto& [file, text] : writes) {
    // The error is not looked at here: a folder that could not be made shows up as a failed write
    // just below.
    fs::create_directories(file.parent_path(), error);
    if (const auto failed = ReplaceFileContent(file, text)) {
      err << "selvarune-run: impossible d'\xC3\xA9"
             "crire "
          << file.string() << " : " << failed.message() << '\n';
      // If the second write failed, the first file is already there; this removes it. The code
      // stays 2 whatever the removal gives.
      UninstallKiosk(out, err);
      return 2;
    }
  }
  // Both tools run before either answer is looked at, since the list is built first; only the
  // first refusal is told.
  for (const auto& problem : {Check({"systemd-analyze", "--user", "verify", files->service.string()}, err),
                              Check({"desktop-file-validate", files->autostart.string()}, err)}) {
    if (problem.empty()) continue;
    err << "selvarune-run: fichier refus\xC3\xA9 : " << problem << (problem.back() == '\n' ? "" : "\n");
    // Both go even when one was refused, because the autostart entry is of no use without its
    // unit.
    fs::remove(files->service, error);
    fs::remove(files->autostart, error);
    return 2;
  }
  out << "Service " << files->service.string() << '\n'
      << "D\xC3\xA9marrage automatique " << files->autostart.string() << '\n'
      << "Pour d\xC3\xA9marrer maintenant : systemctl --user daemon-reload && systemctl --user enable --now "
      << kKioskServiceName << '\n';
  return 0;
}

int UninstallKiosk(std::ostream& out, std::ostream& err) {
  const auto files = FilesForUser(err);
  if (!files) return 2;
  int removed = 0;
  for (const fs::path& file : {files->service, files->autostart}) {
    std::error_code error;
    // For a file that is not there, remove gives false with no error: it is neither counted nor a
    // failure, so uninstalling twice still returns 0. A real failure stops at once, leaving the
    // file after it untouched.
    if (fs::remove(file, error)) {
      out << "Supprim\xC3\xA9 : " << file.string() << '\n';
      ++removed;
    } else if (error) {
      err << "selvarune-run: impossible de supprimer " << file.string() << " : " << error.message() << '\n';
      return 2;
    }
  }
  if (removed == 0) out << "Aucun service kiosque n'\xC3\xA9tait install\xC3\xA9\n";
  return 0;
}

}  // namespace selvarune
