#pragma once
// The settings of kiosk mode: the [kiosk] section of a small UTF-8 INI file,
// by default NAME.kiosk.ini beside the arbo. Every key has a default that works.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

// A key with the shifts that must be held (Windows virtual key codes).
struct KeyChord {
  int virtualKey = 123;  // F12
  bool control = true;
  bool alt = true;
  bool shift = true;
  bool operator==(const KeyChord&) const = default;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int SecondsSinceMidnight() const noexcept { return hour * 3600 + minute * 60; }
  bool operator==(const TimeOfDay&) const = default;
};

struct KioskSettings {
  int idleSeconds = 120;  // 0: never
  int idleWarningSeconds = 20;
  std::string attract;    // the scene after an idle reset; empty: the start scene
  bool endQuits = false;  // `end = quit`: an arbo's End ends the run instead of restarting it
  KeyChord exitChord;
  std::string pinHash;  // empty: no PIN, the chord exits at once
  int watchdogSeconds = 30;
  std::optional<TimeOfDay> restartAt;
  int cursorHideSeconds = 3;
  std::string log;  // empty: standard error only
  std::uint64_t logMaxBytes = std::uint64_t{1} << 20;
  std::string status;  // empty: no health file
  // For visitors who cannot use the mouse or see the screen, as --accessible and --speak.
  bool accessible = false;
  bool speak = false;
  bool operator==(const KioskSettings&) const = default;
};

struct ParsedKioskSettings {
  std::optional<KioskSettings> settings;
  std::string error;  // UTF-8 French, naming the key and the line
};

// Reads the text of a settings file; `fileName` only names it in errors.
ParsedKioskSettings ParseKioskSettings(std::string_view text, std::string_view fileName);

// The file's text with `key` of [kiosk] set to `value`: its line replaced, or
// added to the section (made when missing); every other line is kept.
std::string WithKioskSetting(std::string_view text, std::string_view key, std::string_view value);

// The text of each setting as the file writes it.
std::string ChordText(const KeyChord& chord);
std::optional<KeyChord> ParseChord(std::string_view text);
std::string TimeOfDayText(const TimeOfDay& time);

// NAME.kiosk.ini beside NAME.arb.
std::string DefaultKioskSettingsFile(const std::string& arboFile);

}  // namespace selvarune
