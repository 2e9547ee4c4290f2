#pragma once
// The action dialog: one notebook page per action kind; the page showing when
// the author presses OK decides the kind of the new entry, and its controls
// fill the entry's fields.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "model/arbo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace selvarune {

class CursorTable;
class Cursors;
class FileDialogs;
class FontChooser;
class ImageFiles;
class MessageBoxes;
class Paths;
class RadioGroup;
class TabRow;
class ZonePicker;

struct ActionDialogServices {
  MessageBoxes& messageBoxes;
  FileDialogs& fileDialogs;
  ImageFiles& images;
  Paths& paths;
  FontChooser& fontChooser;
  CursorTable& cursorTable;  // the cursor preview
  Cursors& cursors;
  // The zone picker, created after this dialog at start-up (SetPicker); the
  // picker buttons do nothing without it.
  ZonePicker* picker = nullptr;
};

class ActionDialog : public QDialog {
 public:
  explicit ActionDialog(ActionDialogServices services, QWidget* parent = nullptr);
  ~ActionDialog() override;

  // Shows the dialog modally with the arbo's scenes in the scene lists; a new
  // entry without condition on OK, none otherwise. Controls, page and font keep
  // their state from one call to the next.
  std::unique_ptr<ActionEntry> ChooseAction(const Arbo& arbo);

  void SetPicker(ZonePicker& picker) { services_.picker = &picker; }

  // Shows page `index` (an ActionKind code) as a click on its tab does.
  void ShowPage(int index);
  int PageIndex() const;

  // The font dialog's current font, copied into every Text entry.
  const Font& FontDialogFont() const { return fontDialogFont_; }

  // The window's parts, by their names in its layout.
  QStackedWidget* Notebook1;
  TabRow* TabSet1;
  QLabel* PanelCaption;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // Cancel
  // End
  QLineEdit* Edit7;
  // Goto
  QListWidget* ListBox1;
  QCheckBox* CheckBox6;
  // Call
  QListWidget* ListBox2;
  QCheckBox* CheckBox7;
  QLineEdit* Edit17;
  QLineEdit* Edit18;
  QLineEdit* Edit19;
  QLineEdit* Edit20;
  QToolButton* SpeedButton6;
  // Curseur
  QListWidget* ListBox3;
  // Variable
  QLineEdit* Edit14;
  // BMP
  QLineEdit* Edit10;
  QToolButton* SpeedButton1;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QToolButton* SpeedButton7;
  QListWidget* ListBox4;
  QListWidget* ListBox5;
  QCheckBox* CheckBox12;
  QCheckBox* CheckBox11;
  // WAV
  QLineEdit* Edit3;
  QToolButton* SpeedButton2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox9;
  // MID
  QLineEdit* Edit4;
  QToolButton* SpeedButton3;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox8;
  // ANIM
  QLineEdit* Edit15;
  QToolButton* SpeedButton4;
  QLineEdit* Edit11;
  QLineEdit* Edit12;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox10;
  // Exec
  QLineEdit* Edit1;
  QToolButton* SpeedButton11;
  RadioGroup* RadioGroup3;
  // Text
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit16;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton8;
  // Routine
  QLineEdit* Edit2;
  RadioGroup* RadioGroup1;
  RadioGroup* RadioGroup2;
  QGroupBox* GroupBox1;
  QLineEdit* Edit21;
  QLineEdit* Edit22;
  QLineEdit* Edit23;
  QLineEdit* Edit24;
  QToolButton* SpeedButton9;
  QPushButton* SpeedButton10;
  QLabel* Label54;
  QLabel* GroupLabel;
  QLineEdit* Edit25;
  // CD
  QLineEdit* Edit13;
  QCheckBox* CheckBox14;
  // Print
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QCheckBox* CheckBox13;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* NewPage(const char* caption);
  void BuildEndToCall();
  void BuildCurseurToBmp();
  void BuildMediaPages();
  void BuildExecAndText();
  void BuildRoutine();
  void BuildCdAndPrint();

  std::unique_ptr<ActionEntry> BuildEntry();
  void RefillSceneLists(const Arbo& arbo);
  void Browse(const char* filter, QLineEdit* target);
  void RoutineChoice(int item);
  void RoutineTypeChange();
  void RoutineCoordinatesChange();
  void RoutineFileName();
  QString MediaBarWord() const;
  QString ShowMediaBarCommand() const;
  QString ShowMemoCommand() const;
  void PickArea(QLineEdit* x1, QLineEdit* y1, QLineEdit* x2, QLineEdit* y2, bool sizes);
  void PlacePicture();
  void PlaceText();
  void ChooseFont();
  void PreviewCursor(int number);
  void Guarded(const std::function<void()>& work);

  ActionDialogServices services_;
  Font fontDialogFont_;
  std::string openDialogFileName_;
  QWidget* cursorPage_ = nullptr;
  bool cursorPreviewed_ = false;
  bool building_ = true;
};

}  // namespace selvarune
