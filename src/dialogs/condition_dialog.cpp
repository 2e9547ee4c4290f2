/*
 * Lets the user pick one condition, made of a kind, a number and an optional test on variables,
 * and returns it as a new object, or null when cancelled. Each radio button's id in the group is
 * its ConditionKind code, so kinds and buttons convert by a cast. Both entry points first call
 * ShowChoices to limit what is offered, then RunDialog, which reopens the dialog until the
 * variable test can be written. The number and key fields mirror each other while "Clavier" is
 * chosen, each writing only when the other differs, which ends the exchange.
 */
#include "dialogs/condition_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/dialog_look.h"
#include "dialogs/number_field.h"
#include "model/unwritable_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/qt/qt_windows1252_entry.h"

namespace selvarune {
namespace {

// The key field selects its whole text on a click, so the next key replaces it.
class KeyField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // The base class goes first: it places the caret and drops any selection, which would undo a
  // selectAll made before it.
  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    selectAll();
  }
  // Selected again here, as a drag between press and release may have narrowed the selection.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    selectAll();
  }
};

}  // namespace

ConditionDialog::ConditionDialog(MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent, FixedDialogFlags() | Qt::WindowStaysOnTopHint), boxes_(boxes) {
  setWindowTitle(tr("Choix d'une condition"));
  setFixedSize(355, 265);
  ApplyDialogLook(*this);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);

  auto radio = [this](const QString& caption, int left, int top, int width, ConditionKind kind) {
    auto* button = new QRadioButton(caption, this);
    button->setGeometry(left, top, width, 17);
    // The id must not be negative: Qt takes -1 as a request to number the button itself, and
    // SelectedKind reads a negative id as no choice.
    group_->addButton(button, static_cast<int>(kind));
    return button;
  };
  everyChoice_ = radio(tr("Chaque"), 0, 8, 72, ConditionKind::Every);  // up to its field: whole in today's fonts
  // The starting values agree: 64 is the code of "@", which the key field holds below.
  parameterField_ = new QLineEdit(QStringLiteral("64"), this);
  parameterField_->setGeometry(72, 0, 49, 24);
  clavierChoice_ = radio(tr("Clavier"), 0, 40, 65, ConditionKind::Clavier);
  keyField_ = new KeyField(QStringLiteral("@"), this);
  keyField_->setGeometry(72, 32, 49, 24);
  clicGDownChoice_ = radio(tr("Bouton gauche enfoncé"), 0, 64, 169, ConditionKind::ClicGDown);
  clicGChoice_ = radio(tr("Clic Gauche"), 0, 80, 97, ConditionKind::ClicG);
  clicGUpChoice_ = radio(tr("Gauche relâché"), 0, 96, 121, ConditionKind::ClicGUp);
  clicCDownChoice_ = radio(tr("Bouton centre enfoncé"), 0, 112, 169, ConditionKind::ClicCDown);
  clicCUpChoice_ = radio(tr("Bouton centre relâché"), 0, 128, 161, ConditionKind::ClicCUp);
  clicDDownChoice_ = radio(tr("Bouton droit enfoncé"), 0, 144, 153, ConditionKind::ClicDDown);
  clicDUpChoice_ = radio(tr("Bouton droit relâché"), 0, 160, 153, ConditionKind::ClicDUp);
  dblClicChoice_ = radio(tr("Double Clic"), 0, 176, 97, ConditionKind::DblClic);
  moveChoice_ = radio(tr("Bouge (se déplace)"), 0, 192, 145, ConditionKind::Move);
  moveInChoice_ = radio(tr("Rentre sur zone"), 0, 208, 129, ConditionKind::MoveIn);
  moveOutChoice_ = radio(tr("Sort de zone"), 0, 224, 105, ConditionKind::MoveOut);
  alwaysChoice_ = radio(tr("Toujours"), 0, 248, 97, ConditionKind::Always);
  finWavChoice_ = radio(tr("Fin son"), 192, 0, 97, ConditionKind::FinWav);
  finMidChoice_ = radio(tr("Fin Musique"), 192, 16, 97, ConditionKind::FinMid);
  finAnimChoice_ = radio(tr("Fin video"), 192, 32, 97, ConditionKind::FinAnim);

  variableConditionBox_ = new QGroupBox(tr("Condition sur variables"), this);
  variableConditionBox_->setGeometry(144, 192, 210, 73);
  variableConditionField_ = new QLineEdit(variableConditionBox_);
  variableConditionField_->setGeometry(8, 16, 193, 24);
  emptyMeansNoneLabel_ = new QLabel(tr("Saisie vide si pas de condit°"), variableConditionBox_);
  emptyMeansNoneLabel_->setGeometry(2, 39, 206, 16);
  emptyMeansNoneLabel_->setAlignment(Qt::AlignCenter);
  examplesLabel_ = new QLabel(QStringLiteral("x=3, toto$<>bonjour, y+2<z*3"), variableConditionBox_);
  examplesLabel_->setGeometry(2, 55, 206, 16);
  examplesLabel_->setAlignment(Qt::AlignCenter);

  // After the fields, so that the Tab key reaches the variable condition first.
  cancelButton_ = MakeCancelButton(this);
  cancelButton_->setGeometry(248, 80, 89, 33);
  okButton_ = MakeOkButton(this);
  okButton_->setGeometry(248, 120, 89, 33);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  // With "Clavier" chosen, the number is also shown as its character.
  MakeNumberField(parameterField_, [this](std::int16_t number) {
    if (!clavierChoice_->isChecked()) return;
    // Only the low eight bits make a character: 321 is 256 + 65, so it shows as "A".
    const auto code = static_cast<unsigned char>(static_cast<std::uint16_t>(number) & 0xFFu);
    // A character of code 0 cannot stand in a field: the field is then empty.
    const QString character =
        code == 0 ? QString() : QStringFrom1252(std::string_view(reinterpret_cast<const char*>(&code), 1));
    if (keyField_->text() != character) keyField_->setText(character);
  });
  connect(keyField_, &QLineEdit::textChanged, this, [this] { KeepLastKey(); });
  RefuseCharactersOutside1252In(*this, boxes_);
}

