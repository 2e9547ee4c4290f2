#pragma once
// The editor's main window: the arbo shown in lists on the "Arbo" page and as a
// script on the "Script" page, the commands that change it, and the menu. The
// window keeps no copy of the arbo: every list is rebuilt from it after a
// change, and it holds only the selected scene and surface.

#include <QCoreApplication>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/action_list_panel.h"
#include "editor/analysis_window.h"
#include "editor/editor_services.h"
#include "editor/script_editor.h"
#include "model/access_names.h"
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
class QTimer;
class QToolButton;

namespace selvarune {

class HintRouter;
class UndoHistory;

class MainWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  // The client area's own size: the size the window opens at, and its least.
  static constexpr int kClientWidth = 635;
  static constexpr int kClientHeight = 403;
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
  // The selected zone's accessible name, as the field holds it.
  void SetAccessibleName(const QString& name);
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
  // Each list's "+", "-" and double-click, on the list that its panel shows.
  void AddAction(const ActionListPanel& panel);
  void RemoveAction(const ActionListPanel& panel);
  void RewriteAction(const ActionListPanel& panel);
  void MoveInitEntry(int key, bool& handled);
  void PickZoneOrPlacePicture();

  // --- Menus and pages (main_window_menus.cpp) ---
  void SwitchPage(int newTab);
  void NewArbo();
  void OpenArbo();
  // Straight to the arbo's file once it has one (opened or saved); otherwise,
  // and always for "Enregistrer sous…", through the save dialog.
  void SaveCurrentArbo();
  void SaveArboAs();
  void Quit();
  void VerifyArbo();
  void RunArbo();
  void AnalyseArbo();
  void ShowSceneGraph();
  // Selects a finding's scene, surface and entry (an analysis window's double-click).
  void SelectPlace(const ChosenPlace& place);
  // Selects the scene at this index of the arbo when it still has that name.
  bool SelectSceneAt(int index, const std::string& name);
  void EditRunSettings();
  void EditKioskSettings();
  void PrepareCd();
  void ExportWeb();  // Fichier -> "Exporter pour le Web…" (web_export_command.cpp)
  void ShowTip();
  void ShowAbout();

  // --- "Edition", the title, recent files (main_window_conveniences.cpp) ---
  // Undo and redo of the arbo's changes; on the Script page, of its text.
  void Undo();
  void Redo();
  // Ctrl+F on the Script page: the next line holding a text asked for.
  void FindInScript();
  // The selected scene renamed (name rules of "Ajout scène"), with every Goto
  // and Call that names it; moved one place up or down the list.
  void RenameScene();
  // The selected scene's description for visitors who cannot see the screen.
  void DescribeScene();
  void MoveSceneUp();
  void MoveSceneDown();
  // Opens an arbo of the "Fichier" menu's recent files.
  void OpenRecent(const std::string& path);
  // Records the arbo's change as one undo step and shows the file's state.
  void AfterCommand();
  // The title (the file's name, "*" when modified) and what "Edition" offers.
  void ShowFileState();
  std::vector<std::string> RecentFiles() const;

  // Opens the file at start (the program's argument, a path of the file
  // system), as "Ouvrir" would.
  void OpenAtStart(const std::string& path);
  // --- Autosave and recovery (main_window_recovery.cpp) ---
  // A change starts the autosave timer; when it runs out the unsaved arbo is
  // copied to the recovery file beside the settings file.
  static constexpr int kAutosaveMilliseconds = 60 * 1000;
  void SaveRecoveryCopy();
  // At start: a recovery file left by a crash is offered back ("Récupérer")
  // or dropped ("Ignorer"); true when recovered.
  bool OfferRecovery();

  // Whether the arbo (or the script page's text) differs from what was last
  // opened, saved or made new.
  bool HasUnsavedChanges() const;
  bool ScriptPageShown() const;
  // The arbo's file as the file system names it (arbo.fileName is its windows-1252 form).
  const std::string& ArboPath() const { return filePath_; }

  Scene* SelectedScene = nullptr;
  Surface* SelectedSurface = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls, named for what they hold or do; each carries its name without
  // the underscore as its object name (NameControls), by which tests find it.
  QStackedWidget* pages_;
  QTabBar* pageTabs_;
  QLabel* helpLine_;
  ScriptEditor* scriptMemo_;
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
  QLabel* accessibleNameLabel_;
  QLineEdit* accessibleNameField_;
  QLabel* surfaceActionsHeader_;
  QListWidget* surfaceActionList_;
  QPushButton* addSurfaceActionButton_;
  QPushButton* removeSurfaceActionButton_;

  QMenu* fileMenu_;
  QAction* newItem_;
  QAction* openItem_;
  QAction* saveItem_;
  QAction* saveAsItem_;
  QAction* quitItem_;
  QMenu* runMenu_;
  QAction* verifyItem_;
  QAction* launchItem_;
  QAction* analyseItem_;
  QAction* sceneGraphItem_;
  QMenu* optionsMenu_;
  QAction* runSettingsItem_;
  QAction* kioskItem_;
  QAction* prepareCdItem_;
  QAction* exportWebItem_;
  QAction* tipsItem_;
  QAction* aboutItem_;
  QMenu* editMenu_;
  QAction* undoItem_;
  QAction* redoItem_;
  QAction* findItem_;
  QAction* renameSceneItem_;
  QAction* moveSceneUpItem_;
  QAction* moveSceneDownItem_;
  QAction* describeSceneItem_;
  QMenu* recentMenu_;
  QTimer* autosaveTimer_;

