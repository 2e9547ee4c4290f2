// The normal mode: the run in a Qt window, with sound and everything real.
#include <memory>
#include <ostream>

#include "app/run/playable_arbo.h"
#include "app/run/sessions.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/media/media_device_set.h"
#include "platform/platform.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_font_catalog.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_program_manager.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_text_painter.h"
#include "platform/qt/qt_ui_queue.h"
#include "platform/desktop/steady_clock.h"
#include "player/player.h"

namespace selvarune {

int RunInWindow(const RunOptions& options, const std::string& programPath, std::ostream& err) {
  QtApplication application;
  QtMessageBoxes boxes(application);
  SteadyClock clock;
  QtDisplayFacts display;
  DesktopSystemFacts system(options.parameters, {}, CompatibilityVersionFromSetting(std::getenv("SELVARUNE_WINVER")),
                            programPath);
  QtFontCatalog fonts;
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
  Platform platform{application, boxes, clock, display, system, fonts, painter, images, paths,
                    cursors,     media, shell, *programManager, printer};
  Arbo arbo;
  if (!LoadPlayableArbo(arbo, options.arbo, ModelServices{boxes, application, fonts, display.PixelsPerInch()}, paths,
                        err)) {
    return kCannotPlay;
  }
  QtRunWindow window(media);
  Player player(arbo, platform, window);
  window.RunModal(player);
  return ExitCodeOf(player);
}

}  // namespace selvarune