void ConditionDialog::KeepLastKey() {
  const QString text = keyField_->text();
  if (text.size() > 1) {
    // Keeps only the last character typed (setText runs this again, nested).
    keyField_->setText(text.right(1));
    // The nested call has already handled the shortened text; going on would use the old one.
    return;
  }
  keyField_->selectAll();
  // An empty field leaves the number alone; otherwise code 0, which empties this field, would be
  // overwritten in turn.
  if (text.isEmpty()) return;
  const ShortString bytes = ToWindows1252(text);
  // The cast keeps codes above 127 positive: "é" is 233, not -23.
  const QString code = QString::number(bytes.Empty() ? 0 : static_cast<unsigned char>(bytes[0]));
  if (parameterField_->text() != code) parameterField_->setText(code);
}

void ConditionDialog::ShowChoices(int mask) {
  const bool every = (mask & AllowEvery) != 0;
  const bool keyAndMedia = (mask & AllowKeyAndMediaEnd) != 0;
  const bool mouse = (mask & AllowMouse) != 0;
  everyChoice_->setVisible(every);
  // The casts give the list one element type, as the controls are of different classes.
  for (QWidget* control :
       {static_cast<QWidget*>(clavierChoice_), static_cast<QWidget*>(keyField_), static_cast<QWidget*>(finWavChoice_),
        static_cast<QWidget*>(finMidChoice_), static_cast<QWidget*>(finAnimChoice_)}) {
    control->setVisible(keyAndMedia);
  }
  for (QRadioButton* button :
       {clicGDownChoice_, clicGChoice_, clicGUpChoice_, clicCDownChoice_, clicCUpChoice_, clicDDownChoice_,
        clicDUpChoice_, dblClicChoice_, moveChoice_, moveInChoice_, moveOutChoice_}) {
    button->setVisible(mouse);
  }
  alwaysChoice_->setVisible((mask & AllowAlways) != 0);
  // "Chaque" and "Clavier" share this field, so either group brings it up.
  parameterField_->setVisible(every || keyAndMedia);
  variableConditionBox_->setVisible(true);
  (mouse ? clicGChoice_ : alwaysChoice_)->setChecked(true);
}

ConditionKind ConditionDialog::SelectedKind() const {
  const int id = group_->checkedId();
  // checkedId gives -1 when no button is checked; the condition is then Always.
  return id < 0 ? ConditionKind::Always : static_cast<ConditionKind>(id);
}

void ConditionDialog::ShowCondition(const Condition& condition) {
  QAbstractButton* choice = group_->button(static_cast<int>(condition.kind));
  // A kind without a button is shown as "Toujours", and OK then returns Always.
  if (choice == nullptr) choice = alwaysChoice_;
  // Shown even if the mask hid it, so that an existing condition can be kept as it is.
  choice->setVisible(true);
  choice->setChecked(true);
  const bool withParameter = condition.kind == ConditionKind::Every || condition.kind == ConditionKind::Clavier;
  if (withParameter) {
    parameterField_->setVisible(true);
    if (condition.kind == ConditionKind::Clavier) keyField_->setVisible(true);
    // With "Clavier" chosen first, the key field follows the number; emptied
    // first, the field changes even when it held that number already.
    parameterField_->clear();
    parameterField_->setText(QString::number(condition.parameter));
  }
  variableConditionField_->setText(QStringFrom1252(condition.variableCondition.View()));
}

// Sets only which controls are visible and the default choice; the fields keep what they last
// held.
std::unique_ptr<Condition> ConditionDialog::ChooseCondition(int mask) {
  ShowChoices(mask);
  return RunDialog();
}

std::unique_ptr<Condition> ConditionDialog::EditCondition(int mask, const Condition* current) {
  ShowChoices(mask);
  // With no current condition, the defaults of an empty one are shown, replacing the test left by
  // an earlier run.
  ShowCondition(current != nullptr ? *current : Condition{});
  return RunDialog();
}

std::unique_ptr<Condition> ConditionDialog::RunDialog() {
  for (;;) {
    if (exec() != QDialog::Accepted) return nullptr;
    const std::optional<std::string> problem = UnwritableTest(ToWindows1252(variableConditionField_->text()));
    if (!problem) break;
    // The loop then opens the dialog again with its fields untouched, so the user corrects the
    // test instead of retyping it.
    boxes_.ShowError(*problem);
  }
  auto condition = std::make_unique<Condition>();
  condition->kind = SelectedKind();
  condition->variableCondition = ToWindows1252(variableConditionField_->text());
  // Read whatever the kind, even one that does not use it. The signed number is stored as
  // unsigned, so -1 becomes 65535.
  condition->parameter = static_cast<std::uint16_t>(NumberOf(parameterField_));
  return condition;
}

}  // namespace selvarune
