/*
 * Lays out the frame of the action dialog: the stacked pages, the row of tabs under them and a
 * panel with the prompt, OK and Annuler. The tab row leads and the stack follows, through the
 * signal connected at the end of the constructor. PageIndex reads the stack, and the entry made on
 * OK takes its kind from that page.
 */
#include "dialogs/action_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "dialogs/action_dialog_controls.h"
#include "dialogs/dialog_look.h"
#include "dialogs/tab_row.h"
#include "platform/qt/qt_windows1252_entry.h"

namespace selvarune {

using page_controls::kActionDialogWidth;
using page_controls::kActionPageHeight;

ActionDialog::ActionDialog(ActionDialogServices services, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), services_(services) {
  setWindowTitle(tr("Choix d'une action"));
  setFixedSize(kActionDialogWidth, 224);
  ApplyDialogLook(*this);

  pages_ = new QStackedWidget(this);
  pages_->setGeometry(0, 0, kActionDialogWidth, kActionPageHeight);
  pageTabs_ = new TabRow(this);
  pageTabs_->setShape(QTabBar::RoundedSouth);
  pageTabs_->setUsesScrollButtons(true);
  pageTabs_->setExpanding(false);
  pageTabs_->setDrawBase(false);
  // The heights add up to the dialog's 224: 162 for the pages, 22 for the tabs (162 to 184), 40
  // for the panel.
  pageTabs_->setGeometry(0, kActionPageHeight, kActionDialogWidth, 22);
  // Narrow tabs: all sixteen fit the row, none behind the scroll buttons.
  pageTabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 1px 1px; margin: 0px; font-size: 10px; }"));

  BuildPages();

  // After the pages, so that the Tab key reaches a page's fields before OK and Annuler.
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(0, 184, kActionDialogWidth, 40);
  promptLabel_ = page_controls::Text(panel, tr("Sélectionez un onglet d'action."), 8, 4, 250, 32);
  okButton_ = MakeOkButton(panel);
  okButton_->setGeometry(296, 4, 88, 32);
  cancelButton_ = MakeCancelButton(panel);
  cancelButton_->setGeometry(388, 4, 88, 32);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  // The first use shows the Routine page.
  pages_->setCurrentIndex(static_cast<int>(ActionKind::Routine));
  // Set on both by hand, since the signal that keeps the stack in step with the tabs is connected
  // only on the next line.
  pageTabs_->setCurrentIndex(static_cast<int>(ActionKind::Routine));
  connect(pageTabs_, &QTabBar::currentChanged, this, [this](int index) { pages_->setCurrentIndex(index); });
  RefuseCharactersOutside1252In(*this, services_.messageBoxes);
  // Until here RoutineCoordinatesChange returned at once; from now on it rewrites the routine
  // command.
  building_ = false;
}

ActionDialog::~ActionDialog() = default;

void ActionDialog::ShowPage(int index) {
  pageTabs_->setCurrentIndex(index);
  pages_->setCurrentIndex(index);
}

int ActionDialog::PageIndex() const { return pages_->currentIndex(); }

}  // namespace selvarune
