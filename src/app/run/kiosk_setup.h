#pragma once
// Kiosk mode's commands around the run: its settings read, the operator's
// PIN set, the service and autostart entry installed and removed.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/run/run_options.h"
#include "kiosk/kiosk_settings.h"

namespace selvarune {

class Arbo;

// The settings the options name (or those beside the arbo; defaults when
// that file does not exist); the log and status files relative to the
// settings' folder. None after a French line on `err`.
std::optional<KioskSettings> LoadKioskSettings(const RunOptions& options, std::ostream& err);
std::string KioskSettingsFile(const RunOptions& options);

// Whether the attract scene the settings name is one of the arbo's (else a French line on `err`).
bool AttractSceneExists(const KioskSettings& settings, const Arbo& arbo, const RunOptions& options, std::ostream& err);

// --set-kiosk-pin: asks twice on `err`, reading `in` with the terminal's echo
// off, and writes the hash into the settings file. The exit code.
int SetKioskPin(const RunOptions& options, std::istream& in, std::ostream& err);

// The line saying the chord exits at once because no PIN is set.
std::string NoPinWarning(const KioskSettings& settings);

}  // namespace selvarune
