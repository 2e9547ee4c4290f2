// The normal mode: the run in a Qt window, with sound and everything real.
#include <filesystem>
#include <ostream>

#include "app/run/sessions.h"
#include "model/arbo_file.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/errors.h"
#include "platform/headless/unavailable_media.h"
#include "platform/headless/unavailable_services.h"
#include "platform/platform.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_font_catalog.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_text_painter.h"
#include "platform/desktop/steady_clock.h"
#include "player/tform5.h"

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
  // Until the media layer lands its devices, plays report that they cannot be made.
  UnavailableMediaDevices media;
  UnavailableShell shell(err);
  UnavailableProgramManager programManager;
  UnavailablePrinter printer;
  Platform platform{application, boxes, clock, display, system, fonts, painter, images, paths,
                    cursors,     media, shell, programManager, printer};
  Arbo arbo;
  try {
    LoadArbo(arbo, std::filesystem::path(options.arbo), ModelServices{boxes, application, fonts, display.PixelsPerInch()});
  } catch (const ArboError& error) {
    boxes.ShowError(error.Text());
    return kCannotPlay;
  }
  if (arbo.startScene == nullptr) {
    err << NoStartSceneText(options.arbo) << '\n';
    return kCannotPlay;
  }
  paths.SetArboFolder(std::filesystem::absolute(options.arbo).parent_path().string());
  QtRunWindow window(media);
  TForm5 player(arbo, platform, window);
  window.RunModal(player);
  return player.EndReturnCode() && player.ModalResult() == kModalOk ? (*player.EndReturnCode() & 0xFF) : 0;
}

}  // namespace selvarune
