/*
 * Plays keyboard, mouse and close input into the program from lines of text, read from the path
 * that an environment variable gives. The notifier calls ReadAvailable when there is data; it
 * gathers bytes in pending_ and hands each complete line to Give, which sends Qt events directly
 * to widgets. The receiving widget is looked up for each event, so a modal box opened by one line
 * receives the next.
 */
#include "platform/qt/qt_input_feed.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdlib>

namespace selvarune {
namespace {

constexpr const char* kFeedVariable = "SELVARUNE_INPUT_FEED";

// The Qt key of a Windows virtual key (the inverse of the run window's table for the keys a feed uses).
int QtKey(int virtualKey) {
  // Qt numbers its letters, digits and function keys in sequence, so an offset is enough: 115
  // gives Key_F1 + 3, which is F4.
  if (virtualKey >= 'A' && virtualKey <= 'Z') return Qt::Key_A + (virtualKey - 'A');
  if (virtualKey >= '0' && virtualKey <= '9') return Qt::Key_0 + (virtualKey - '0');
  if (virtualKey >= 112 && virtualKey <= 135) return Qt::Key_F1 + (virtualKey - 112);
  switch (virtualKey) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 145: return Qt::Key_ScrollLock;
    default: return Qt::Key_unknown;
  }
}

// The box in front of the window, if one is open; else the window.
QWidget& Front(QWidget& window) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? *modal : window;
}

// What the keyboard reaches: the front window's focus.
QWidget& KeyTarget(QWidget& window) {
  QWidget& front = Front(window);
  QWidget* focus = QApplication::focusWidget();
  // The application's focus counts only inside the front window. Otherwise the widget that window
  // remembers as its focus is used, and failing that the window itself.
  if (focus != nullptr && (focus == &front || front.isAncestorOf(focus))) return *focus;
  QWidget* inner = front.focusWidget();
  return inner != nullptr ? *inner : front;
}

void SendKey(QWidget& window, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    // Looked up again for the release, because handling the press may open or close a box or move
    // the focus.
    QPointer<QWidget> target = &KeyTarget(window);
    QKeyEvent event(type, qtKey, modifiers, text);
    QApplication::sendEvent(target, &event);
  }
}

// A mouse event on the front window, at a point of the run window.
void SendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QWidget& front = Front(window);
  // The point goes through screen coordinates, so that a box in front, or a child widget, gets the
  // same spot in its own coordinates.
  const QPoint global = window.mapToGlobal(at);
  QWidget* target = &front;
  QPoint local = front.mapFromGlobal(global);
  if (QWidget* child = front.childAt(local)) {
    target = child;
    local = child->mapFromGlobal(global);
  }
  QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

std::unique_ptr<QtInputFeed> QtInputFeed::FromEnvironment(QWidget& window) {
  const char* path = std::getenv(kFeedVariable);
  if (path == nullptr || *path == '\0') return nullptr;
  // On Linux, opening a named pipe for reading and writing neither waits for a writer nor reports
  // an end of file when one leaves. Nonblocking reads keep the event loop from stalling, and
  // programs started from here do not inherit the descriptor.
  const int fd = ::open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<QtInputFeed>(window, fd);
}

// Takes ownership of `fd`, which the destructor closes.
QtInputFeed::QtInputFeed(QWidget& window, int fd)
    : window_(window), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { ReadAvailable(); });
}

QtInputFeed::~QtInputFeed() { ::close(fd_); }

void QtInputFeed::ReadAvailable() {
  char buffer[4096];
  const ssize_t count = ::read(fd_, buffer, sizeof buffer);
  if (count == 0) {
    notifier_.setEnabled(false);  // a plain file read to its end
    return;
  }
  // Nothing is lost on a failed read: the notifier stays enabled and calls again when there is
  // data.
  if (count < 0) return;
  // Bytes wait here until their newline comes, so a line, or a UTF-8 character, may be split
  // between reads: "key 1" and then "3\n" give "key 13".
  pending_.append(buffer, static_cast<qsizetype>(count));
  // Lines given one by one, each after the previous one's work: a line can open a box whose loop reads the next.
  qsizetype end = 0;
  while ((end = pending_.indexOf('\n')) >= 0) {
    const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
    // Removed before it is given: a nested event loop inside Give can re-enter ReadAvailable,
    // which would otherwise find the same line again.
    pending_.remove(0, end + 1);
    Give(line);
  }
}

void QtInputFeed::Give(const QString& line) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.isEmpty()) return;
  const QString& verb = words.front();
  if (verb == QLatin1String("key") && words.size() >= 2) {
    Qt::KeyboardModifiers modifiers;
    // Modifiers follow the key code, in any order, and other words are ignored: "key 115 alt" is
    // Alt+F4.
    for (const QString& word : words.mid(2)) {
      if (word == QLatin1String("alt")) modifiers |= Qt::AltModifier;
      if (word == QLatin1String("shift")) modifiers |= Qt::ShiftModifier;
      if (word == QLatin1String("ctrl")) modifiers |= Qt::ControlModifier;
    }
    const int virtualKey = words[1].toInt();
    const int qtKey = QtKey(virtualKey);
    QString text;
    if (virtualKey == 13) text = QStringLiteral("\r");
    if (virtualKey == 27) text = QStringLiteral("\x1b");
    // These virtual key codes are also the ASCII codes of the digits and capitals; adding 32 gives
    // the small letter, 65 becoming 97, "a". With a modifier the text stays empty.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && modifiers == Qt::NoModifier) text = QChar(virtualKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && modifiers == Qt::NoModifier) text = QChar(virtualKey + 32);
    SendKey(window_, qtKey, modifiers, text);
  } else if (verb == QLatin1String("type") && words.size() >= 2) {
    // Taken from the line and not from the words, so that spaces within the text are typed too.
    for (const QChar character : line.mid(line.indexOf(QLatin1Char(' ')) + 1)) {
      // Characters without a key here, such as accented letters and punctuation, go out as
      // Key_unknown and are carried by the event's text alone. Capitals likewise come from the
      // text, as no Shift is sent.
      const int qtKey = character.isDigit()    ? Qt::Key_0 + character.digitValue()
                        : character.unicode() < 128 && character.isLetter() ? Qt::Key_A + (character.toUpper().unicode() - 'A')
                                               : Qt::Key_unknown;
      SendKey(window_, qtKey, Qt::NoModifier, QString(character));
    }
  } else if ((verb == QLatin1String("move") || verb == QLatin1String("click")) && words.size() >= 3) {
    const QPoint at(words[1].toInt(), words[2].toInt());
    if (verb == QLatin1String("move")) {
      SendMouse(window_, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    } else {
      // The last argument is the set of buttons held after the event: the left one on the press,
      // none on the release.
      SendMouse(window_, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      SendMouse(window_, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
  } else if (verb == QLatin1String("close")) {
    QCloseEvent event;
    QApplication::sendEvent(&Front(window_), &event);
  }
}

}  // namespace selvarune
