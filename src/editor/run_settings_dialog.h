#pragma once
// The run-settings dialog: the drawing area's size, the colour depth the arbo
// requires, full screen or not, the title shown while it runs, and, for the
// editor's runs, keyboard access to the hot zones and the player's own voice.

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvarune {

class Arbo;
class MessageBoxes;

class RunSettingsDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(RunSettingsDialog)

 public:
  explicit RunSettingsDialog(QWidget* parent = nullptr);

  // Fills the dialog from the arbo, shows it modally and applies it on OK;
  // true when applied. A title the script cannot carry, or that its settings'
  // line could not hold whole, is refused on OK (told through `boxes`) and the
  // dialog shows again.
  bool Edit(Arbo& arbo, MessageBoxes& boxes);
  // Applies what the dialog shows to the arbo (the OK path of Edit).
  void Apply(Arbo& arbo) const;
  void Fill(const Arbo& arbo);
  // The size is stored as typed, but a line under the fields says when no run
  // could show it.
  void ShowAreaWarning();

  QRadioButton* colours16Button_;
  QRadioButton* colours256Button_;
  QRadioButton* colours65535Button_;
  QRadioButton* trueColourButton_;
  QLabel* widthLabel_;
  QLineEdit* widthField_;
  QLabel* heightLabel_;
  QLineEdit* heightField_;
  QCheckBox* fullScreenBox_;
  QCheckBox* accessibleBox_;
  QCheckBox* voiceBox_;
  QLabel* titleLabel_;
  QLineEdit* titleField_;
  QLabel* areaWarning_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;

 private:
  bool refusing_ = false;  // the title field refuses what windows-1252 lacks (boxes come with Edit)
};

}  // namespace selvarune
