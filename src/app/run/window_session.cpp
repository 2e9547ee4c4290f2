// The normal mode: the run in a Qt window, with sound and everything real.
#include <memory>
#include <ostream>

#include "app/run/playable_arbo.h"
#include "app/run/recording_window.h"
#include "app/run/run_recorder.h"
#include "model/arbo_file.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/errors.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/windows1252.h"
#include "app/run/sessions.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"
#include "platform/platform.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_program_manager.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_text_painter.h"
#include "platform/qt/qt_ui_queue.h"
#include "platform/desktop/steady_clock.h"
#include "player/keyboard_access.h"
#include "player/player.h"

namespace selvarune {

int RunInWindow(const RunOptions& options, const std::string& programPath, std::ostream& out, std::ostream& err) {
  QtApplication application;
  QtMessageBoxes boxes(application);
  SteadyClock steadyClock;
  // Counts the run's sleeps for the recorder; otherwise the steady clock itself.
  SleepCountingClock clock(steadyClock);
  QtDisplayFacts display;
  DesktopSystemFacts system(options.parameters, ProbeMediaCapabilities(),
                            CompatibilityVersionFromSetting(std::getenv("SELVARUNE_WINVER")),
                            programPath);
  KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  QtTextPainter painter;
  QtImageFiles images;
  DesktopPaths paths;
  QtCursors cursors;
  const auto mediaDevices = MakeWindowMediaDevices(std::make_unique<QtUiQueue>(), clock);
  MediaDevices& media = *mediaDevices;
  DesktopShell shell(paths);
  const std::unique_ptr<ProgramManager> programManager =
      ArboProgramManager(programPath, programPath, [arbo = options.arbo] { return arbo; }, paths);
  QtPrinter printer;
  // When recording, the recorder stands between the player and the boxes and
  // between the window and the player.
  RunRecorder recorder(boxes, clock, out);
  const bool recording = !options.record.empty();
  MessageBoxes& runBoxes = recording ? static_cast<MessageBoxes&>(recorder) : boxes;
  Platform platform{application, runBoxes, clock, display, system, fonts, painter, images, paths,
                    cursors,     media,    shell, *programManager, printer};
  Arbo arbo;
  if (!LoadPlayableArbo(arbo, options.arbo, ModelServices{boxes, application, fonts, display.PixelsPerInch()}, paths,
                        err)) {
    return kCannotPlay;
  }
  QtRunWindow window(media);
  TimerWatchingWindow watchedWindow(window);
  watchedWindow.onStart = [&recorder](int interval) { recorder.TimerStarted(interval); };
  watchedWindow.onStop = [&recorder] { recorder.TimerStopped(); };
  RunWindow& runWindow = recording ? static_cast<RunWindow&>(watchedWindow) : window;
  Player player(arbo, platform, runWindow);
  // With keyboard access, the navigation stands between the window (or the recorder) and the player.
  std::unique_ptr<KeyboardAccess> access;
  if (options.accessible) access = std::make_unique<KeyboardAccess>(player, runWindow, AccessNamesFor(options.arbo, err));
  RunEvents& run = access != nullptr ? static_cast<RunEvents&>(*access) : player;
  if (!recording) {
    window.RunModal(run);
    return ExitCodeOf(player, err);
  }
  player.SetSceneObserver(
      [&out](const Scene& scene) { out << "SCENE: " << PrintingMessageBoxes::Escape(scene.name) << '\n' << std::flush; });
  recorder.Attach(run);
  window.RunModal(recorder);
  TellVariables(arbo, out);
  try {
    ReplaceWholeFile(options.record, recorder.EventLines());
  } catch (const ArboError& error) {
    err << "selvarune-run: " << Windows1252ToUtf8(error.Text()) << '\n';
    return kCannotPlay;
  }
  return ExitCodeOf(player, err);
}

}  // namespace selvarune
