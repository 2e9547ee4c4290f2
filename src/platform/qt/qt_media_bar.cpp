/*
 * Drives a media device from a row of buttons and keeps each button enabled only while the device
 * accepts its command. A table gives the buttons their order, icon and tip. A click goes to the
 * listener, then to the device, and then the states are read again. Between clicks a timer polls
 * the device, running only while the bar is visible.
 */
#include "platform/qt/qt_media_bar.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>

#include "platform/media.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

// Five polls a second, so a play that ends on its own shows on the buttons within about 200 ms.
constexpr int kRefreshMilliseconds = 200;

// How one button looks. The tip stays in its source language here and is translated when the bar
// is built.
struct Face {
  MediaButton button;
  QStyle::StandardPixmap icon;  // SP_CustomBase: text only
  const char* text;
  const char* tip;
};

// Left to right; record and eject have no standard icon.
const std::array<Face, kMediaButtonCount> kFaces = {{
    {MediaButton::Play, QStyle::SP_MediaPlay, "", QT_TRANSLATE_NOOP("QtMediaBar", "Lecture")},
    {MediaButton::Pause, QStyle::SP_MediaPause, "", QT_TRANSLATE_NOOP("QtMediaBar", "Pause")},
    {MediaButton::Stop, QStyle::SP_MediaStop, "", QT_TRANSLATE_NOOP("QtMediaBar", "Arrêt")},
    {MediaButton::Previous, QStyle::SP_MediaSkipBackward, "", QT_TRANSLATE_NOOP("QtMediaBar", "Précédent")},
    {MediaButton::Next, QStyle::SP_MediaSkipForward, "", QT_TRANSLATE_NOOP("QtMediaBar", "Suivant")},
    {MediaButton::Step, QStyle::SP_MediaSeekForward, "", QT_TRANSLATE_NOOP("QtMediaBar", "Image suivante")},
    {MediaButton::Back, QStyle::SP_MediaSeekBackward, "", QT_TRANSLATE_NOOP("QtMediaBar", "Image précédente")},
    {MediaButton::Record, QStyle::SP_CustomBase, "\u25CF", QT_TRANSLATE_NOOP("QtMediaBar", "Enregistrement")},
    {MediaButton::Eject, QStyle::SP_CustomBase, "\u23CF", QT_TRANSLATE_NOOP("QtMediaBar", "Éjecter")},
}};

}  // namespace

// The buttons belong to the bar through Qt's parent link. Each is stored under its enumerator's
// value, so the order on screen may change in the table without disturbing Button(); the values
// must stay below the array's size of nine.
QtMediaBar::QtMediaBar(MediaDevice& device, QWidget* parent, std::function<void(MediaButton)> pressed)
    : QWidget(parent), device_(device), pressed_(std::move(pressed)) {
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const Face& face : kFaces) {
    auto* button = new QToolButton(this);
    if (face.icon != QStyle::SP_CustomBase) {
      button->setIcon(style()->standardIcon(face.icon));
    } else {
      button->setText(QString::fromUtf8(face.text));
    }
    button->setToolTip(tr(face.tip));
    button->setAccessibleName(tr(face.tip));
    // A click on the bar leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QToolButton::clicked, this, [this, which = face.button] { Clicked(which); });
    layout->addWidget(button);
    buttons_[static_cast<std::size_t>(face.button)] = button;
  }
  // Only the interval is set here; showEvent starts the timer.
  refresh_.setInterval(kRefreshMilliseconds);
  connect(&refresh_, &QTimer::timeout, this, &QtMediaBar::Refresh);
  Refresh();
}

QToolButton* QtMediaBar::Button(MediaButton button) const { return buttons_[static_cast<std::size_t>(button)]; }

// Needs a button stored for each entry of the table, so the constructor calls it only after its
// loop.
void QtMediaBar::Refresh() {
  for (const Face& face : kFaces) Button(face.button)->setEnabled(device_.CanDo(face.button));
}

// The listener is optional and is called before the device acts. A MediaError becomes a warning
// box, while other exceptions pass through. The states are read again after a failure too, since
// the device may have changed.
void QtMediaBar::Clicked(MediaButton button) {
  if (pressed_) pressed_(button);
  try {
    device_.Do(button);
  } catch (const MediaError& error) {
    QMessageBox::warning(this, window()->windowTitle(), QStringFrom1252(error.BoxText()));
  }
  Refresh();
}

// Refreshes at once, because the states may be old after a time hidden and the first tick is still
// 200 ms away.
void QtMediaBar::showEvent(QShowEvent* event) {
  Refresh();
  refresh_.start();
  QWidget::showEvent(event);
}

void QtMediaBar::hideEvent(QHideEvent* event) {
  refresh_.stop();
  QWidget::hideEvent(event);
}

}  // namespace selvarune
