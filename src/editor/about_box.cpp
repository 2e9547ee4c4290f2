/*
 * Shows a picture that covers the whole box and can redraw it as a strip sliding across from left
 * to right. Activation of the window starts the effect: the label holding the picture is hidden,
 * so the canvas painted beneath shows through while its columns are filled, and the label returns
 * at the end. Closing runs through one routine, whose flag tells the close and reject handlers
 * that the request is its own.
 */
#include "editor/about_box.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "editor/window_look.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// Columns outside either image are skipped, so the caller may run past the right edge without
// checking.
void CopyColumn(const QImage& from, int sourceColumn, QImage& to, int targetColumn) {
  if (sourceColumn < 0 || sourceColumn >= from.width() || targetColumn < 0 || targetColumn >= to.width()) return;
  for (int y = 0; y < from.height() && y < to.height(); ++y) to.setPixel(targetColumn, y, from.pixel(sourceColumn, y));
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("A propos ..."));
  // A caption bar with no minimise or maximise button. Window managers may
  // show a close button all the same: it closes the box, as a click does.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  ApplyEditorLook(*this);
  picture_.load(QStringLiteral(":/about/about.bmp"));
  if (picture_.isNull()) {
    picture_ = QImage(320, 240, QImage::Format_RGB32);
    picture_.fill(Qt::black);
  }
  canvas_ = QImage(picture_.size(), QImage::Format_RGB32);
  canvas_.fill(palette().color(QPalette::Window));
  pictureLabel_ = new QLabel(this);
  pictureLabel_->setPixmap(QPixmap::fromImage(picture_));
  pictureLabel_->setGeometry(0, 0, picture_.width(), picture_.height());
  pictureLabel_->installEventFilter(this);
  setFixedSize(picture_.size());
}

void AboutBox::Activated() {
  // The repaint and the step callback run inside the loop, so an activation arriving meanwhile
  // must not start a second pass over the same canvas.
  if (unfolding_) return;
  unfolding_ = true;
  pictureLabel_->hide();
  const int w = picture_.width();
  canvas_.fill(palette().color(QPalette::Window));
  int i = 0;
  int step = 0;
  do {
    if (i < w) ++i;
    CopyColumn(picture_, i - 1, canvas_, i - 1);
    // Ahead of the finished columns lies a mirrored strip of the next ones. With i = 1, canvas
    // column 0 is final and columns 1 to 16 receive picture columns 15 down to 0. Each later step
    // overwrites the strip's first column with the right one.
    for (int j = 1; j <= 16; ++j) CopyColumn(picture_, i + 15 - j, canvas_, i + j - 1);
    // Paints at once; update() would only queue a paint, and the steps would not be seen while the
    // loop holds the event loop.
    repaint();
    ++step;
    if (onStep) onStep(step);
  } while (i < w);
  pictureLabel_->show();
  unfolding_ = false;
}

void AboutBox::CloseOnClick() {
  closing_ = true;
  accept();
  closing_ = false;
}

void AboutBox::reject() {
  // Escape arrives here with the flag down and is dropped.
  if (closing_) QDialog::reject();
}

bool AboutBox::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && isVisible()) Activated();
  return QDialog::event(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pictureLabel_ && event->type() == QEvent::MouseButtonRelease) {
    CloseOnClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_);
}

void AboutBox::closeEvent(QCloseEvent* event) {
  if (closing_) return;
  // The caption bar's button: closed as by a click on the picture.
  event->ignore();
  CloseOnClick();
}

}  // namespace selvarune
