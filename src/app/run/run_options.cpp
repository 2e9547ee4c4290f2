/*
 * Turns the command line into RunOptions or into the reason for refusing it, and finds an arbo
 * when none is named. ParseRunOptions goes through the arguments once, checking each value as it
 * is read, and only then checks which options go together, so those rules hold in whatever order
 * the options were given. DefaultArboBeside works apart from the parsing, from the program's path
 * and the files in its folder.
 */
#include "app/run/run_options.h"

#include <filesystem>
#include <system_error>

#include "app/run/whole_number.h"
#include "platform/ascii_case.h"
#include "platform/windows1252.h"

namespace selvarune {

// Nothing ties this text to ParseRunOptions: a new option needs a branch there and its words here.
// The defaults named here repeat the initial values in RunOptions. --kiosk-player is accepted by
// the parser but not listed.
std::string RunUsage() {
  return "Usage: selvarune-run [--arbo FILE] [--record EVENTS] [--accessible] [--speak]\n"
         "                     [--captions on|off] [PARAM1 [PARAM2]]\n"
         "       selvarune-run --headless --arbo FILE [--events FILE] [--coverage FILE] [--screen WxH]\n"
         "                     [--depth BITS] [--allow-exec] [--allow-install] [--accessible] [--speak]\n"
         "                     [--captions on|off] [PARAM1 [PARAM2]]\n"
         "Plays an arbo from its start scene. Without --arbo, plays the .arb file beside\n"
         "the program that has the program's name.\n"
         "  --headless      no window and no sound; a virtual clock; runs the event lines\n"
         "  --events FILE   the event lines (move, down, up, click, dblclick, clickat, key,\n"
         "                  keydown, tick, wait, mediaend, close, answer, screenshot, picture, vars)\n"
         "  --coverage FILE headless: writes how often each entry ran, as script lines with counts\n"
         "  --record EVENTS window: writes what you do as event lines that --events replays\n"
         "  --screen WxH    the screen of the headless mode (default 1024x768)\n"
         "  --depth BITS    its bits per pixel (default 24)\n"
         "  --allow-exec    headless: Exec starts the programs (by default it only tells them)\n"
         "  --allow-install headless: AutoInstall writes the menu entries (by default it only tells them)\n"
         "       selvarune-run --kiosk [--arbo FILE] [--settings FILE] [PARAM1 [PARAM2]]\n"
         "       selvarune-run --set-kiosk-pin [--arbo FILE] [--settings FILE]\n"
         "       selvarune-run --install-kiosk ARBO [--settings FILE] | --uninstall-kiosk\n"
         "  --kiosk         kiosk mode: full screen, no way out for visitors, idle reset,\n"
         "                  restarted when it dies (with --headless: the same, on the event lines)\n"
         "  --settings FILE kiosk settings (default NAME.kiosk.ini beside the arbo)\n"
         "  --set-kiosk-pin asks for the operator's PIN twice and writes its hash into the settings\n"
         "  --install-kiosk ARBO  starts the arbo in kiosk mode at each login (systemd user service\n"
         "                  and autostart entry); --uninstall-kiosk removes them\n"
         "  --accessible    Tab, the arrows, Enter and Space reach the hot zones (also SELVARUNE_ACCESSIBLE=1)\n"
         "  --speak         says aloud the scene's description, its texts, the zone in focus and the boxes\n"
         "                  (also SELVARUNE_SPEAK=1; headless: SPEECH: lines)\n"
         "  --captions on|off  shows the captions file beside a sound, music, video or CD track\n"
         "                  (NAME.vtt, CDNN.vtt) while it plays (default on; headless: CAPTIONS: lines)\n"
         "  --help, --version\n";
}

// Stops at the first problem and then returns no options, only the error. An option given twice
// keeps its last value. Help and version are plain flags here and do not skip the later checks, so
// "--help --events x" is still refused without --headless.
ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments) {
  RunOptions options;
  const auto fail = [](std::string why) { return ParsedRunOptions{std::nullopt, std::move(why)}; };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves i onto the value, so the loop does not read it again as an argument of its own. The
    // next argument is taken whatever it looks like: "--arbo --headless" names a file called
    // "--headless".
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--allow-exec") {
      options.allowExec = true;
    } else if (argument == "--allow-install") {
      options.allowInstall = true;
    } else if (argument == "--accessible") {
      options.accessible = true;
    } else if (argument == "--kiosk") {
      options.kiosk = true;
    } else if (argument == "--kiosk-player") {
      // Sets both flags, so the checks on kiosk after the loop hold for the supervised player as
      // well.
      options.kiosk = options.kioskPlayer = true;
    } else if (argument == "--set-kiosk-pin") {
      options.setKioskPin = true;
    } else if (argument == "--uninstall-kiosk") {
      options.uninstallKiosk = true;
    } else if (argument == "--speak") {
      options.speak = true;
    } else if (argument == "--arbo" || argument == "--events" || argument == "--screen" || argument == "--depth" ||
               argument == "--coverage" || argument == "--record" || argument == "--settings" ||
               argument == "--install-kiosk" || argument == "--captions") {
      const auto text = value();
      // Only a missing argument is refused here. An empty one passes, and for the file options it
      // leaves the field as if the option had not been given.
      if (!text) return fail(argument + " needs a value");
      if (argument == "--arbo" || argument == "--install-kiosk") {
        options.arbo = *text;
        // Both options fill the same arbo field, and the last one wins. The flag is or-ed so that
        // a later --arbo does not clear it: "--install-kiosk a.arb --arbo b.arb" still installs,
        // with b.arb.
        options.installKiosk = options.installKiosk || argument == "--install-kiosk";
      } else if (argument == "--captions") {
        if (*text != "on" && *text != "off") return fail("--captions wants on or off");
        options.captions = *text == "on";
      } else if (argument == "--settings") {
        options.kioskSettings = *text;
      } else if (argument == "--events") {
        options.events = *text;
      } else if (argument == "--coverage") {
        options.coverage = *text;
      } else if (argument == "--record") {
        options.record = *text;
      } else if (argument == "--screen") {
        const auto x = text->find_first_of("xX");
        // "800x600" splits at position 3 into "800" and "600". Without an x both sides stay empty
        // and the value is refused; the test must come before substr, because npos + 1 wraps to 0
        // and would take the whole text as the height.
        const auto width = x == std::string::npos ? std::nullopt : WholeNumber(text->substr(0, x), 1, 32767);
        const auto height = x == std::string::npos ? std::nullopt : WholeNumber(text->substr(x + 1), 1, 32767);
        if (!width || !height) return fail("--screen wants WIDTHxHEIGHT, for example 1024x768");
        options.screenWidth = *width;
        options.screenHeight = *height;
      } else {
        const auto depth = WholeNumber(*text, 1, 32);
        if (!depth) return fail("--depth wants the bits per pixel, 1 to 32");
        options.depth = *depth;
      }
    } else if (argument.size() > 2 && argument.rfind("--", 0) == 0) {
      // The size test lets a bare "--" through as a parameter, and so are words with a single dash
      // other than "-h".
      return fail("unknown option " + argument);
    } else {
      // Arbos read their parameters as windows-1252 text, like every text they hold.
      options.parameters.push_back(Utf8ToWindows1252(argument));
    }
  }
  if (options.parameters.size() > 2) return fail("at most two parameters (PARAM1 PARAM2)");
  if (!options.headless && (!options.events.empty())) return fail("--events needs --headless");
  if (!options.headless && !options.coverage.empty()) return fail("--coverage needs --headless");
  if (options.headless && !options.record.empty()) return fail("--record records a run in a window, not --headless");
  if (!options.headless && (options.allowExec || options.allowInstall))
    return fail("--allow-exec and --allow-install need --headless");
  // --kiosk-player passes this too, since it sets kiosk.
  if (!options.kioskSettings.empty() && !options.kiosk && !options.setKioskPin && !options.installKiosk)
    return fail("--settings needs --kiosk, --set-kiosk-pin or --install-kiosk");
  if (options.kiosk && !options.record.empty()) return fail("--record and --kiosk do not go together");
  // Each flag counts as 0 or 1, so a sum above 1 means that at least two of these commands were
  // given.
  if (int(options.setKioskPin) + int(options.installKiosk) + int(options.uninstallKiosk) + int(options.kiosk) > 1)
    return fail("--kiosk, --set-kiosk-pin, --install-kiosk and --uninstall-kiosk are separate commands");
  return {options, {}};
}

std::optional<std::string> DefaultArboBeside(const std::string& programPath) {
  namespace fs = std::filesystem;
  const fs::path program(programPath);
  // stem() drops the last extension, so both "go" and "go.exe" look for "go.arb".
  const std::string wanted = LowerAscii(program.stem().string() + ".arb");
  std::error_code error;
  // A program path without a folder has an empty parent, which could not be listed; "." stands for
  // the current folder.
  const fs::path folder = program.parent_path().empty() ? fs::path(".") : program.parent_path();
  const fs::path exact = folder / (program.stem().string() + ".arb");
  // Tried before the scan, so that with both go.arb and GO.ARB present the program "go" gets
  // go.arb, not whichever the folder lists first.
  if (fs::is_regular_file(exact, error)) return exact.string();
  // The error-code forms do not throw: a folder that cannot be opened ends the loop at once and
  // the answer is none. The order of the entries is unspecified, so among several names differing
  // only in case the first one met wins.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (LowerAscii(it->path().filename().string()) == wanted && it->is_regular_file(error)) return it->path().string();
  }
  return std::nullopt;
}

}  // namespace selvarune
