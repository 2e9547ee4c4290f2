/*
 * Builds a fixed 318 by 38 window whose two labels are children of the dialog and go with it. The
 * code that opens it writes its progress straight into the labels; until then they hold the
 * placeholder texts given here.
 */
#include "editor/progress_box.h"

#include <QLabel>

#include "dialogs/dialog_look.h"
#include "editor/window_look.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {

ProgressBox::ProgressBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ProgressBox"));
  setWindowTitle(tr("Traitement en cours ..."));
  setWindowFlags(FixedDialogFlags() | Qt::WindowStaysOnTopHint);
  ApplyEditorLook(*this);
  setFixedSize(318, 38);
  firstLine_ = new QLabel(QStringLiteral("Label1"), this);
  firstLine_->setGeometry(0, 2, 318, 16);
  secondLine_ = new QLabel(QStringLiteral("Label2"), this);
  secondLine_->setGeometry(0, 20, 318, 16);
  for (QLabel* label : {firstLine_, secondLine_}) label->setAlignment(Qt::AlignCenter);
}

}  // namespace selvarune
