#pragma once
// The run-settings dialog: the drawing area's size, the colour depth the arbo
// requires, full screen or not, and the title shown while it runs.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvarune {

class Arbo;

class RunSettingsDialog : public QDialog {
 public:
  explicit RunSettingsDialog(QWidget* parent = nullptr);

  // Fills the dialog from the arbo, shows it modally and applies it on OK;
  // true when applied.
  bool Edit(Arbo& arbo);
  // Applies what the dialog shows to the arbo (the OK path of Edit).
  void Apply(Arbo& arbo) const;
  void Fill(const Arbo& arbo);

  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QCheckBox* CheckBox1;
  QLabel* Label3;
  QLineEdit* Edit3;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

}  // namespace selvarune
