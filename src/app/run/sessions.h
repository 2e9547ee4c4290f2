#pragma once
// The two ways selvarune-run plays an arbo. Each returns the process's exit
// code: End's return code (low 8 bits) when End ends the run, 0 after Escape
// or a close request, 2 when the arbo cannot be played.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/run/run_media.h"
#include "app/run/run_options.h"

namespace selvarune {

constexpr int kCannotPlay = 2;

// Needs a QGuiApplication (text painting, picture files) on the offscreen platform.
int RunHeadless(const RunOptions& options, const std::string& programPath, std::ostream& out, std::ostream& err,
                const RunMediaSource& mediaLayer);
// Needs a QApplication. When recording, what the run showed goes to `out` as
// the headless mode tells it (SCENE:, MESSAGE:, then VAR: at the end). The
// media layer is asked for at the first media need.
int RunInWindow(const RunOptions& options, const std::string& programPath, std::ostream& out, std::ostream& err,
                const RunMediaSource& mediaLayer);
// Kiosk mode's supervisor: runs this program with `arguments` as the kiosk
// player until the operator's exit. Needs no Qt.
int RunKioskSupervisor(const RunOptions& options, const std::vector<std::string>& arguments,
                       const std::string& programPath, std::ostream& err);

}  // namespace selvarune
