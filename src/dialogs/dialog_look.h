#pragma once
// What the modal dialogs share in their look: fixed-size dialog frames with only
// a close box, the small dialog font their layouts are drawn for, and the OK and
// Cancel buttons with their pictures.

#include <Qt>

class QPushButton;
class QWidget;

namespace selvarune {

Qt::WindowFlags FixedDialogFlags();
// The font the layouts' pixel positions are made for (13 pixels high lines).
void ApplyDialogLook(QWidget& window);
QPushButton* MakeOkButton(QWidget* parent);
QPushButton* MakeCancelButton(QWidget* parent);

}  // namespace selvarune
