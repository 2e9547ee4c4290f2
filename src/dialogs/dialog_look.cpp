/*
 * Makes the window flags, font and buttons that give dialogs one look; each function stands alone
 * and keeps no state.
 */
#include "dialogs/dialog_look.h"

#include <QCoreApplication>
#include <QFont>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace selvarune {

Qt::WindowFlags FixedDialogFlags() {
  // CustomizeWindowHint drops the default title bar hints, so the title and close box must be
  // asked for by name.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

void ApplyDialogLook(QWidget& window) {
  QFont font = window.font();
  font.setPixelSize(11);
  window.setFont(font);
}

QPushButton* MakeOkButton(QWidget* parent) {
  auto* button =
      new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), parent);
  // Enter then presses it.
  button->setDefault(true);
  return button;
}

QPushButton* MakeCancelButton(QWidget* parent) {
  return new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogCancelButton),
                         QCoreApplication::translate("DialogLook", "Annuler"), parent);
}

}  // namespace selvarune
