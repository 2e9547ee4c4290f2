#pragma once
// What the dialog tests share: the Qt application, running a step while a modal
// window is showing, and screenshots for looking at layouts.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

namespace selvarune::testing {

// The application lives from before the first test to after the last one
// (dialog_test_application.cpp), not until static destruction.
QApplication& TestApplication();

// A base to list first, so that the application exists before any widget member.
struct WithApplication {
  WithApplication() { TestApplication(); }
};

// Runs `step` once the next modal loop has started.
inline void WhenShown(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { step(); });
}

// With SELVARUNE_SCREENSHOTS set to a folder, writes the widget there as PNG.
inline void Screenshot(QWidget& widget, const std::string& name) {
  const char* folder = std::getenv("SELVARUNE_SCREENSHOTS");
  if (folder == nullptr || *folder == '\0') return;
  widget.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace selvarune::testing
