#include "platform/qt/qt_run_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPlainTextEdit>
#include <QRegion>
#include <QThread>
#include <QWindow>

#include "platform/media.h"
#include "platform/qt/qt_caption_band.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_media_bar.h"
#include "platform/qt/qt_scene_accessibility.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::MiddleButton: return MouseButton::Middle;
    case Qt::RightButton: return MouseButton::Right;
    default: return std::nullopt;
  }
}

// The button's value is the index into pressedOnPicture_, which has three places, so the values
// must stay within 0 to 2.
std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }

constexpr MediaDeviceId kAllDevices[] = {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi, MediaDeviceId::Cd};

}  // namespace

QtRunWindow::QtRunWindow(MediaDevices& media, QWidget* parent) : QWidget(parent, Qt::Window), media_(media) {
  accessibility_ = std::make_unique<QtSceneAccessibility>(*this, [this](std::function<void()> work) {
    QTimer::singleShot(0, this, [this, work = std::move(work)] { Deliver(work); });
  });
  setWindowTitle(QStringLiteral("Run-Only Selvarune"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setWindowModality(Qt::ApplicationModal);
  QFont systemFont = font();
  systemFont.setPixelSize(13);
  setFont(systemFont);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (events_ != nullptr) Deliver([this] { events_->TimerTicked(); });
  });
  memo_ = new QPlainTextEdit(this);
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setGeometry(8, 136, 185, 89);
  memo_->hide();
}

// The report set by RunModal captures this window, so it has to be gone before the window is.
QtRunWindow::~QtRunWindow() { media_.SetEndReport(nullptr); }

// Runs the work as one event of the run; outside a run, or once it has ended, the work is dropped.
// Say a click opens a message box and a tick comes in meanwhile: depth_ goes from 1 to 2 and back
// to 1, so the tick ends nothing, and the run is checked when the click brings it to 0. The work
// has to return normally, since the count is lowered only then.
template <class Work>
void QtRunWindow::Deliver(Work&& work) {
  if (events_ == nullptr || ended_) return;
  ++depth_;
  work();
  --depth_;
  EndIfAsked();
}

// The modal result is looked at only once the outermost event's work is done:
// ticks and end reports handled inside a message box do not end the run there.
void QtRunWindow::EndIfAsked() {
  if (depth_ != 0 || ended_ || events_ == nullptr) return;
  const int modal = events_->ModalResult();
  if (modal == kModalNone && !closeRequested_) return;
  // A modal result set by the arbo wins over a close request.
  result_ = modal != kModalNone ? modal : kModalCancel;
  ended_ = true;
  if (loop_ != nullptr) loop_->quit();
}

int QtRunWindow::RunModal(RunEvents& events) {
  events_ = &events;
  result_ = 0;
  closeRequested_ = false;
  ended_ = false;
  pressedOnPicture_ = {};
  afterDoubleClick_ = false;
  media_.SetEndReport([this](MediaDeviceId device, MediaOutcome outcome) {
    Deliver([this, device, outcome] { events_->MediaReported(device, outcome); });
  });
  media_.SetRunWindow(this);
  // What a previous run left is not shown again: the window opens black.
  surface_.Fill(surface_.Bounds(), kBlack);
  ShowOnScreen();
  Deliver([this] { events_->Activated(); });
  if (!ended_) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  timer_.stop();
  events_->Closed();
  media_.SetEndReport(nullptr);
  media_.SetRunWindow(nullptr);
  for (auto& bar : bars_) bar.second->hide();
  hide();
  events_ = nullptr;
  return result_;
}

void QtRunWindow::SetCaption(std::string_view caption) { setWindowTitle(QStringFrom1252(caption)); }

