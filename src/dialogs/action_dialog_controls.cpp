/*
 * Makes the labels, fields, check boxes, buttons and lists of the pages at fixed pixel places.
 * Each function gives its new widget to a parent, which owns and deletes it, so callers must not
 * delete the pointer they get. Explanation and NumberEdit are put together from Text and Edit.
 */
#include "dialogs/action_dialog_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "dialogs/number_field.h"

namespace selvarune::page_controls {

QLabel* Text(QWidget* parent, const QString& text, int left, int top, int width, int height, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(left, top, width, height);
  label->setAlignment(alignment);
  // A label over 18 pixels high has room for a second line and wraps; at Explanation's default
  // height of 16 the text stays on one line.
  label->setWordWrap(height > 18);
  return label;
}

QLabel* Explanation(QWidget* page, const QString& text, int top, int height) {
  return Text(page, text, 0, top, kActionDialogWidth, height, Qt::AlignHCenter | Qt::AlignVCenter);
}

QLineEdit* Edit(QWidget* parent, const char* initial, int left, int top, int width) {
  auto* edit = new QLineEdit(QString::fromUtf8(initial), parent);
  edit->setGeometry(left, top, width, 22);
  return edit;
}

// The field starts where the label ends: left 10 with the default label width of 20 puts it at 30.
QLineEdit* NumberEdit(QWidget* parent, const QString& label, const char* initial, int left, int top, int labelWidth,
                      int width) {
  Text(parent, label, left, top, labelWidth, 22);
  auto* edit = Edit(parent, initial, left + labelWidth, top, width);
  MakeNumberField(edit);
  return edit;
}

QCheckBox* Check(QWidget* parent, const QString& caption, int left, int top, int width) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(left, top, width, 20);
  return box;
}

QToolButton* Glyph(QWidget* parent, const QIcon& glyph, const QString& hint, int left, int top, int size) {
  auto* button = new QToolButton(parent);
  button->setIcon(glyph);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(left, top, size, size);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

QListWidget* List(QWidget* parent, int left, int top, int width, int height) {
  auto* list = new QListWidget(parent);
  list->setGeometry(left, top, width, height);
  return list;
}

}  // namespace selvarune::page_controls
