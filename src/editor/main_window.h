#pragma once
// The editor's main window: the arbo shown in lists on the "Arbo" page and as a
// script on the "Script" page, the commands that change it, and the menu. The
// window keeps no copy of the arbo: every list is rebuilt from it after a
// change, and it holds only the selected scene and surface.

#include <QMainWindow>
#include <string>
#include <vector>

#include "editor/editor_services.h"
#include "model/arbo.h"
#include "model/model_services.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace selvarune {

class HintRouter;

class MainWindow : public QMainWindow {
 public:
  MainWindow(Arbo& arbo, EditorServices services, EditorWindows& windows);
  ~MainWindow() override;

  // --- Program start and the lists (main_window_refresh.cpp) ---
  void StartUp();
  void RefreshEditor();
  void RefreshVariables();
  void SelectScene();
  void SelectSurface();
  // The coordinate fields: the numeric-entry rule (MakeNumberField) keeps each
  // text a canonical 16-bit integer, then these store it in the selected surface.
  void SetX1(std::int16_t value);
  void SetX2(std::int16_t value);
  void SetY1(std::int16_t value);
  void SetY2(std::int16_t value);
  void SetStartScene();
  void GoToCaller();
  void GoToCallee();
  void ShowHint(const QString& hint);
  void ShowMemoryFigures();

  // --- Scenes, surfaces, variables (main_window_editing.cpp) ---
  void AddScene();
  void RemoveScene();
  void AddSurface();
  void RemoveSurface();
  void AddVariable();
  void RemoveVariable();

  // --- Action lists and the zone picker (action_list_editing.cpp) ---
  void AddArboAction();
  void RemoveArboAction();
  void AddInitAction();
  void RemoveInitAction();
  void AddFinalAction();
  void RemoveFinalAction();
  void AddSceneAction();
  void RemoveSceneAction();
  void AddSurfaceAction();
  void RemoveSurfaceAction();
  void MoveInitEntry(int key, bool& handled);
  void RewriteInitEntry();
  void PickZoneOrPlacePicture();

  // --- Menus and pages (main_window_menus.cpp) ---
  void SwitchPage(int newTab);
  void NewArbo();
  void OpenArbo();
  void SaveCurrentArbo();
  void Quit();
  void VerifyArbo();
  void RunArbo();
  void EditRunSettings();
  void PrepareCd();
  void ShowTip();
  void ShowAbout();

  // Opens the file at start (the program's argument), as "Ouvrir" would.
  void OpenAtStart(const std::string& path);
  // Whether the arbo (or the script page's text) differs from what was last
  // opened, saved or made new.
  bool HasUnsavedChanges() const;
  bool ScriptPageShown() const;

  Scene* SelectedScene = nullptr;
  Surface* SelectedSurface = nullptr;

  // The controls, named for what they hold or do (public for the tests).
  QStackedWidget* pages_;
  QTabBar* pageTabs_;
  QLabel* helpLine_;
  QPlainTextEdit* scriptMemo_;
  QLabel* startSceneLabel_;
  QComboBox* startSceneSelector_;
  QPushButton* firstSceneButton_;
  QLabel* variablesHeader_;
  QListWidget* variableList_;
  QPushButton* addVariableButton_;
  QPushButton* removeVariableButton_;
  QLabel* arboActionsHeader_;
  QListWidget* arboActionList_;
  QPushButton* addArboActionButton_;
  QPushButton* removeArboActionButton_;
  QGroupBox* sceneBox_;
  QListWidget* sceneList_;
  QPushButton* addSceneButton_;
  QPushButton* removeSceneButton_;
  QLabel* callersLabel_;
  QListWidget* callerList_;
  QLabel* calleesLabel_;
  QListWidget* calleeList_;
  QLabel* initHeader_;
  QListWidget* initList_;
  QPushButton* addInitButton_;
  QPushButton* removeInitButton_;
  QLabel* finalHeader_;
  QListWidget* finalList_;
  QPushButton* addFinalButton_;
  QPushButton* removeFinalButton_;
  QLabel* sceneActionsHeader_;
  QListWidget* sceneActionList_;
  QPushButton* addSceneActionButton_;
  QPushButton* removeSceneActionButton_;
  QPushButton* firstSurfaceButton_;
  QGroupBox* surfaceBox_;
  QLabel* surfaceNumberLabel_;
  QPushButton* addSurfaceButton_;
  QPushButton* removeSurfaceButton_;
  QScrollBar* surfaceScroller_;
  QLabel* x1Label_;
  QLineEdit* x1Field_;
  QLabel* x2Label_;
  QLineEdit* x2Field_;
  QLineEdit* y1Field_;
  QLabel* y1Label_;
  QLineEdit* y2Field_;
  QLabel* y2Label_;
  QToolButton* pickZoneButton_;
  QLabel* surfaceActionsHeader_;
  QListWidget* surfaceActionList_;
  QPushButton* addSurfaceActionButton_;
  QPushButton* removeSurfaceActionButton_;

  QMenu* fileMenu_;
  QAction* newItem_;
  QAction* openItem_;
  QAction* saveItem_;
  QAction* quitItem_;
  QMenu* runMenu_;
  QAction* verifyItem_;
  QAction* launchItem_;
  QMenu* optionsMenu_;
  QAction* runSettingsItem_;
  QAction* prepareCdItem_;
  QAction* tipsItem_;
  QAction* aboutItem_;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildArboPage(QWidget* page);
  void BuildMenu();
  void ConnectControls();
  void FillList(QListWidget* list, const ActionList& entries);
  // "Appelantes" and "Appelées" of the selected scene, rebuilt from the arbo.
  void RefreshJumps();
  void SetSurfaceScroller(int maximum, int position);
  void SelectTab(int tab);
  std::vector<ShortString> ScriptLines() const;
  void SetScriptLines(const std::vector<ShortString>& lines);
  void ReadLinesIntoArbo(const std::vector<ShortString>& lines);
  // The unsaved-changes question; true when the command may go on.
  bool MayDiscardChanges();
  bool SaveThroughDialog();
  void NoteSaved();
  void NoteArboFolder(const std::string& path);
  ModelServices Model() const;

  Arbo& arbo_;
  EditorServices services_;
  EditorWindows& windows_;
  HintRouter* hints_;
  int tipCounter_ = 0;
  bool quitConfirmed_ = false;
  // The script as last opened, saved or made new, to tell unsaved changes.
  std::vector<ShortString> savedScript_;
};

}  // namespace selvarune
