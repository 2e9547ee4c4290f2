#pragma once
// The application's hints: each control (or menu item) may carry a hint, "short
// part|long part" or a single text. The control under the mouse, or its nearest
// enclosing control that has a hint, gives the current hint; whenever it
// changes, its long part (after "|") goes to a sink, the editor's help line.
// The focusable controls of each window that shows are named for screen
// readers (control_names.h).

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace selvarune {

class HintRouter : public QObject {
 public:
  using Sink = std::function<void(const QString&)>;
  // Watches every widget of the application while it lives.
  explicit HintRouter(Sink sink, QObject* parent = nullptr);
  ~HintRouter() override;

  static void SetHint(QWidget* widget, const QString& hint);
  static void SetHint(QAction* action, const QString& hint);
  // The hint of the widget or of its nearest enclosing widget that has one; a
  // widget's pop-up tip counts as its hint when it has none of its own.
  static QString HintOf(const QWidget* widget);
  // The widget's own hint (or pop-up tip), none of its enclosing widgets'.
  static QString OwnHint(const QWidget& widget);
  static QString HintOf(const QAction* action);
  // The part after the first "|", or the whole hint when it has none.
  static QString LongPart(const QString& hint);
  static QString ShortPart(const QString& hint);

  // Makes this the current hint; the sink hears of it only when it changed.
  void Show(const QString& hint);
  // The menu's highlighted items give their hints too.
  void Watch(QMenu* menu);
  const QString& Current() const { return current_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Sink sink_;
  QString current_;
};

}  // namespace selvarune
