#include "platform/qt/qt_application.h"

#include <QCoreApplication>

#include "platform/qt/qt_windows1252.h"

namespace selvarune {

void QtApplication::SetTitle(std::string_view title) {
  title_ = std::string(title);
  // The application name, not the display name: Qt would append a display name
  // to every window caption.
  QCoreApplication::setApplicationName(QStringFrom1252(title));
}

void QtApplication::ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace selvarune
