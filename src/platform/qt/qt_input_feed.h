#pragma once
// Input for a window run from a file of lines instead of a person, for the
// monkey's long kiosk runs without a display: each line is given to the
// window (or the box over it) as the window system would give it. Lines:
//   key CODE [alt] [shift] [ctrl]   a key pressed and released (a Windows virtual key)
//   type TEXT                       the characters typed, one key each
//   move X Y / click X Y            the pointer moved, or the left button clicked there
//   close                           the window system's close command on the front window
// The file is best a named pipe: it is opened for reading and writing, so it
// never reaches its end when a writer goes away. Unknown lines are skipped.

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

class QWidget;

namespace selvarune {

class QtInputFeed : public QObject {
 public:
  // The feed the environment variable SELVARUNE_INPUT_FEED names; null when none is named or it cannot be opened.
  static std::unique_ptr<QtInputFeed> FromEnvironment(QWidget& window);
  QtInputFeed(QWidget& window, int fd);
  ~QtInputFeed() override;

  // Gives one line to the window.
  void Give(const QString& line);

 private:
  void ReadAvailable();

  QWidget& window_;
  int fd_;
  QSocketNotifier notifier_;
  QByteArray pending_;
};

}  // namespace selvarune
