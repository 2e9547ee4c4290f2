#include "editor/control_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "editor/hint_router.h"

namespace selvarune {
namespace {

// How far a label may stand from the control it names, in pixels.
constexpr int kLabelReach = 16;

bool SaysItsOwnText(const QWidget& control) {
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  if (button == nullptr) return false;
  for (const QChar c : button->text()) {
    if (c.isLetter()) return true;
  }
  return false;
}

QString LabelText(const QLabel& label) {
  QString text = label.text();
  text.remove(QChar(u'&'));
  text = text.trimmed();
  while (text.endsWith(QChar(u':'))) text.chop(1);
  return text.trimmed();
}

QString CaptionOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return LabelText(*label);
  // A field after a choice ("Chaque" [64]) says what the choice takes.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button != nullptr && SaysItsOwnText(*button))
    return button->text().remove(QChar(u'&')).trimmed();
  return {};
}

// What a label names: fields and lists, not buttons, bars or tabs, which say their own text or hint.
bool IsField(const QWidget& control) {
  return qobject_cast<const QLineEdit*>(&control) != nullptr || qobject_cast<const QComboBox*>(&control) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&control) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(&control) != nullptr;
}

// The text of the field's buddy label, else of the nearest label of the same
// parent on its row (either side), else just above it; that label becomes its
// buddy, which screen readers on Linux follow.
QString CaptionBeside(QWidget& control) {
  QWidget* parent = control.parentWidget();
  if (parent == nullptr || !IsField(control)) return {};
  for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->buddy() == &control) return LabelText(*label);
  }
  const QRect area = control.geometry();
  QWidget* nearest = nullptr;
  int nearestGap = 2 * kLabelReach + 1;
  for (QWidget* label : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* tied = qobject_cast<const QLabel*>(label);
    if (label == &control || (tied != nullptr && tied->buddy() != nullptr) || CaptionOf(*label).isEmpty()) continue;
    const QRect place = label->geometry();
    int gap = -1;
    if (place.top() < area.bottom() && area.top() < place.bottom()) {
      gap = place.right() < area.left() ? area.left() - place.right() : place.left() - area.right();
    } else if (place.left() < area.right() && area.left() < place.right() && place.bottom() <= area.top()) {
      gap = area.top() - place.bottom() + kLabelReach;  // a label on the row comes first
    }
    if (gap >= 0 && gap <= (gap > kLabelReach ? 2 * kLabelReach : kLabelReach) && gap < nearestGap) {
      nearest = label;
      nearestGap = gap;
    }
  }
  if (nearest == nullptr) return {};
  if (auto* label = qobject_cast<QLabel*>(nearest)) label->setBuddy(&control);
  return CaptionOf(*nearest);
}

}  // namespace

void NameForScreenReaders(QWidget& control, const QString& hint) {
  if (control.accessibleDescription().isEmpty() && !hint.isEmpty())
    control.setAccessibleDescription(HintRouter::LongPart(hint));
  if (!control.accessibleName().isEmpty() || SaysItsOwnText(control)) return;
  // The field inside a spin box or a combo box stands for it, which its label names.
  QWidget* parent = control.parentWidget();
  const bool inside =
      parent != nullptr &&
      (parent->focusProxy() == &control || qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent));
  QWidget& placed = inside ? *parent : control;
  if (const QString caption = CaptionBeside(placed); !caption.isEmpty()) {
    control.setAccessibleName(caption);
  } else if (!hint.isEmpty()) {
    control.setAccessibleName(HintRouter::ShortPart(hint));
  }
}

void NameControlsForScreenReaders(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) NameForScreenReaders(*control, HintRouter::OwnHint(*control));
  }
}

}  // namespace selvarune
