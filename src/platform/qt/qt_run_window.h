#pragma once
// The run window on Qt: a frameless full-screen window, or a window with a
// caption whose client area is exactly the arbo's size. It shows its surface,
// turns mouse, keys, the timer and media end reports into RunEvents, and ends
// its modal showing after the outermost event whose work asks for it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "platform/run_events.h"
#include "platform/run_window.h"

class QPlainTextEdit;

namespace selvarune {

class MediaDevice;
class MediaDevices;
class QtMediaBar;
class QtSceneAccessibility;

class QtRunWindow : public QWidget, public RunWindow {
  Q_DECLARE_TR_FUNCTIONS(QtRunWindow)

 public:
  // The media devices' end reports reach the run through this window while it runs.
  explicit QtRunWindow(MediaDevices& media, QWidget* parent = nullptr);
  ~QtRunWindow() override;

  // Shows the window modally, calls Activated, runs the events until the run
  // ends, calls Closed and hides. Returns the modal result (1, or 2 for a
  // close request).
  int RunModal(RunEvents& events);

  // RunWindow.
  void SetCaption(std::string_view caption) override;
  void SetFrame(bool fullScreen, const Rect& outer) override;
  Bitmap& Surface() override { return surface_; }
  void Present(const Rect& area) override;
  void PresentNow(const Rect& area) override;
  void StartTimer(int intervalMilliseconds) override;
  void StopTimer() override;
  void RequestClose() override;
  void ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) override;
  void HideMemo() override;
  void SetVideoOverlay(VideoOverlay* overlay) override { overlay_ = overlay; }
  void ShowControlBar(MediaDevice& device, const Rect& bounds, bool visible) override;
  // The device's bar, once shown (for tests); null before.
  QtMediaBar* ControlBar(const MediaDevice& device) const;
  void BringToTop() override;
  void ShowFocusRing(const Rect& ring) override;
  void ShowCaptions(const std::vector<std::string>& lines) override;
  const QStringList& Captions() const noexcept { return captions_; }
  // Kiosk mode: the window stays above the others where the window manager
  // allows, and the window system's close command (Alt+F4, the close button)
  // does nothing.
  void SetKioskMode(bool kiosk) noexcept { kiosk_ = kiosk; }
  void SetAccessibleScene(AccessibleSceneSource* source) override;
  void AccessibleSceneChanged() override;

  // The Windows virtual key of a Qt key, 0 for keys without one.
  static int VirtualKey(int qtKey) noexcept;
  // The windows-1252 code a key press types, -1 when it types no character.
  static int TypedCharacter(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) noexcept;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab are the run's keys, not a move to another widget.
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  template <class Work>
  void Deliver(Work&& work);
  void ShowOnScreen();
  bool OnPicture(const QPoint& position) const;
  void EndIfAsked();
  // Paints `region` at once, first waiting (briefly) for the window system to
  // show a window just shown or re-framed: work that holds the thread, a
  // blocking video or slow effects in the first scene, would paint nothing.
  void PaintNow(const QRegion& region);

  MediaDevices& media_;
  std::unique_ptr<QtSceneAccessibility> accessibility_;
  RunEvents* events_ = nullptr;
  QRect focusRing_;       // client coordinates; empty: none
  QStringList captions_;  // shown over the bottom; empty: none
  Bitmap surface_;
  QTimer timer_;
  QEventLoop* loop_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  VideoOverlay* overlay_ = nullptr;
  std::map<const MediaDevice*, QtMediaBar*> bars_;  // children of the window
  int depth_ = 0;
  int result_ = 0;
  bool closeRequested_ = false;
  bool kiosk_ = false;
  bool ended_ = false;
  std::array<bool, 3> pressedOnPicture_{};
  bool afterDoubleClick_ = false;
  QRegion pending_;  // presented, not painted yet
  QElapsedTimer sincePaint_;
};

}  // namespace selvarune
