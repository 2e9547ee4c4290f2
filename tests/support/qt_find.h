#pragma once
// For the Qt window tests: a window's control found by its object name, as
// the window names it (its private member without the trailing underscore).
// Header only: the support library stays free of Qt.

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace selvarune::testing {

// The window's descendant of that name and type; a test that asks for one the
// window does not have fails with the name.
template <typename T>
T* Find(const QObject& window, const char* name) {
  for (QObject* child : window.findChildren<QObject*>(QString::fromLatin1(name))) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  throw std::runtime_error(std::string("no control named ") + name);
}

}  // namespace selvarune::testing
