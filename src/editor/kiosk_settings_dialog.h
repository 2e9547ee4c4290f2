#pragma once
// "Mode kiosque…": the settings of kiosk mode, kept in NAME.kiosk.ini beside
// the arbo. Only the keys the dialog shows are written; the PIN's hash, the
// comments and any other line of the file stay as they are.

#include <QCoreApplication>
#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace selvarune {

class Arbo;
struct KioskSettings;
class MessageBoxes;

class KioskSettingsDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(KioskSettingsDialog)

 public:
  explicit KioskSettingsDialog(QWidget* parent = nullptr);

  // Shows the settings of `file` (defaults when it does not exist; a file that
  // cannot be read is told and left alone), the arbo's scenes offered for the
  // attract scene, and writes them on OK. True when written. A bad value is
  // told through `boxes` and the dialog shows again.
  bool Edit(const std::string& file, const Arbo& arbo, MessageBoxes& boxes);

  QSpinBox* idleField_;
  QSpinBox* warningField_;
  QComboBox* attractBox_;
  QComboBox* endBox_;
  QLineEdit* chordField_;
  QSpinBox* watchdogField_;
  QLineEdit* restartAtField_;
  QLineEdit* logField_;
  QLineEdit* statusField_;
  QSpinBox* cursorHideField_;
  QSpinBox* logSizeField_;
  QCheckBox* accessibleBox_;
  QCheckBox* speakBox_;
  QLabel* pinLabel_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;

 private:
  void Fill(const KioskSettings& settings, const Arbo& arbo);
  // The file's text with the dialog's values.
  std::string Apply(std::string text) const;

  // The values shown for the keys written only when changed, so that files
  // written before the dialog had them keep their lines.
  int shownCursorHide_ = 0;
  int shownLogSize_ = 0;
  bool shownAccessible_ = false;
  bool shownSpeak_ = false;
};

}  // namespace selvarune
