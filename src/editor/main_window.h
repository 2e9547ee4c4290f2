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
  void FormCreate();
  void RefreshEditor();
  void RefreshVariables();
  void ListBox2Click();
  void ScrollBar1Change();
  // The coordinate fields: the numeric-entry rule (MakeNumberField, the
  // program's SaisieNum) keeps each text a canonical 16-bit integer, then these
  // store it in the selected surface.
  void Edit3Change(std::int16_t value);
  void Edit4Change(std::int16_t value);
  void Edit5Change(std::int16_t value);
  void Edit6Change(std::int16_t value);
  void ComboBox1Click();
  void ListBox8Click();
  void ListBox9Click();
  void HintToPanel(const QString& hint);
  void Panel1Move();

  // --- Scenes, surfaces, variables (main_window_editing.cpp) ---
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button11Click();
  void Button12Click();

  // --- Action lists and the zone picker (action_list_editing.cpp) ---
  void Button17Click();
  void Button18Click();
  void Button7Click();
  void Button8Click();
  void Button13Click();
  void Button14Click();
  void Button15Click();
  void Button16Click();
  void Button9Click();
  void Button10Click();
  void ListBox4KeyDown(int key, bool& handled);
  void ListBox4DblClick();
  void SpeedButton7Click();

  // --- Menus and pages (main_window_menus.cpp) ---
  void TabSet1Click(int newTab);
  void Nouveau1Click();
  void Charger1Click();
  void Sauver1Click();
  void Quitter1Click();
  void Vrifier1Click();
  void Lancer1Click();
  void Paramtresdarbo1Click();
  void GnrerCD1Click();
  void TrucsAstuces1Click();
  void Apropos1Click();

  // Opens the file at start (the program's argument), as "Ouvrir" would.
  void OpenAtStart(const std::string& path);
  // Whether the arbo (or the script page's text) differs from what was last
  // opened, saved or made new.
  bool HasUnsavedChanges() const;
  bool ScriptPageShown() const;

  Scene* SelectedScene = nullptr;
  Surface* SelectedSurface = nullptr;

  // The controls, by their names in the window's layout.
  QStackedWidget* Notebook1;
  QTabBar* TabSet1;
  QLabel* Panel1;
  QPlainTextEdit* Memo1;
  QLabel* Label3;
  QComboBox* ComboBox1;
  QPushButton* Button2;
  QLabel* Label1;
  QListWidget* ListBox1;
  QPushButton* Button11;
  QPushButton* Button12;
  QLabel* Label15;
  QListWidget* ListBox7;
  QPushButton* Button17;
  QPushButton* Button18;
  QGroupBox* GroupBox1;
  QListWidget* ListBox2;
  QPushButton* Button1;
  QPushButton* Button3;
  QLabel* Label14;
  QListWidget* ListBox8;
  QLabel* Label16;
  QListWidget* ListBox9;
  QLabel* Label9;
  QListWidget* ListBox4;
  QPushButton* Button7;
  QPushButton* Button8;
  QLabel* Label10;
  QListWidget* ListBox5;
  QPushButton* Button13;
  QPushButton* Button14;
  QLabel* Label8;
  QListWidget* ListBox3;
  QPushButton* Button15;
  QPushButton* Button16;
  QPushButton* Button4;
  QGroupBox* GroupBox2;
  QLabel* Label13;
  QPushButton* Button6;
  QPushButton* Button5;
  QScrollBar* ScrollBar1;
  QLabel* Label4;
  QLineEdit* Edit3;
  QLabel* Label5;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLabel* Label6;
  QLineEdit* Edit6;
  QLabel* Label7;
  QToolButton* SpeedButton7;
  QLabel* Label12;
  QListWidget* ListBox6;
  QPushButton* Button9;
  QPushButton* Button10;

  QMenu* Fichier1;
  QAction* Nouveau1;
  QAction* Charger1;
  QAction* Sauver1;
  QAction* Quitter1;
  QMenu* Excution1;
  QAction* Vrifier1;
  QAction* Lancer1;
  QMenu* Options1;
  QAction* Paramtresdarbo1;
  QAction* GnrerCD1;
  QAction* TrucsAstuces1;
  QAction* Apropos1;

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
  void SetScrollBar(int maximum, int position);
  void SelectTab(int tab);
  std::vector<ShortString> MemoLines() const;
  void SetMemoLines(const std::vector<ShortString>& lines);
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
