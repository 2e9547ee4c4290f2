/*
 * Formats the kiosk's event lines, health record and times as text, and appends lines to a log
 * that keeps one older file.
 */
#include "kiosk/kiosk_journal.h"

#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/json_text.h"

namespace selvarune {

std::string JournalLine(KioskSeverity severity, std::string_view text) {
  std::string line = "<" + std::to_string(static_cast<int>(severity)) + ">selvarune-kiosk: ";
  for (const char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
  return line;
}

bool RotatingLog::Append(std::string_view line) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  // The 1 is the line break. With a limit of 100 and 60 bytes present, a line of 39 still fits and
  // one of 40 rotates first. A file that does not exist yet gives an error and skips this.
  if (!error && size + line.size() + 1 > maxBytes_) {
    std::filesystem::path older = file_;
    older += ".1";
    // A failed rename is ignored: the line then goes to the end of the current file, which grows
    // past the limit.
    std::filesystem::rename(file_, older, error);
  }
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line << '\n';
  // Flushed before the state is read, so that a failed write shows in the result.
  out.flush();
  return static_cast<bool>(out);
}

std::string HealthJson(const KioskHealth& health) {
  return "{\"running_since\": " + JsonString(health.since) + ", \"restarts\": " + std::to_string(health.restarts) +
         ", \"last_restart_cause\": " + JsonString(health.lastRestartCause) +
         ", \"last_reset\": " + JsonString(health.lastReset) + ", \"scene\": " + JsonString(health.scene) +
         ", \"player_pid\": " + std::to_string(health.playerPid) + "}\n";
}

std::string IsoLocalTime(long long secondsSinceEpoch) {
  const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
  const std::tm* local = std::localtime(&time);  // the UI thread's or the supervisor's only
  // Stays empty, and is returned so, when the time cannot be converted.
  char text[40] = "";
  if (local != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", local);
  return text;
}

}  // namespace selvarune
