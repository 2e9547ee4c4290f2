/*
 * Asks for one line of text in a modal box and blocks until it is answered. The texts come in as
 * windows-1252, are shown as Unicode, and the answer goes back as windows-1252. The dialog lives
 * on the stack for one call and owns its widgets, so nothing is kept between two questions.
 */
#include "platform/qt/qt_input_query.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_windows1252.h"
#include "platform/qt/qt_windows1252_entry.h"

namespace selvarune {

std::optional<std::string> QtInputQuery::Ask(std::string_view caption, std::string_view prompt,
                                             std::string_view initial) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("InputQuery"));
  dialog.setWindowTitle(QStringFrom1252(caption));
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);

  // Plain text format shows a prompt such as "<b>" literally instead of reading it as markup. Each
  // tab becomes four spaces.
  auto* label =
      new QLabel(QStringFrom1252WithLineBreaks(prompt).replace(QChar(u'\t'), QStringLiteral("    ")), &dialog);
  label->setObjectName(QStringLiteral("prompt"));
  label->setTextFormat(Qt::PlainText);
  auto* field = new QLineEdit(QStringFrom1252(initial), &dialog);
  field->setObjectName(QStringLiteral("field"));
  // The limit also cuts an initial text that is longer than 255 characters.
  field->setMaxLength(255);
  field->setMinimumWidth(280);
  field->selectAll();
  RefuseCharactersOutside1252(*field, boxes_);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QtInputQuery::tr("Annuler"), &dialog);
  cancel->setObjectName(QStringLiteral("cancel"));
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(field);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  field->setFocus();
  // Cancel, Escape and the close button give no value, whereas OK on an emptied field gives an
  // empty string; callers can tell the two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ToWindows1252(field->text());
}

}  // namespace selvarune
