#pragma once
// The command line of selvarune-run.

#include <optional>
#include <string>
#include <vector>

namespace selvarune {

struct RunOptions {
  std::string arbo;  // empty: the .arb file beside the program, named after it
  bool headless = false;
  std::string events;    // headless: the event lines' file, empty for none
  std::string coverage;  // headless: where the entries' counts go, empty for nowhere
  std::string record;    // window: where the recorded event lines go, empty for nowhere
  int screenWidth = 1024;
  int screenHeight = 768;
  int depth = 24;
  bool allowExec = false;               // headless: Exec starts programs for real
  bool allowInstall = false;            // headless: AutoInstall writes the menu entries
  bool accessible = false;              // keyboard access to the hot zones
  bool speak = false;                   // self-voicing: descriptions, texts, zone names and boxes said aloud
  bool captions = true;                 // captions files beside the media shown while they play
  std::vector<std::string> parameters;  // FIRSTPARAM, SECONDPARAM
  bool kiosk = false;                   // kiosk mode: in a window, supervised
  bool kioskPlayer = false;             // the supervised player itself (what the supervisor starts)
  std::string kioskSettings;            // empty: NAME.kiosk.ini beside the arbo
  bool setKioskPin = false;             // asks for the PIN and writes its hash into the settings
  bool installKiosk = false;            // writes the user's service and autostart entry for the arbo
  bool uninstallKiosk = false;
  // What started programs get when the player changes its own environment
  // (NAME=VALUE each): the environment as the player was started with.
  std::optional<std::vector<std::string>> programEnvironment;
  bool help = false;
  bool version = false;
};

struct ParsedRunOptions {
  std::optional<RunOptions> options;
  std::string error;  // why the command line was refused
};

ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments);
std::string RunUsage();

// The file beside the program that has the program's name with the extension
// .arb, in any letter case (go -> go.arb, GO.ARB); none when there is none.
std::optional<std::string> DefaultArboBeside(const std::string& programPath);

}  // namespace selvarune