void QtRunWindow::SetFrame(bool fullScreen, const Rect& outer) {
  const bool wasVisible = isVisible();
  Qt::WindowFlags flags = Qt::Window;
  // Full screen: no border. Otherwise a caption bar without system menu,
  // minimise or maximise buttons.
  flags |= fullScreen ? Qt::FramelessWindowHint : (Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  if (kiosk_) flags |= Qt::WindowStaysOnTopHint;
  if (windowFlags() != flags) {
    if (wasVisible && windowHandle() != nullptr) {
      // Changed in place: hiding the window for new flags would take it off the
      // screen and lose the keyboard focus just before the first scene.
      overrideWindowFlags(flags);
      windowHandle()->setFlags(flags);
    } else {
      setWindowFlags(flags);
    }
  }
  QSize client(outer.Width(), outer.Height());
  if (!fullScreen) {
    // The outer rectangle holds a one-pixel border left, right and below and the caption bar above.
    const int caption = QtDisplayFacts().CaptionHeight();
    client = QSize(outer.Width() - 2, outer.Height() - 1 - caption);
  }
  setFixedSize(client);
  move(outer.left, outer.top);  // a top-level window's position is its frame's
  // New flags make a new native window: it must be back on the screen before
  // the run draws the first scene into it.
  if (wasVisible && !isVisible()) ShowOnScreen();
}

// Shows the window and waits (a second at most) until the window system has
// put it on the screen and given it the keyboard: until then whatever is
// painted is lost, and a first scene drawn with an effect would appear all at
// once at its end. Input waits for the run; other events go on.
void QtRunWindow::ShowOnScreen() {
  show();
  raise();
  activateWindow();
  setFocus();
  constexpr qint64 kLongestWaitMilliseconds = 1000;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    const QWindow* handle = windowHandle();
    const bool ready = handle != nullptr && handle->isExposed() && isActiveWindow();
    if (ready || waited.elapsed() >= kLongestWaitMilliseconds) break;
    QThread::msleep(5);
  }
  pending_ = QRegion();
  sincePaint_.start();
  repaint();
}

// Presents are coalesced: the areas gather and are painted with the next pass
// of the event loop, or at once when the last paint is a frame old, so that
// effects holding the thread still show their progress.
void QtRunWindow::Present(const Rect& area) {
  const Rect visible = area.Intersect(surface_.Bounds());
  if (visible.Empty()) return;
  pending_ += QRect(visible.left, visible.top, visible.Width(), visible.Height());
  constexpr qint64 kFrameMilliseconds = 15;
  // The first present finds no running clock and paints at once. If the thread is held after that,
  // presents at 5 and 10 milliseconds gather in pending_, and one at 15 paints all three areas
  // together.
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= kFrameMilliseconds) {
    // Copied and emptied before painting, because PaintNow may handle events, and a present made
    // by one of them must add to a fresh region.
    const QRegion region = pending_;
    pending_ = QRegion();
    sincePaint_.start();
    PaintNow(region);
  } else {
    update(pending_.boundingRect());
  }
}

void QtRunWindow::PresentNow(const Rect& area) {
  const Rect visible = area.Intersect(surface_.Bounds());
  // An area off the surface adds nothing, but what earlier presents left waiting is still painted.
  if (!visible.Empty()) pending_ += QRect(visible.left, visible.top, visible.Width(), visible.Height());
  if (pending_.isEmpty()) return;
  const QRegion region = pending_;
  pending_ = QRegion();
  sincePaint_.start();
  PaintNow(region);
}

void QtRunWindow::PaintNow(const QRegion& region) {
  constexpr qint64 kLongestExposeWait = 500;
  QWindow* handle = windowHandle();
  // A hidden window is not waited for. For a visible one, events are handled in short turns until
  // it is exposed or half a second has gone by. User input stays queued meanwhile, but timer ticks
  // can come in here.
  if (handle != nullptr && isVisible() && !handle->isExposed()) {
    QElapsedTimer waited;
    waited.start();
    while (!handle->isExposed() && waited.elapsed() < kLongestExposeWait)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
  // Unlike update(), this paints before it returns, so it works without the event loop.
  repaint(region);
}

void QtRunWindow::StartTimer(int intervalMilliseconds) { timer_.start(intervalMilliseconds); }

void QtRunWindow::StopTimer() { timer_.stop(); }

void QtRunWindow::RequestClose() {
  // Queued, so that the request is handled from an event loop and not in the middle of the
  // caller's work. If that loop is a nested one, depth_ is above 0 and closeRequested_ stays set
  // until the outermost event is done.
  QMetaObject::invokeMethod(
      this,
      [this] {
        closeRequested_ = true;
        EndIfAsked();
      },
      Qt::QueuedConnection);
}

void QtRunWindow::ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes between lines, so the last one is not followed by an empty line.
    if (i != 0) text += QLatin1Char('\n');
    text += QStringFrom1252(lines[i]);
  }
  memo_->setPlainText(text);
  memo_->setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  memo_->show();
}

