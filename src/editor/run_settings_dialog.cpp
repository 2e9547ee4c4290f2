#include "editor/run_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/dialog_look.h"
#include "dialogs/number_field.h"
#include "editor/editor_text.h"
#include "editor/hint_router.h"
#include "editor/window_look.h"
#include "model/arbo.h"

namespace selvarune {
namespace {

QRadioButton* MakeRadio(QWidget* parent, int y, const char* caption, const char* hint) {
  auto* radio = new QRadioButton(Q(caption), parent);
  radio->setGeometry(8, y, 105, 17);
  HintRouter::SetHint(radio, Q(hint));
  return radio;
}

}  // namespace

RunSettingsDialog::RunSettingsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(Q("Paramétrage d'exécution de l'arborescence"));
  setWindowFlags(FixedDialogFlags());
  ApplyEditorLook(*this);
  setFixedSize(371, 106);

  RadioButton1 = MakeRadio(this, 8, "16 couleurs", "Erreur si moins de 16 couleurs");
  RadioButton2 = MakeRadio(this, 24, "256 couleurs", "Erreur si moins de 256 couleurs");
  RadioButton3 = MakeRadio(this, 40, "65535 couls", "Erreur si windows est configuré en moins de 65000 couleurs");
  RadioButton4 = MakeRadio(this, 56, "True Color", "Erreur si pas True Color");
  auto* group = new QButtonGroup(this);
  for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) group->addButton(radio);

  Label1 = new QLabel(Q("Largeur :"), this);
  Label1->setGeometry(136, 8, 56, 17);
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(192, 8, 41, 17);
  Edit1->setFrame(false);
  Label2 = new QLabel(Q("Hauteur"), this);
  Label2->setGeometry(136, 24, 56, 17);
  Edit2 = new QLineEdit(this);
  Edit2->setGeometry(192, 24, 41, 17);
  Edit2->setFrame(false);
  MakeNumberField(Edit1);
  MakeNumberField(Edit2);

  CheckBox1 = new QCheckBox(Q("Plein écran"), this);
  CheckBox1->setGeometry(136, 48, 97, 17);
  HintRouter::SetHint(CheckBox1, Q("Pourtour noir"));

  Label3 = new QLabel(Q("Titre :"), this);
  Label3->setGeometry(8, 80, 40, 24);
  Edit3 = new QLineEdit(this);
  Edit3->setGeometry(48, 80, 225, 24);
  Edit3->setMaxLength(255);
  HintRouter::SetHint(Edit3, Q("Texte affiché lors d'un appui sur Alt+Tab"));

  BitBtn1 = MakeOkButton(this);
  BitBtn1->setGeometry(280, 8, 89, 33);
  HintRouter::SetHint(BitBtn1, Q("Applique les changements"));
  BitBtn2 = MakeCancelButton(this);
  BitBtn2->setGeometry(280, 48, 89, 33);
  HintRouter::SetHint(BitBtn2, Q("Quitte sans appliquer les modifications"));
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void RunSettingsDialog::Fill(const Arbo& arbo) {
  Edit1->setText(QString::number(arbo.width));
  Edit2->setText(QString::number(arbo.height));
  QRadioButton* depths[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
  depths[arbo.flags & kColourDepthMask]->setChecked(true);
  CheckBox1->setChecked((arbo.flags & kFullScreenFlag) != 0);
  Edit3->setText(QStringFrom1252(arbo.title));
}

void RunSettingsDialog::Apply(Arbo& arbo) const {
  int depth = 0;
  const QRadioButton* depths[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
  for (int n = 3; n >= 0; --n) {
    if (depths[n]->isChecked()) depth = n;  // the first selected one wins
  }
  arbo.flags = static_cast<std::uint16_t>((arbo.flags & 252) + depth);
  arbo.width = NumberOf(Edit1);
  arbo.height = NumberOf(Edit2);
  if (CheckBox1->isChecked()) {
    arbo.flags = static_cast<std::uint16_t>(arbo.flags | 4);
  } else {
    arbo.flags = static_cast<std::uint16_t>(arbo.flags & 251);
  }
  arbo.title = ToWindows1252(Edit3->text());
}

bool RunSettingsDialog::Edit(Arbo& arbo) {
  Fill(arbo);
  CentreOnScreen(*this);
  if (exec() != QDialog::Accepted) return false;
  Apply(arbo);
  return true;
}

}  // namespace selvarune
