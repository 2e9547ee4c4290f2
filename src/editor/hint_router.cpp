/*
 * Keeps one current hint for the whole application by filtering the events that pass through qApp.
 * An Enter or Leave event, or the hovered signal of a watched menu, is turned into a hint by
 * HintOf; Show then cuts it to its long part and hands it to the sink. The filter consumes no
 * event, so the widgets behave as they would without it.
 */
#include "editor/hint_router.h"

#include "editor/control_names.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace selvarune {
namespace {

constexpr const char* kHintProperty = "selvaruneHint";

}  // namespace

HintRouter::HintRouter(Sink sink, QObject* parent) : QObject(parent), sink_(std::move(sink)) {
  if (qApp != nullptr) qApp->installEventFilter(this);
}

HintRouter::~HintRouter() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void HintRouter::SetHint(QWidget* widget, const QString& hint) { widget->setProperty(kHintProperty, hint); }
void HintRouter::SetHint(QAction* action, const QString& hint) { action->setProperty(kHintProperty, hint); }

QString HintRouter::OwnHint(const QWidget& widget) {
  const QString hint = widget.property(kHintProperty).toString();
  return hint.isEmpty() ? widget.toolTip() : hint;
}

QString HintRouter::HintOf(const QWidget* widget) {
  // The climb ends at the window itself, so a dialog without a hint does not take one from the
  // window that owns it.
  for (; widget != nullptr; widget = widget->parentWidget()) {
    // The dialogs, which know nothing of this router, carry their hints as tips.
    const QString hint = OwnHint(*widget);
    if (!hint.isEmpty()) return hint;
    if (widget->isWindow()) break;
  }
  return {};
}

QString HintRouter::HintOf(const QAction* action) {
  return action != nullptr ? action->property(kHintProperty).toString() : QString();
}

QString HintRouter::LongPart(const QString& hint) {
  // Only the first bar splits: "a|b|c" gives "b|c" here and "a" in ShortPart.
  const qsizetype bar = hint.indexOf(QChar(u'|'));
  return bar < 0 ? hint : hint.mid(bar + 1);
}

QString HintRouter::ShortPart(const QString& hint) {
  const qsizetype bar = hint.indexOf(QChar(u'|'));
  return bar < 0 ? hint : hint.left(bar);
}

void HintRouter::Show(const QString& hint) {
  const QString shown = LongPart(hint);
  // The long parts are compared, so "A|x" followed by "B|x" does not call the sink again.
  if (shown == current_) return;
  current_ = shown;
  sink_(shown);
}

void HintRouter::Watch(QMenu* menu) {
  connect(menu, &QMenu::hovered, this, [this](QAction* action) { Show(HintOf(action)); });
}

bool HintRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
    NameControlsForScreenReaders(*static_cast<QWidget*>(watched));
  } else if (event->type() == QEvent::Enter && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (qobject_cast<QMenu*>(widget) == nullptr) Show(HintOf(widget));
  } else if (event->type() == QEvent::Leave && watched->isWidgetType()) {
    // Back over the window or box around the control: its own hint, when it has one,
    // as its pop-up tip shows (Qt sends no Enter to a widget the mouse never left).
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() && qobject_cast<QMenu*>(widget) == nullptr && widget->parentWidget() != nullptr) {
      const QString around = HintOf(widget->parentWidget());
      // Leaving towards a place without a hint keeps the last text, whereas entering a control
      // without one clears it.
      if (!around.isEmpty()) Show(around);
    }
  }
  return false;
}

}  // namespace selvarune
