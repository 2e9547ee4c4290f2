/*
 * Queues the work as a call on receiver_, without waiting for it.
 */
#include "platform/qt/qt_ui_queue.h"

#include <QMetaObject>

namespace selvarune {

void QtUiQueue::Post(std::function<void()> work) {
  QMetaObject::invokeMethod(&receiver_, std::move(work), Qt::QueuedConnection);
}

}  // namespace selvarune