  void BuildArboPage(QWidget* page);
  void NameControls();
  void BuildMenu();
  void BuildEditMenu();
  void RefillRecentMenu();
  void NoteRecentFile(const std::string& path);
  // Opens the file at the path after the unsaved-changes question was answered.
  void OpenPath(const std::string& path);
  void MoveScene(int by);
  // The five action lists' panels, once their controls are made.
  void NoteActionLists();
  const ActionListPanel* PanelOf(const QObject* control) const;
  // The list of the arbo the panel shows now; none without a scene or surface selected.
  ActionList* ListShownBy(const ActionListPanel& panel) const;
  // After undo or redo: the lists again, on the scene and surface shown before.
  void ShowRestoredArbo();
  // "Analyse" and "Graphe des scènes", when shown, follow the arbo's changes.
  void RefreshOtherWindows();
  // Shows the selected scene's surface of that number (from 1) again, if it still has it.
  void ShowSurfaceAgain(int surface);
  // Runs a command at the event boundary, then records its change.
  void RunCommand(const std::function<void()>& work);
  // The controls that follow an enlarged window, with their place at its own size.
  void NoteGrowingControls();
  void FitControlsTo(const QSize& client);
  void (MainWindow::*RemoverOf(const QObject* watched) const)();
  void ConnectControls();
  void FillList(QListWidget* list, const ActionList& entries);
  // "Appelantes" and "Appelées" of the selected scene, rebuilt from the arbo.
  void RefreshJumps();
  void SetSurfaceScroller(int maximum, int position);
  // The start scene's row in the lists of scenes; -1 for none.
  int StartSceneRow() const;
  void SelectTab(int tab);
  // From the script page, back to the arbo's page; true when it was shown (the
  // command asked for stops there).
  bool LeaveScriptPage();
  std::vector<ShortString> ScriptLines() const;
  void SetScriptLines(const std::vector<ShortString>& lines);
  // The file's script lines; refuses (ArboError) a file in which no line reads as script.
  std::vector<ShortString> ReadArboLines(const std::string& path) const;
  // ReadScript, with the first reports shown as they come and the rest in one
  // box, which also lists the lines dropped (with their scene) when
  // `listDropped` or when reports were held; true when lines were dropped.
  bool ReadLinesIntoArbo(const std::vector<ShortString>& lines, bool listDropped);
  // Leaving the Script page: lines that cannot be read are marked and the
  // author asked whether to stay; true when the page stays.
  bool KeepScriptPageForUnreadLines(const std::vector<ShortString>& lines);
  // The unsaved-changes question; true when the command may go on.
  bool MayDiscardChanges();
  // Quitter and Nouveau: their own question, or the unsaved-changes one alone.
  bool ConfirmDropping(const std::string& question);
  bool SaveThroughDialog();
  bool SaveTo(const std::string& path);
  // The scenes' accessible names beside the arbo saved at `path`; false when they could not be.
  bool SaveAccessNames(const std::string& path);
  // The names beside the arbo opened at `path`; a file that cannot be read is told and left alone.
  AccessNames AccessNamesBeside(const std::string& path);
  // Enregistrer: to the known file, or through the dialog.
  bool SaveWhereKnown();
  std::string RecoveryFile() const;  // empty: no autosave
  void DropRecoveryCopy();
  void NoteChange();
  void NoteSaved();
  // The arbo's file (a path of the file system), its windows-1252 name in the
  // arbo, and its folder for the look-ups.
  void NoteArboFile(const std::string& path);
  ModelServices Model() const;

  Arbo& arbo_;
  EditorServices services_;
  EditorWindows& windows_;
  HintRouter* hints_;
  int tipCounter_ = 0;
  bool quitConfirmed_ = false;
  // The undo step and the script as last opened, saved or made new, to tell
  // unsaved changes on each page.
  static constexpr std::uint64_t kNoStep = 0;
  std::uint64_t savedStep_ = kNoStep;
  std::vector<ShortString> savedScript_;
  // The arbo's file as the file system names it; arbo_.fileName is its windows-1252 form.
  std::string filePath_ = "Untitled.Arb";
  bool fileKnown_ = false;  // filePath_ was opened or saved: Enregistrer goes straight to it
  std::unique_ptr<UndoHistory> history_;
  struct GrowingControl {
    QWidget* control;
    QRect base;
    int how;
  };
  std::vector<GrowingControl> growing_;
  std::vector<ActionListPanel> actionLists_;
  QWidget* client_ = nullptr;
  QStringList recentFiles_;
  std::string lastSearch_;  // proposed again by the next Ctrl+F
  // The scenes' accessible names while the Script page holds the arbo: its text
  // does not carry them, they go back to the scenes read from it.
  AccessNames scriptPageNames_;
  // The file of the names could not be read: saving to the same file leaves it as it is.
  bool accessFileUnread_ = false;
  std::string openedPath_;
};

}  // namespace selvarune