void QtRunWindow::HideMemo() { memo_->hide(); }

void QtRunWindow::ShowControlBar(MediaDevice& device, const Rect& bounds, bool visible) {
  QtMediaBar* bar = ControlBar(device);
  if (bar == nullptr) {
    if (!visible) return;
    bar = new QtMediaBar(device, this, [this, &device](MediaButton button) {
      for (const MediaDeviceId id : kAllDevices) {
        if (&media_.Device(id) == &device) Deliver([this, id, button] { events_->ControlBarPressed(id, button); });
      }
    });
    bars_[&device] = bar;
  }
  bar->setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  bar->setVisible(visible);
  if (visible) bar->raise();
}

QtMediaBar* QtRunWindow::ControlBar(const MediaDevice& device) const {
  const auto found = bars_.find(&device);
  return found != bars_.end() ? found->second : nullptr;
}

void QtRunWindow::BringToTop() {
  // Also run later by timers, when the run may be over, so it must not act on a hidden window. The
  // lambda's name hides the widget's own raise(), which is why that call is qualified.
  const auto raise = [this] {
    if (!isVisible()) return;
    QWidget::raise();
    activateWindow();
  };
  raise();
  // The started program maps its window a little later and may take the top:
  // the window comes back over it then too, as far as the window manager lets it.
  for (const int delay : {400, 1500}) QTimer::singleShot(delay, this, raise);
}

void QtRunWindow::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter painter(this);
  const QRect area = event->rect();
  if (surface_.Empty()) {
    painter.fillRect(area, Qt::black);
    return;
  }
  const QImage image(reinterpret_cast<const uchar*>(surface_.Data()), surface_.Width(), surface_.Height(),
                     surface_.Width() * 4, QImage::Format_RGB32);
  painter.drawImage(area, image, area);
  for (const QRect& outside : QRegion(area).subtracted(QRegion(image.rect()))) painter.fillRect(outside, Qt::black);
  int x = 0;
  int y = 0;
  const std::shared_ptr<const Bitmap> frame = overlay_ != nullptr ? overlay_->FrameNow(x, y) : nullptr;
  if (frame && !frame->Empty()) {
    const QImage picture(reinterpret_cast<const uchar*>(frame->Data()), frame->Width(), frame->Height(),
                         frame->Width() * 4, QImage::Format_RGB32);
    painter.drawImage(QPoint(x, y), picture);
  }
  if (!focusRing_.isEmpty()) {
    // Two pixels, black outside and white inside, seen on any picture.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(focusRing_.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(focusRing_.adjusted(-1, -1, 0, 0));
  }
  PaintCaptionBand(painter, rect(), captions_);
}

void QtRunWindow::ShowCaptions(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown.push_back(QString::fromStdString(line));
  if (shown == captions_) return;
  captions_ = shown;
  const int most = CaptionBandMostHeight(size());
  // At once: a blocking play holds the event loop while its captions change.
  repaint(QRect(0, height() - most, width(), most));
}

void QtRunWindow::ShowFocusRing(const Rect& ring) {
  const QRect old = focusRing_;
  focusRing_ = ring.Empty() ? QRect() : QRect(ring.left, ring.top, ring.Width(), ring.Height());
  for (const QRect& area : {old, focusRing_})
    if (!area.isEmpty()) update(area.adjusted(-3, -3, 3, 3));
}

void QtRunWindow::SetAccessibleScene(AccessibleSceneSource* source) { accessibility_->SetSource(source); }

void QtRunWindow::AccessibleSceneChanged() { accessibility_->Changed(); }

bool QtRunWindow::focusNextPrevChild(bool) { return false; }

// Measured against the run's picture, not the surface; without a run no position is on it.
bool QtRunWindow::OnPicture(const QPoint& position) const {
  if (events_ == nullptr) return false;
  const Bitmap& picture = events_->Picture();
  return position.x() >= 0 && position.y() >= 0 && position.x() < picture.Width() && position.y() < picture.Height();
}

void QtRunWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (!OnPicture(position)) return;
  Deliver([this, position] { events_->MouseMoved(position.x(), position.y()); });
}

void QtRunWindow::mousePressEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (!button) return;
  const bool onPicture = OnPicture(event->position().toPoint());
  // Kept for each button, because the release is judged by where the press was.
  pressedOnPicture_[Index(*button)] = onPicture;
  if (onPicture) Deliver([this, button] { events_->MousePressed(*button); });
}

// A left click comes on release over the part where the button went down
// (the picture or the rest of the window), before the button-up; not after
// the second press of a double click.
void QtRunWindow::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (!button) return;
  // Pressed on the picture and let go beside it, the left button gives no click, but the arbo
  // still gets its button-up. Pressed beside the picture, it gives no button-up anywhere.
  const bool pressedOnPicture = pressedOnPicture_[Index(*button)];
  if (*button == MouseButton::Left && !afterDoubleClick_ && rect().contains(event->position().toPoint()) &&
      OnPicture(event->position().toPoint()) == pressedOnPicture)
    Deliver([this] { events_->Clicked(); });
  // The release after a double click uses up the flag, so the next click counts again.
  if (*button == MouseButton::Left) afterDoubleClick_ = false;
  if (pressedOnPicture) Deliver([this, button] { events_->MouseReleased(*button); });
}

void QtRunWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (!button) return;
  const bool onPicture = OnPicture(event->position().toPoint());
  // Qt sends this event in place of the second press, so the press is reported here too. A left
  // double click on the picture thus gives MousePressed, Clicked, MouseReleased, DoubleClicked,
  // MousePressed, MouseReleased.
  if (*button == MouseButton::Left) {
    Deliver([this] { events_->DoubleClicked(); });
    afterDoubleClick_ = true;
  }
  pressedOnPicture_[Index(*button)] = onPicture;
  if (onPicture) Deliver([this, button] { events_->MousePressed(*button); });
}

int QtRunWindow::VirtualKey(int qtKey) noexcept {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  // These keys are numbered in sequence on both sides, so the distance carries over: F5 is 4 after
  // F1 and gives 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // With 0 no KeyPressed is sent, but the key may still type: a comma gives 0 here and 44 from
    // TypedCharacter.
    default: return 0;
  }
}

int QtRunWindow::TypedCharacter(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) noexcept {
  // With Alt the window system types no character (it is a menu key).
  if ((modifiers & Qt::AltModifier) != 0) return -1;
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  // Accepts one UTF-16 unit, or two that start with a high surrogate and so stand for one
  // character. Keys without text, such as Shift, end here.
  if (text.size() != 1 && !(text.size() == 2 && text.at(0).isHighSurrogate())) return -1;
  const char32_t codePoint = text.toUcs4().value(0);
  if (codePoint == 0x7F) return -1;  // Delete types nothing
  // The euro sign, U+20AC, is 128 in windows-1252; a character without a code there gives -1.
  const auto byte = UnicodeToWindows1252(codePoint);
  return byte ? static_cast<int>(*byte) : -1;
}

void QtRunWindow::keyPressEvent(QKeyEvent* event) {
  // Shift+Tab comes as a key of its own: it is Tab with Shift, typing a tab.
  const int key = event->key() == Qt::Key_Backtab ? Qt::Key_Tab : event->key();
  const int virtualKey = VirtualKey(key);
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const KeyShifts shifts{(modifiers & Qt::AltModifier) != 0, (modifiers & Qt::ShiftModifier) != 0,
                         (modifiers & Qt::ControlModifier) != 0, QGuiApplication::mouseButtons() != Qt::NoButton};
  if (virtualKey != 0) Deliver([this, virtualKey, shifts] { events_->KeyPressed(virtualKey, shifts); });
  const int character = TypedCharacter(key, event->text(), modifiers);
  if (character >= 0) Deliver([this, character] { events_->CharacterTyped(static_cast<unsigned char>(character)); });
}

void QtRunWindow::closeEvent(QCloseEvent* event) {
  // The window system's close command is a close request; the window hides itself when the run ends.
  event->ignore();
  if (events_ != nullptr && !kiosk_) RequestClose();
}

}  // namespace selvarune
