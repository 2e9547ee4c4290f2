#pragma once
// The action dialog: one notebook page per action kind (action_pages.cpp, an
// ActionPage each); the page showing when the author presses OK decides the
// kind of the new entry, and its controls fill the entry's fields.

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/action_page.h"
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
  Q_DECLARE_TR_FUNCTIONS(ActionDialog)

 public:
  explicit ActionDialog(ActionDialogServices services, QWidget* parent = nullptr);
  ~ActionDialog() override;

  // Shows the dialog modally with the arbo's scenes in the scene lists; a new
  // entry without condition on OK, none otherwise. Controls, page and font keep
  // their state from one call to the next.
  std::unique_ptr<ActionEntry> ChooseAction(const Arbo& arbo);
  // The same, shown on the entry's page with its fields (action_dialog_fill.cpp);
  // the entry made on OK has no condition.
  std::unique_ptr<ActionEntry> EditAction(const Arbo& arbo, const ActionEntry& entry);

  void SetPicker(ZonePicker& picker) { services_.picker = &picker; }

  // Shows page `index` (an ActionKind code) as a click on its tab does.
  void ShowPage(int index);
  int PageIndex() const;

  // The font dialog's current font, copied into every Text entry.
  const Font& FontDialogFont() const { return fontDialogFont_; }

  // The controls, named for what they hold or do (public for the tests).
  QStackedWidget* pages_;
  TabRow* pageTabs_;
  QLabel* promptLabel_;
  QPushButton* okButton_;      // OK
  QPushButton* cancelButton_;  // Cancel
  // End
  QLineEdit* exitCodeField_;
  // Goto
  QListWidget* gotoSceneList_;
  QCheckBox* gotoResetTimerBox_;
  // Call
  QListWidget* callSceneList_;
  QCheckBox* callResetTimerBox_;
  QLineEdit* callX1Field_;
  QLineEdit* callY1Field_;
  QLineEdit* callX2Field_;
  QLineEdit* callY2Field_;
  QToolButton* pickBackgroundButton_;
  // Curseur
  QListWidget* cursorList_;
  // Variable
  QLineEdit* assignmentField_;
  // BMP
  QLineEdit* bmpFileField_;
  QToolButton* browseBmpButton_;
  QLineEdit* bmpXField_;
  QLineEdit* bmpYField_;
  QToolButton* placePictureButton_;
  QListWidget* appearanceList_;
  QListWidget* disappearanceList_;
  QCheckBox* refreshBox_;
  QCheckBox* ignorePaletteBox_;
  // WAV
  QLineEdit* wavFileField_;
  QToolButton* browseWavButton_;
  QCheckBox* wavBlockingBox_;
  QCheckBox* wavLoopingBox_;
  // MID
  QLineEdit* midFileField_;
  QToolButton* browseMidButton_;
  QCheckBox* midBlockingBox_;
  QCheckBox* midLoopingBox_;
  // ANIM
  QLineEdit* animFileField_;
  QToolButton* browseAnimButton_;
  QLineEdit* animXField_;
  QLineEdit* animYField_;
  QCheckBox* animBlockingBox_;
  QCheckBox* animLoopingBox_;
  // Exec
  QLineEdit* commandLineField_;
  QToolButton* browseProgramButton_;
  RadioGroup* showModeGroup_;
  // Text
  QLineEdit* textXField_;
  QLineEdit* textYField_;
  QLineEdit* messageField_;
  QToolButton* chooseFontButton_;
  QToolButton* placeTextButton_;
  // Routine
  QLineEdit* routineCommandField_;
  RadioGroup* routineGroup_;
  RadioGroup* mediaTypeGroup_;
  QGroupBox* coordinatesBox_;
  QLineEdit* routineXField_;
  QLineEdit* routineYField_;
  QLineEdit* routineWidthField_;
  QLineEdit* routineHeightField_;
  QToolButton* pickCoordinatesButton_;
  QPushButton* memoFileButton_;
  QLabel* memoFileLabel_;
  QLabel* groupNameLabel_;
  QLineEdit* groupNameField_;
  // CD
  QLineEdit* trackField_;
  QCheckBox* cdLoopingBox_;
  // Print
  QRadioButton* portraitButton_;
  QRadioButton* landscapeButton_;
  QCheckBox* fullPageBox_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Ctrl+Tab and Ctrl+PgDn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp back.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The pages in notebook order, each with its controls (action_pages.cpp).
  void BuildPages();
  QWidget* NewPage(const char* caption);
  ActionPage BuildNopPage(QWidget* page);
  ActionPage BuildEndPage(QWidget* page);
  ActionPage BuildGotoPage(QWidget* page);
  ActionPage BuildCallPage(QWidget* page);
  ActionPage BuildReturnPage(QWidget* page);
  ActionPage BuildCursorPage(QWidget* page);
  ActionPage BuildVariablePage(QWidget* page);
  ActionPage BuildBmpPage(QWidget* page);
  ActionPage BuildWavPage(QWidget* page);
  ActionPage BuildMidPage(QWidget* page);
  ActionPage BuildAnimPage(QWidget* page);
  ActionPage BuildExecPage(QWidget* page);
  ActionPage BuildTextPage(QWidget* page);
  ActionPage BuildRoutinePage(QWidget* page);
  ActionPage BuildCdPage(QWidget* page);
  ActionPage BuildPrintPage(QWidget* page);
  struct MediaControls {
    const char* explanation;
    const char* fileLabel;
    const char* note;  // none: a video, which has a place instead
    const char* filter;
    QLineEdit** file;
    QToolButton** browse;
    QCheckBox** blocking;
    QCheckBox** looping;
  };
  void BuildMediaControls(QWidget* page, const MediaControls& media);
  ActionPage BuildSoundPage(QWidget* page, const MediaControls& media);
  void FillJump(QListWidget* scenes, QCheckBox* reset, const ActionEntry& entry);
  void ReadJump(QListWidget* scenes, QCheckBox* reset, ActionEntry& entry);

  std::unique_ptr<ActionEntry> RunDialog();
  std::unique_ptr<ActionEntry> BuildEntry();
  void ShowEntry(const ActionEntry& entry);
  void ShowRoutine(const ShortString& command);
  void RefillSceneLists(const Arbo& arbo);
  void Browse(const std::string& filter, QLineEdit* target);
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
  // The arbo's file (windows-1252), for the names chosen inside its folder.
  std::string arboFile_;
  // An edited Goto's or Call's scene that the arbo does not have: kept unless
  // the author selects one of the list.
  ShortString missingScene_;
  std::vector<ActionPage> kindPages_;  // by ActionKind code
  QWidget* cursorPage_ = nullptr;
  bool cursorPreviewed_ = false;
  bool building_ = true;
};

}  // namespace selvarune
