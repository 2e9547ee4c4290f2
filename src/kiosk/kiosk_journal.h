#pragma once
// What kiosk mode leaves behind: one line per event on standard error, in the
// form journald reads (a "<N>" priority first), the same lines with their
// time in a log file rotated at a size, and a small JSON health record.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace selvarune {

enum class KioskSeverity { Error = 3, Warning = 4, Info = 6 };

// "<6>selvarune-kiosk: reset idle": a line break in `text` becomes a space.
std::string JournalLine(KioskSeverity severity, std::string_view text);

// Appends lines to a file; past `maxBytes` the file becomes FILE.1 (the
// previous FILE.1 is dropped) and a new one begins.
class RotatingLog {
 public:
  RotatingLog(std::filesystem::path file, std::uint64_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}
  // False when the file cannot be written (the line is then lost, the run goes on).
  bool Append(std::string_view line);

 private:
  std::filesystem::path file_;
  std::uint64_t maxBytes_;
};

struct KioskHealth {
  std::string since;      // ISO 8601 local time the supervisor started
  int restarts = 0;       // players started again after a death
  std::string lastReset;  // ISO 8601 time of the last reset, empty for none
  std::string lastRestartCause;
  std::string scene;  // the current scene, UTF-8
  long long playerPid = 0;
};

std::string HealthJson(const KioskHealth& health);

// "2027-01-02T17:30:05+0100" for the seconds since the epoch, local time.
std::string IsoLocalTime(long long secondsSinceEpoch);

}  // namespace selvarune
