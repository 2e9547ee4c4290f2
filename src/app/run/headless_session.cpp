// The headless scripted mode: the run in memory, driven by event lines, told on
// standard output one line per fact.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/run/event_lines.h"
#include "app/run/headless_run.h"
#include "app/run/kiosk_setup.h"
#include "app/run/lazy_media_devices.h"
#include "app/run/outside_world.h"
#include "app/run/playable_arbo.h"
#include "app/run/sessions.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/desktop/pin_hash.h"
#include "platform/errors.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_text_painter.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The events file's bytes; none when it cannot be read.
std::optional<std::string> ReadEventsFile(const std::string& path) {
  // The error_code overload keeps a missing path from throwing: it counts as no folder, and the
  // failed open below refuses it.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;  // reads as empty otherwise
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Reads the events before building any service, so a bad events file ends in kCannotPlay with
// nothing started. Whatever the run is offered (counting, kiosk, access) is set before Run, which
// gives the exit code.
int RunHeadless(const RunOptions& options, const std::string& programPath, std::ostream& out, std::ostream& err,
                const RunMediaSource& mediaLayer) {
  std::vector<EventLine> lines;
  // Without an events file the run still goes ahead, on an empty list of lines.
  if (!options.events.empty()) {
    const auto text = ReadEventsFile(options.events);
    if (!text) {
      std::error_code error;
      err << "selvarune-run: cannot read the events file " << options.events
          << (std::filesystem::is_directory(options.events, error) ? " (a folder)" : "") << '\n';
      return kCannotPlay;
    }
    ParsedEventLines parsed = ParseEventLines(*text);
    if (!parsed.error.empty()) {
      err << "selvarune-run: " << options.events << ", " << parsed.error << '\n';
      return kCannotPlay;
    }
    lines = std::move(parsed.lines);
  }
  DesktopSystemFacts system(options.parameters, {}, CompatibilityVersionFromSetting(std::getenv("SELVARUNE_WINVER")),
                            programPath);
  system.ProbePlayableLater([&mediaLayer] { return PlayableThrough(mediaLayer); });
  // The media layer at the first need, as in the window.
  const auto media = [&mediaLayer, &err](VirtualTimeline& timeline, VirtualClock& clock, std::ostream& transcript) {
    // Two steps: this call only wraps the maker, and mediaLayer() is reached when LazyMediaDevices
    // first needs real devices. The timeline, clock and transcript are held by reference until
    // then, so they must outlive the devices.
    return std::make_unique<LazyMediaDevices>(
        [&mediaLayer, &timeline, &clock, &transcript] { return mediaLayer().headless(timeline, clock, transcript); },
        err);
  };
  // HeadlessServices holds these objects by reference; declared before `run`, they are destroyed
  // after it.
  KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  QtTextPainter painter;
  QtImageFiles images;
  DesktopPaths paths;
  HeadlessOutsideWorld outside(options, programPath, paths, out);
  HeadlessRun run(options,
                  HeadlessServices{system, fonts, painter, images, paths, outside.shell, outside.programManager,
                                   outside.printer, media},
                  out);
  if (!options.coverage.empty()) run.CountEntries();
  std::optional<KioskSettings> kiosk;
  if (options.kiosk) {
    kiosk = LoadKioskSettings(options, err);
    if (!kiosk) return kCannotPlay;
    // The attract scene can only be looked up once the arbo is read, hence a callback. The warning
    // about a missing PIN comes after that check, so a refused arbo gets only its refusal.
    run.OfferKiosk(*kiosk, PinMatches, [&](const Arbo& arbo) {
      if (!AttractSceneExists(*kiosk, arbo, options, err)) return false;
      if (kiosk->pinHash.empty()) err << NoPinWarning(*kiosk);
      return true;
    });
  }
  // The settings can turn access on but not off: with --speak absent and `speak` true in the
  // settings, speech is on.
  const bool accessible = options.accessible || (kiosk && kiosk->accessible);
  const bool speak = options.speak || (kiosk && kiosk->speak);
  if (accessible || speak) run.OfferAccess(AccessNamesFor(options.arbo, err), accessible, speak);
  const int code = run.Run(options.arbo, lines, err);
  // An arbo that never played writes no counts. When the counts cannot be written, kCannotPlay
  // replaces the run's own code.
  if (!options.coverage.empty() && run.Played()) {
    try {
      run.WriteCoverageFile(options.coverage);
    } catch (const ArboError& error) {
      err << "selvarune-run: " << Windows1252ToUtf8(error.Text()) << '\n';
      return kCannotPlay;
    }
  }
  return code;
}

}  // namespace selvarune
