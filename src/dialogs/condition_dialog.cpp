#include "dialogs/condition_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <utility>

#include "dialogs/dialog_look.h"
#include "dialogs/number_field.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

// The key field selects its whole text on a click, so the next key replaces it.
class KeyField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    selectAll();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    selectAll();
  }
};

}  // namespace

ConditionDialog::ConditionDialog(QWidget* parent) : QDialog(parent, FixedDialogFlags() | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringFrom1252("Choix d'une condition"));
  setFixedSize(355, 265);
  ApplyDialogLook(*this);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);

  auto radio = [this](const char* caption, int left, int top, int width, ConditionKind kind) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), this);
    button->setGeometry(left, top, width, 17);
    group_->addButton(button, static_cast<int>(kind));
    return button;
  };
  RBEvery = radio("Chaque", 0, 8, 65, ConditionKind::Every);
  Edit1 = new QLineEdit(QStringLiteral("64"), this);
  Edit1->setGeometry(72, 0, 49, 24);
  RBKey = radio("Clavier", 0, 40, 65, ConditionKind::Clavier);
  Edit2 = new KeyField(QStringLiteral("@"), this);
  Edit2->setGeometry(72, 32, 49, 24);
  RBClicGD = radio("Bouton gauche enfoncé", 0, 64, 169, ConditionKind::ClicGDown);
  RBClicG = radio("Clic Gauche", 0, 80, 97, ConditionKind::ClicG);
  RBClicGU = radio("Gauche relâché", 0, 96, 121, ConditionKind::ClicGUp);
  RBClicCD = radio("Bouton centre enfoncé", 0, 112, 169, ConditionKind::ClicCDown);
  RBClicCU = radio("Bouton centre relâché", 0, 128, 161, ConditionKind::ClicCUp);
  RBClicDD = radio("Bouton droit enfoncé", 0, 144, 153, ConditionKind::ClicDDown);
  RBClicDU = radio("Bouton droit relâché", 0, 160, 153, ConditionKind::ClicDUp);
  RB2Clic = radio("Double Clic", 0, 176, 97, ConditionKind::DblClic);
  RBMove = radio("Bouge (se déplace)", 0, 192, 145, ConditionKind::Move);
  RBMoveIn = radio("Rentre sur zone", 0, 208, 129, ConditionKind::MoveIn);
  RBMoveOut = radio("Sort de zone", 0, 224, 105, ConditionKind::MoveOut);
  RBAlways = radio("Toujours", 0, 248, 97, ConditionKind::Always);
  RBEndWav = radio("Fin son", 192, 0, 97, ConditionKind::FinWav);
  RBEndMid = radio("Fin Musique", 192, 16, 97, ConditionKind::FinMid);
  RBEndAnim = radio("Fin video", 192, 32, 97, ConditionKind::FinAnim);

  GroupBox4 = new QGroupBox(QStringLiteral("Condition sur variables"), this);
  GroupBox4->setGeometry(144, 192, 210, 73);
  Edit3 = new QLineEdit(GroupBox4);
  Edit3->setGeometry(8, 16, 193, 24);
  Label2 = new QLabel(QString::fromUtf8("Saisie vide si pas de condit°"), GroupBox4);
  Label2->setGeometry(2, 39, 206, 16);
  Label2->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(QStringLiteral("x=3, toto$<>bonjour, y+2<z*3"), GroupBox4);
  Label1->setGeometry(2, 55, 206, 16);
  Label1->setAlignment(Qt::AlignCenter);

  // After the fields, so that the Tab key reaches the variable condition first.
  BitBtn2 = MakeCancelButton(this);
  BitBtn2->setGeometry(248, 80, 89, 33);
  BitBtn1 = MakeOkButton(this);
  BitBtn1->setGeometry(248, 120, 89, 33);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  // With "Clavier" chosen, the number is also shown as its character.
  MakeNumberField(Edit1, [this](std::int16_t number) {
    if (!RBKey->isChecked()) return;
    const auto code = static_cast<unsigned char>(static_cast<std::uint16_t>(number) & 0xFFu);
    // A character of code 0 cannot stand in a field: the field is then empty.
    const QString character = code == 0 ? QString() : QStringFrom1252(std::string_view(reinterpret_cast<const char*>(&code), 1));
    if (Edit2->text() != character) Edit2->setText(character);
  });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
}

void ConditionDialog::Edit2Change() {
  const QString text = Edit2->text();
  if (text.size() > 1) {
    // Keeps only the last character typed (setText runs this again, nested).
    Edit2->setText(text.right(1));
    return;
  }
  Edit2->selectAll();
  if (text.isEmpty()) return;
  const ShortString bytes = ToWindows1252(text);
  const QString code = QString::number(bytes.Empty() ? 0 : static_cast<unsigned char>(bytes[0]));
  if (Edit1->text() != code) Edit1->setText(code);
}

void ConditionDialog::ShowChoices(int mask) {
  const bool every = (mask & AllowEvery) != 0;
  const bool keyAndMedia = (mask & AllowKeyAndMediaEnd) != 0;
  const bool mouse = (mask & AllowMouse) != 0;
  RBEvery->setVisible(every);
  for (QWidget* control : {static_cast<QWidget*>(RBKey), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(RBEndWav),
                           static_cast<QWidget*>(RBEndMid), static_cast<QWidget*>(RBEndAnim)}) {
    control->setVisible(keyAndMedia);
  }
  for (QRadioButton* button :
       {RBClicGD, RBClicG, RBClicGU, RBClicCD, RBClicCU, RBClicDD, RBClicDU, RB2Clic, RBMove, RBMoveIn, RBMoveOut}) {
    button->setVisible(mouse);
  }
  RBAlways->setVisible((mask & AllowAlways) != 0);
  Edit1->setVisible(every || keyAndMedia);
  GroupBox4->setVisible(true);
  (mouse ? RBClicG : RBAlways)->setChecked(true);
}

ConditionKind ConditionDialog::SelectedKind() const {
  const int id = group_->checkedId();
  return id < 0 ? ConditionKind::Always : static_cast<ConditionKind>(id);
}

std::unique_ptr<Condition> ConditionDialog::ChooseCondition(int mask) {
  ShowChoices(mask);
  if (exec() != QDialog::Accepted) return nullptr;
  auto condition = std::make_unique<Condition>();
  condition->kind = SelectedKind();
  condition->variableCondition = ToWindows1252(Edit3->text());
  condition->parameter = static_cast<std::uint16_t>(NumberOf(Edit1));
  return condition;
}

}  // namespace selvarune
