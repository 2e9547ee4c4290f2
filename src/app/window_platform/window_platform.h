#pragma once
// The platform services that both programs with windows, the editor and the
// run window, build the same way: Qt's application, boxes, display, painter,
// pictures and cursors, the desktop's paths, shell and printer, the fonts.
// Each program adds what it builds its own way (its system facts, its media
// devices, its program manager, the boxes a run shows) when it asks for the
// player's Platform.

#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/platform.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text_painter.h"

namespace selvarune {

class WindowPlatform {
 public:
  // `clock` (which must outlive this) keeps the player's time.
  explicit WindowPlatform(Clock& programClock) : clock(programClock) {}
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  Platform For(MessageBoxes& boxes, SystemFacts& system, MediaDevices& media, ProgramManager& programManager) {
    return Platform{application, boxes, clock,   display, system, fonts,          painter,
                    images,      paths, cursors, media,   shell,  programManager, printer};
  }

  QtApplication application;
  QtMessageBoxes messageBoxes{application};
  Clock& clock;
  QtDisplayFacts display;
  KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  QtTextPainter painter;
  QtImageFiles images;
  DesktopPaths paths;
  QtCursors cursors;
  DesktopShell shell{paths};
  QtPrinter printer;
};

}  // namespace selvarune
