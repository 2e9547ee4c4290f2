/*
 * Finds, reads and checks the kiosk's settings file, and stores the operator's PIN in it as a
 * hash. Loading and PIN setting share KioskSettingsFile for the path and ReadSettingsText for the
 * bounded read, so both accept the same files. The attract scene is checked apart from loading,
 * since it needs an arbo already read. Problems are told in French on `err` and returned to the
 * caller as an empty result, false or exit code 2.
 */
#include "app/run/kiosk_setup.h"

#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "model/arbo.h"
#include "platform/atomic_file.h"
#include "platform/desktop/pin_hash.h"
#include "platform/regular_file.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// A settings file is a few lines: past this it is no settings file, and a
// pipe or a device named as one must not hold the kiosk up.
constexpr std::uint64_t kMostSettingsBytes = std::uint64_t{64} << 10;

// The file's text, or why it cannot be read (UTF-8, to follow its name).
struct SettingsText {
  // An empty file gives an empty string, not none; `why` is filled only when there is no text.
  std::optional<std::string> text;
  std::string why;
};

SettingsText ReadSettingsText(const std::filesystem::path& file) {
  FileBytes read = ReadRegularFile(file, kMostSettingsBytes);
  switch (read.refusal) {
    case FileRefusal::kNone: return {std::move(read.bytes), {}};
    case FileRefusal::kTooLarge: return {std::nullopt, " (plus de " + BudgetText(kMostSettingsBytes) + ")"};
    case FileRefusal::kUnreadable: break;
  }
  return {std::nullopt, " (pas un fichier ordinaire lisible)"};
}

// A line of `in`, the terminal's echo off while it is typed when `in` is one.
std::optional<std::string> ReadSecretLine(std::istream& in) {
  // Only std::cin itself can be the terminal; another stream, or a redirected input, is read as it
  // comes.
  const bool terminal = &in == &std::cin && isatty(STDIN_FILENO);
  termios before{};
  if (terminal && tcgetattr(STDIN_FILENO, &before) == 0) {
    termios quiet = before;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // With ECHO off, ECHONL still shows the Enter key's line break, so the next prompt starts on
    // its own line.
    quiet.c_lflag |= ECHONL;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  std::string line;
  const bool read = static_cast<bool>(std::getline(in, line));
  if (terminal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
  if (!read) return std::nullopt;
  // Input with Windows line ends would otherwise leave a carriage return in the code: "1234\r"
  // becomes "1234".
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

// Without a named file the answer depends on options.arbo, which must be filled in before this is
// called.
std::string KioskSettingsFile(const RunOptions& options) {
  return options.kioskSettings.empty() ? DefaultKioskSettingsFile(options.arbo) : options.kioskSettings;
}

std::optional<KioskSettings> LoadKioskSettings(const RunOptions& options, std::ostream& err) {
  namespace fs = std::filesystem;
  const std::string file = KioskSettingsFile(options);
  std::error_code error;
  KioskSettings settings;
  // A missing default file means default settings, but a file named in the options goes on to the
  // read even when absent, and is refused there.
  if (fs::exists(file, error) || !options.kioskSettings.empty()) {
    const SettingsText read = ReadSettingsText(file);
    if (!read.text) {
      err << "selvarune-run: impossible de lire les r\xC3\xA9glages du mode kiosque " << file << read.why << '\n';
      return std::nullopt;
    }
    auto parsed = ParseKioskSettings(*read.text, file);
    if (!parsed.settings) {
      err << "selvarune-run: " << parsed.error << '\n';
      return std::nullopt;
    }
    settings = *parsed.settings;
  }
  // Made absolute first, as `file` itself may be relative. With settings in /srv/k, a log of
  // run.log becomes /srv/k/run.log; an absolute path is kept, and an empty one stays empty, which
  // the supervisor takes as no such file.
  const fs::path folder = fs::absolute(file, error).parent_path();
  for (std::string* path : {&settings.log, &settings.status})
    if (!path->empty() && fs::path(*path).is_relative()) *path = (folder / *path).string();
  return settings;
}

bool AttractSceneExists(const KioskSettings& settings, const Arbo& arbo, const RunOptions& options, std::ostream& err) {
  // The settings are in UTF-8 and the arbo's names in Windows-1252, hence the conversion. An empty
  // `attract` asks for no scene and passes.
  if (settings.attract.empty() || arbo.FindScene(Utf8ToWindows1252(settings.attract)) != nullptr) return true;
  err << "selvarune-run: " << KioskSettingsFile(options) << " : la sc\xC3\xA8ne \xC2\xAB " << settings.attract
      << " \xC2\xBB de \xC2\xAB attract \xC2\xBB n'est pas dans l'arbo\n";
  return false;
}

std::string NoPinWarning(const KioskSettings& settings) {
  return "selvarune-run: mode kiosque sans code op\xC3\xA9rateur (pin_hash) : " + ChordText(settings.exitChord) +
         " ou cinq touches en haut \xC3\xA0 gauche quittent tout de suite (pour le d\xC3\xA9veloppement ; "
         "selvarune-run --set-kiosk-pin en d\xC3\xA9"
         "finit un)\n";
}

int SetKioskPin(const RunOptions& options, std::istream& in, std::ostream& err) {
  const std::string file = KioskSettingsFile(options);
  std::error_code error;
  // Stays empty when there is no settings file yet; the write at the end then creates one.
  std::string text;
  if (std::filesystem::exists(file, error)) {
    const SettingsText read = ReadSettingsText(file);
    if (!read.text) {
      err << "selvarune-run: impossible de lire " << file << read.why << '\n';
      return 2;
    }
    text = *read.text;
    // Parsed only as a check, before the operator is asked anything; the edit further down works
    // on the raw text.
    if (auto parsed = ParseKioskSettings(text, file); !parsed.settings) {
      err << "selvarune-run: " << parsed.error << '\n';
      return 2;
    }
  }
  err << "Code op\xC3\xA9rateur (4 caract\xC3\xA8res au moins) : " << std::flush;
  auto first = ReadSecretLine(in);
  err << "Encore une fois : " << std::flush;
  auto second = ReadSecretLine(in);
  const auto wipe = [](std::optional<std::string>& pin) {
    if (pin) std::fill(pin->begin(), pin->end(), '\0');
  };
  // The order matters: the codes are compared only once both are known to have been read. The
  // message below tests in the same order.
  if (!first || !second || *first != *second || first->size() < 4) {
    err << "selvarune-run: "
        << (!first || !second   ? "aucun code lu"
            : *first != *second ? "les deux codes diff\xC3\xA8rent"
                                : "le code doit avoir 4 caract\xC3\xA8res au moins")
        << " : rien n'est chang\xC3\xA9\n";
    wipe(first);
    wipe(second);
    return 2;
  }
  const auto hash = HashPin(*first);
  // Both codes are overwritten as soon as the hash is made, before the result is looked at, so the
  // failure path is covered too.
  wipe(first);
  wipe(second);
  if (!hash) {
    err << "selvarune-run: le syst\xC3\xA8me ne sait pas chiffrer le code : rien n'est chang\xC3\xA9\n";
    return 2;
  }
  if (const auto failed = ReplaceFileContent(file, WithKioskSetting(text, "pin_hash", *hash))) {
    err << "selvarune-run: impossible d'\xC3\xA9"
           "crire "
        << file << " : " << failed.message() << '\n';
    return 2;
  }
  err << "Code enregistr\xC3\xA9 dans " << file << '\n';
  return 0;
}

}  // namespace selvarune
