/*
 * Lets the author change an arbo's run settings through a modal dialog. Edit drives the rest: Fill
 * copies the arbo into the controls, the loop shows the dialog until it is cancelled or the title
 * is accepted, and only then does Apply write the controls back. The controls hold the author's
 * changes in between, so a cancelled dialog leaves the arbo as it was. Fill and Apply pack and
 * unpack the same flags word and must agree on its bits and on the order of the colour depths.
 */
#include "editor/run_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/dialog_look.h"
#include "dialogs/number_field.h"
#include "editor/hint_router.h"
#include "editor/window_look.h"
#include "model/arbo.h"
#include "model/line_room.h"
#include "model/text_operations.h"
#include "model/unwritable_texts.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/qt/qt_windows1252_entry.h"
#include "platform/windows1252.h"
#include "player/run_start.h"

namespace selvarune {
namespace {

QRadioButton* MakeRadio(QWidget* parent, int y, const QString& caption, const QString& hint) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setGeometry(8, y, 105, 17);
  HintRouter::SetHint(radio, hint);
  return radio;
}

}  // namespace

RunSettingsDialog::RunSettingsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RunSettingsDialog"));
  setWindowTitle(tr("Paramétrage d'exécution de l'arborescence"));
  setWindowFlags(FixedDialogFlags());
  ApplyEditorLook(*this);
  setFixedSize(371, 106);

  colours16Button_ = MakeRadio(this, 8, tr("16 couleurs"), tr("Erreur si moins de 16 couleurs"));
  colours256Button_ = MakeRadio(this, 24, tr("256 couleurs"), tr("Erreur si moins de 256 couleurs"));
  colours65535Button_ =
      MakeRadio(this, 40, tr("65535 couls"), tr("Erreur si windows est configuré en moins de 65000 couleurs"));
  trueColourButton_ = MakeRadio(this, 56, tr("True Color"), tr("Erreur si pas True Color"));
  // The group keeps the four exclusive among themselves: checking one unchecks the others, which
  // Fill relies on, since it never unchecks a depth itself.
  auto* group = new QButtonGroup(this);
  for (QRadioButton* radio : {colours16Button_, colours256Button_, colours65535Button_, trueColourButton_})
    group->addButton(radio);

  widthLabel_ = new QLabel(tr("Largeur :"), this);
  widthLabel_->setGeometry(136, 8, 56, 17);
  widthField_ = new QLineEdit(this);
  widthField_->setGeometry(192, 8, 41, 17);
  widthField_->setFrame(false);
  heightLabel_ = new QLabel(tr("Hauteur"), this);
  heightLabel_->setGeometry(136, 24, 56, 17);
  heightField_ = new QLineEdit(this);
  heightField_->setGeometry(192, 24, 41, 17);
  heightField_->setFrame(false);

  fullScreenBox_ = new QCheckBox(tr("Plein écran"), this);
  fullScreenBox_->setGeometry(136, 48, 97, 17);
  HintRouter::SetHint(fullScreenBox_, tr("Pourtour noir"));
  accessibleBox_ = new QCheckBox(tr("Accessible"), this);
  accessibleBox_->setGeometry(136, 64, 81, 17);
  HintRouter::SetHint(accessibleBox_, tr("Au lancement, Tab, les flèches et Entrée atteignent les zones actives"));
  voiceBox_ = new QCheckBox(tr("Voix"), this);
  voiceBox_->setGeometry(220, 64, 57, 17);
  HintRouter::SetHint(voiceBox_,
                      tr("Au lancement, le lecteur dit la description des scènes, les textes et le nom de la zone "
                         "choisie"));

  titleLabel_ = new QLabel(tr("Titre :"), this);
  titleLabel_->setGeometry(8, 80, 40, 24);
  titleField_ = new QLineEdit(this);
  titleField_->setGeometry(48, 80, 225, 24);
  HintRouter::SetHint(titleField_, tr("Texte affiché lors d'un appui sur Alt+Tab"));
  // The script reads titles back in capitals: the author sees them so at once.
  connect(titleField_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The text goes through windows-1252 and back, so what is compared and shown is what that
    // character set can hold. setText does not emit textEdited, so this handler does not call
    // itself; it does send the caret to the end, hence the position saved and put back, without
    // which typing in the middle of a title would jump.
    const QString upper = QStringFrom1252(UpperCaseAscii(ToWindows1252(text)));
    if (upper == text) return;
    const int caret = titleField_->cursorPosition();
    titleField_->setText(upper);
    titleField_->setCursorPosition(caret);
  });

  // Placed at y 108, below the dialog's usual height of 106: it has room only once ShowAreaWarning
  // makes the dialog 140 high. It is made before the two number fields are set up, as their
  // callbacks write to it.
  areaWarning_ = new QLabel(this);
  areaWarning_->setGeometry(8, 108, 355, 30);
  areaWarning_->setWordWrap(true);
  areaWarning_->setStyleSheet(QStringLiteral("color: #a00000"));
  areaWarning_->hide();
  MakeNumberField(widthField_, [this](std::int16_t) { ShowAreaWarning(); });
  MakeNumberField(heightField_, [this](std::int16_t) { ShowAreaWarning(); });

  okButton_ = MakeOkButton(this);
  okButton_->setGeometry(280, 8, 89, 33);
  HintRouter::SetHint(okButton_, tr("Applique les changements"));
  cancelButton_ = MakeCancelButton(this);
  cancelButton_->setGeometry(280, 48, 89, 33);
  HintRouter::SetHint(cancelButton_, tr("Quitte sans appliquer les modifications"));
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void RunSettingsDialog::Fill(const Arbo& arbo) {
  widthField_->setText(QString::number(arbo.width));
  heightField_->setText(QString::number(arbo.height));
  QRadioButton* depths[] = {colours16Button_, colours256Button_, colours65535Button_, trueColourButton_};
  // The depth bits serve directly as an index, so the mask must let through nothing above 3 and
  // the array must keep the order of the one in Apply.
  depths[arbo.flags & kColourDepthMask]->setChecked(true);
  fullScreenBox_->setChecked((arbo.flags & kFullScreenFlag) != 0);
  accessibleBox_->setChecked((arbo.flags & kAccessibleFlag) != 0);
  voiceBox_->setChecked((arbo.flags & kSpeakFlag) != 0);
  titleField_->setText(QStringFrom1252(arbo.title));
  // Called outright so that the warning and the dialog's height match the arbo just loaded,
  // whatever the last showing left there.
  ShowAreaWarning();
}

