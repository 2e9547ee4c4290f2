#pragma once
// The condition dialog: builds the Condition of a new entry from the trigger
// kinds its list allows, a period or key, and an optional variable test.

#include <QCoreApplication>
#include <QDialog>
#include <memory>

#include "model/arbo.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvarune {

class MessageBoxes;

// The trigger groups a list allows; sums of these make the mask of ChooseCondition.
enum ConditionChoices : int {
  AllowEvery = 1,
  AllowKeyAndMediaEnd = 2,
  AllowMouse = 4,
  AllowAlways = 8,
};

class ConditionDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ConditionDialog)

 public:
  // `boxes` tells why an OK is refused.
  explicit ConditionDialog(MessageBoxes& boxes, QWidget* parent = nullptr);

  // Shows the dialog modally with the choices of `mask`; a new Condition on OK,
  // none otherwise. The edit fields keep their texts from one call to the next.
  // A variable test whose parentheses do not pair would not come back from a
  // save: OK is refused with a message and the dialog shows again.
  std::unique_ptr<Condition> ChooseCondition(int mask);
  // The same, shown filled with an entry's condition (none: "Toujours"): its
  // trigger chosen, even one the list does not offer, its period or key and its test.
  std::unique_ptr<Condition> EditCondition(int mask, const Condition* current);

  // The controls, named for what they hold or do (public for the tests).
  QRadioButton* everyChoice_;
  QLineEdit* parameterField_;
  QRadioButton* clavierChoice_;
  QLineEdit* keyField_;
  QRadioButton* clicGDownChoice_;
  QRadioButton* clicGChoice_;
  QRadioButton* clicGUpChoice_;
  QRadioButton* clicCDownChoice_;
  QRadioButton* clicCUpChoice_;
  QRadioButton* clicDDownChoice_;
  QRadioButton* clicDUpChoice_;
  QRadioButton* dblClicChoice_;
  QRadioButton* moveChoice_;
  QRadioButton* moveInChoice_;
  QRadioButton* moveOutChoice_;
  QRadioButton* alwaysChoice_;
  QRadioButton* finWavChoice_;
  QRadioButton* finMidChoice_;
  QRadioButton* finAnimChoice_;
  QPushButton* cancelButton_;
  QPushButton* okButton_;
  QGroupBox* variableConditionBox_;
  QLineEdit* variableConditionField_;
  QLabel* emptyMeansNoneLabel_;
  QLabel* examplesLabel_;

 private:
  void ShowChoices(int mask);
  void ShowCondition(const Condition& condition);
  std::unique_ptr<Condition> RunDialog();
  ConditionKind SelectedKind() const;
  void KeepLastKey();

  MessageBoxes& boxes_;
  QButtonGroup* group_;
};

}  // namespace selvarune
