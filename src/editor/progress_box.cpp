#include "editor/progress_box.h"

#include <QLabel>

#include "dialogs/dialog_look.h"
#include "editor/editor_text.h"
#include "editor/window_look.h"

namespace selvarune {

ProgressBox::ProgressBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(Q("Traitement en cours ..."));
  setWindowFlags(FixedDialogFlags() | Qt::WindowStaysOnTopHint);
  ApplyEditorLook(*this);
  setFixedSize(318, 38);
  Label1 = new QLabel(QStringLiteral("Label1"), this);
  Label1->setGeometry(0, 2, 318, 16);
  Label2 = new QLabel(QStringLiteral("Label2"), this);
  Label2->setGeometry(0, 20, 318, 16);
  for (QLabel* label : {Label1, Label2}) label->setAlignment(Qt::AlignCenter);
}

}  // namespace selvarune
