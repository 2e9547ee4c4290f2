/*
 * Builds the media devices on a Qt work queue and the program's clock, then joins them with the
 * other services and the caller's boxes, system facts and program manager in one Platform.
 */
#include "app/window_platform/window_platform.h"

#include "platform/media/media_device_set.h"
#include "platform/qt/qt_ui_queue.h"

namespace selvarune {

WindowPlatform::WindowPlatform(Clock& programClock)
    : clock(programClock), media(MakeWindowMediaDevices(std::make_unique<QtUiQueue>(), programClock)) {}

Platform WindowPlatform::For(MessageBoxes& boxes, SystemFacts& system, ProgramManager& programManager) {
  return Platform{application, boxes, clock,   display, system, fonts,          painter,
                  images,      paths, cursors, *media,  shell,  programManager, printer};
}

}  // namespace selvarune
