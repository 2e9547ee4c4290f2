#pragma once
// --install-kiosk and --uninstall-kiosk: a systemd user service that runs the
// arbo in kiosk mode once the graphical session is up (restarted if even the
// supervisor dies), and an XDG autostart entry that starts that service at
// login on desktops whose session does not start it by itself.

#include <iosfwd>
#include <string>

namespace selvarune {

inline constexpr const char* kKioskServiceName = "selvarune-kiosk.service";

// The unit file's text; the command's words quoted as systemd reads them.
std::string KioskServiceText(const std::string& program, const std::string& arbo, const std::string& settings);
std::string KioskAutostartText();

// The exit code: 0 written and checked, 2 refused (nothing left behind).
int InstallKiosk(const std::string& program, const std::string& arbo, const std::string& settings, std::ostream& out,
                 std::ostream& err);
int UninstallKiosk(std::ostream& out, std::ostream& err);

}  // namespace selvarune
