// selvarune-run: plays an arbo without the editor, in a window or headless.
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>

#include <QGuiApplication>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/run/kiosk_install.h"
#include "app/run/kiosk_setup.h"
#include "app/run/run_options.h"
#include "app/run/sessions.h"
#include "platform/desktop/large_stack.h"
#include "platform/qt/qt_interface_language.h"

#ifndef SELVARUNE_VERSION
#define SELVARUNE_VERSION "0.1"
#endif

namespace {

// Qt warns on standard error when XDG_RUNTIME_DIR is unset (as under cron or
// in containers); a private folder of our own keeps the headless output clean.
void QuietRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  const std::string folder = "/tmp/selvarune-runtime-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      (info.st_mode & 0077) != 0)
    return;  // not ours, or open to others: leave Qt its own choice
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace selvarune;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedRunOptions parsed = ParseRunOptions(arguments);
  if (!parsed.options) {
    std::cerr << "selvarune-run: " << parsed.error << '\n' << RunUsage();
    return kCannotPlay;
  }
  RunOptions options = *parsed.options;
  if (const char* accessible = std::getenv("SELVARUNE_ACCESSIBLE");
      accessible != nullptr && std::string(accessible) == "1")
    options.accessible = true;
  if (const char* speak = std::getenv("SELVARUNE_SPEAK"); speak != nullptr && std::string(speak) == "1")
    options.speak = true;
  if (options.help) {
    std::cout << RunUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "selvarune-run " << SELVARUNE_VERSION << '\n';
    return 0;
  }
  const std::string programPath = [] {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
  }();
  if (options.uninstallKiosk) return UninstallKiosk(std::cout, std::cerr);
  if (options.installKiosk) return InstallKiosk(programPath, options.arbo, options.kioskSettings, std::cout, std::cerr);
  if (options.setKioskPin && !options.kioskSettings.empty()) return SetKioskPin(options, std::cin, std::cerr);
  if (options.arbo.empty()) {
    const auto beside = DefaultArboBeside(programPath.empty() ? std::string(argv[0]) : programPath);
    if (!beside) {
      std::cerr << "selvarune-run: no --arbo given and no .arb file beside the program\n";
      return kCannotPlay;
    }
    options.arbo = *beside;
  }
  if (options.setKioskPin) return SetKioskPin(options, std::cin, std::cerr);
  if (options.kiosk && !options.kioskPlayer && !options.headless)
    return RunKioskSupervisor(options, arguments, programPath, std::cerr);
  if (options.headless) {
    // Started programs get the environment as it was, not the player's settings for Qt.
    options.programEnvironment.emplace();
    for (char** variable = environ; *variable != nullptr; ++variable)
      options.programEnvironment->emplace_back(*variable);
    // Qt's text painter and picture loader work without a display on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuietRuntimeFolder();
  }
  // The run needs a large stack for deep chains of scenes: all of it, Qt
  // included, runs on a thread made for it before any Qt object exists, which
  // is then Qt's one GUI thread.
  return RunOnLargeStack([&] {
    if (options.headless) {
      QGuiApplication application(argc, argv);
      return RunHeadless(options, programPath, std::cout, std::cerr, ModuleRunMedia);
    }
    QApplication application(argc, argv);
    const InterfaceTexts texts(ChosenInterfaceLanguage());
    if (!texts.Found()) std::cerr << kNoEnglishTexts;
    return RunInWindow(options, programPath, std::cout, std::cerr, ModuleRunMedia);
  });
}
