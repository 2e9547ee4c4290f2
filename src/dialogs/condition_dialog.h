#pragma once
// The condition dialog: builds the Condition of a new entry from the trigger
// kinds its list allows, a period or key, and an optional variable test.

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

// The trigger groups a list allows; sums of these make the mask of ChooseCondition.
enum ConditionChoices : int {
  AllowEvery = 1,
  AllowKeyAndMediaEnd = 2,
  AllowMouse = 4,
  AllowAlways = 8,
};

class ConditionDialog : public QDialog {
 public:
  explicit ConditionDialog(QWidget* parent = nullptr);

  // Shows the dialog modally with the choices of `mask`; a new Condition on OK,
  // none otherwise. The edit fields keep their texts from one call to the next.
  std::unique_ptr<Condition> ChooseCondition(int mask);

  // The controls, by their names in the window's layout.
  QRadioButton* RBEvery;
  QLineEdit* Edit1;
  QRadioButton* RBKey;
  QLineEdit* Edit2;
  QRadioButton* RBClicGD;
  QRadioButton* RBClicG;
  QRadioButton* RBClicGU;
  QRadioButton* RBClicCD;
  QRadioButton* RBClicCU;
  QRadioButton* RBClicDD;
  QRadioButton* RBClicDU;
  QRadioButton* RB2Clic;
  QRadioButton* RBMove;
  QRadioButton* RBMoveIn;
  QRadioButton* RBMoveOut;
  QRadioButton* RBAlways;
  QRadioButton* RBEndWav;
  QRadioButton* RBEndMid;
  QRadioButton* RBEndAnim;
  QPushButton* BitBtn2;
  QPushButton* BitBtn1;
  QGroupBox* GroupBox4;
  QLineEdit* Edit3;
  QLabel* Label2;
  QLabel* Label1;

 private:
  void ShowChoices(int mask);
  ConditionKind SelectedKind() const;
  void Edit2Change();

  QButtonGroup* group_;
};

}  // namespace selvarune