// Text, visibility and height change together: an empty problem hides the label and brings the
// dialog back to 106, any other opens the strip that holds it.
void RunSettingsDialog::ShowAreaWarning() {
  const std::string problem = EmptyAreaProblem(NumberOf(widthField_), NumberOf(heightField_));
  areaWarning_->setText(QStringFrom1252(problem));
  areaWarning_->setVisible(!problem.empty());
  setFixedSize(371, problem.empty() ? 106 : 140);
}

void RunSettingsDialog::Apply(Arbo& arbo) const {
  int depth = 0;
  const QRadioButton* depths[] = {colours16Button_, colours256Button_, colours65535Button_, trueColourButton_};
  // Going down from 3 lets the lowest checked index be written last; with none checked the depth
  // stays 0.
  for (int n = 3; n >= 0; --n) {
    if (depths[n]->isChecked()) depth = n;  // the first selected one wins
  }
  // 252 clears the two depth bits, and also everything above bit 7, before the new depth is added.
  // With flags 7 and depth 1: 7 & 252 is 4, plus 1 gives 5; unchecking full screen then takes off
  // bit 4 and leaves 1.
  arbo.flags = static_cast<std::uint16_t>((arbo.flags & 252) + depth);
  arbo.width = NumberOf(widthField_);
  arbo.height = NumberOf(heightField_);
  if (fullScreenBox_->isChecked()) {
    arbo.flags = static_cast<std::uint16_t>(arbo.flags | 4);
  } else {
    arbo.flags = static_cast<std::uint16_t>(arbo.flags & 251);
  }
  // Done after the masks above, which keep only bits of the low byte: set earlier, a flag outside
  // that byte would be lost.
  for (const auto& [box, flag] : {std::pair{accessibleBox_, kAccessibleFlag}, std::pair{voiceBox_, kSpeakFlag}}) {
    arbo.flags = static_cast<std::uint16_t>(box->isChecked() ? arbo.flags | flag : arbo.flags & ~flag);
  }
  arbo.title = ToWindows1252(titleField_->text());
}

bool RunSettingsDialog::Edit(Arbo& arbo, MessageBoxes& boxes) {
  // The refusal is attached to the field once for the dialog's life, at the first Edit, with that
  // call's boxes; the flag keeps later calls from attaching it again.
  if (!refusing_) RefuseCharactersOutside1252(*titleField_, boxes);
  refusing_ = true;
  // Filled before the loop and not inside it: a refused title comes back on screen as typed, with
  // the other changes, instead of being replaced by the arbo's values.
  Fill(arbo);
  CentreOnScreen(*this);
  for (;;) {
    if (exec() != QDialog::Accepted) return false;
    const std::string title = ToWindows1252(titleField_->text());
    // A title the script cannot carry would not come back from a save: the
    // dialog shows again, as it was left, for the author to mend it.
    if (const std::optional<std::string> problem =
            UnwritableSetting(SELVARUNE_TEXT("RunSettingsDialog", "Titre"), title)) {
      boxes.ShowError(*problem);
      continue;
    }
    // Nor one its settings' line could not hold whole.
    if (TitleFits(arbo, title, NumberOf(widthField_), NumberOf(heightField_))) break;
    boxes.Show(TooLongText(SELVARUNE_TEXT("RunSettingsDialog", "Titre")), "", BoxButtons::Ok, BoxIcon::Error);
  }
  Apply(arbo);
  return true;
}

}  // namespace selvarune
