// What every authoring tool gives beside the system's own commands: the
// "Edition" menu (undo, redo, find, the scene's name and place), the title
// with the file's name and state, and the recent files.

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "editor/analysis_window.h"
#include "editor/hint_router.h"
#include "editor/main_window.h"
#include "editor/scene_graph_window.h"
#include "editor/undo_history.h"
#include "platform/input_query.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// NoteRecentFile puts the newest path in front and drops paths from the end beyond this number, so
// the oldest go first.
constexpr int kRecentFiles = 8;
const char* const kRecentKey = "recentFiles";

// Builds the item only: neither this nor BuildEditMenu connects the "Edition" items to their
// commands.
QAction* MakeEditItem(QMenu* menu, const QString& caption, const QList<QKeySequence>& shortcuts, const QString& hint) {
  QAction* item = menu->addAction(caption);
  item->setShortcuts(shortcuts);
  HintRouter::SetHint(item, hint);
  return item;
}

}  // namespace

// Extends the menu bar built earlier, so runMenu_, fileMenu_, saveItem_, quitItem_, hints_ and
// scriptMemo_ must exist before this runs. It also adds "Enregistrer sous…" and the recent files
// to "Fichier", and ties the script's document to the title.
void MainWindow::BuildEditMenu() {
  // Beside "Fichier", before the system's own menus.
  editMenu_ = new QMenu(tr("E&dition"), this);
  menuBar()->insertMenu(runMenu_->menuAction(), editMenu_);
  undoItem_ = MakeEditItem(editMenu_, tr("&Annuler"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                           tr("Annule la dernière modification"));
  redoItem_ = MakeEditItem(editMenu_, tr("&Rétablir"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                           tr("Rétablit la modification annulée"));
  editMenu_->addSeparator();
  findItem_ = MakeEditItem(editMenu_, tr("Re&chercher"), {QKeySequence(Qt::CTRL | Qt::Key_F)},
                           tr("Cherche un texte dans la page Script"));
  editMenu_->addSeparator();
  renameSceneItem_ = MakeEditItem(editMenu_, tr("Re&nommer la scène"), {QKeySequence(Qt::Key_F2)},
                                  tr("Renomme la scène active et les branchements qui la nomment"));
  describeSceneItem_ = MakeEditItem(editMenu_, tr("Descri&ption de la scène…"), {QKeySequence(Qt::SHIFT | Qt::Key_F2)},
                                    tr("Décrit la scène active aux visiteurs qui ne voient pas l'écran"));
  moveSceneUpItem_ = MakeEditItem(editMenu_, tr("&Monter la scène"), {QKeySequence(Qt::CTRL | Qt::Key_Up)},
                                  tr("Déplace la scène active d'un rang vers le haut"));
  moveSceneDownItem_ = MakeEditItem(editMenu_, tr("&Descendre la scène"), {QKeySequence(Qt::CTRL | Qt::Key_Down)},
                                    tr("Déplace la scène active d'un rang vers le bas"));
  // The lists use the arrows themselves: the scene list's Ctrl+arrows are taken there.
  for (QAction* item : {moveSceneUpItem_, moveSceneDownItem_}) item->setShortcutContext(Qt::WidgetShortcut);
  hints_->Watch(editMenu_);

  // Ctrl+S beside the system's Ctrl+E; a new name through "Enregistrer sous…".
  saveItem_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_S)});
  saveAsItem_ = new QAction(tr("Enregistrer &sous…"), this);
  saveAsItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  HintRouter::SetHint(saveAsItem_, tr("Sauve l'arbo courante sous un autre nom"));
  const QList<QAction*> fileItems = fileMenu_->actions();
  // insertAction places the new item before the one given, hence the item after saveItem_: with
  // saveItem_ at index 2 it goes before index 3. If saveItem_ were last, value() would give null
  // and the item would be appended.
  fileMenu_->insertAction(fileItems.value(fileItems.indexOf(saveItem_) + 1), saveAsItem_);
  connect(saveAsItem_, &QAction::triggered, this, [this] { RunCommand([this] { SaveArboAs(); }); });

  recentMenu_ = new QMenu(tr("Fichiers &récents"), this);
  // Both inserts go before quitItem_, so the order becomes recent files, separator, quit.
  fileMenu_->insertMenu(quitItem_, recentMenu_);
  fileMenu_->insertSeparator(quitItem_);
  // Without a settings file the list starts empty and lasts only as long as the window.
  if (!services_.settingsFile.empty()) {
    const QSettings settings(QString::fromStdString(services_.settingsFile), QSettings::IniFormat);
    recentFiles_ = settings.value(QString::fromLatin1(kRecentKey)).toStringList();
  }
  RefillRecentMenu();
  connect(scriptMemo_->document(), &QTextDocument::modificationChanged, this, [this] { ShowFileState(); });
  // The mark shows at the first keystroke; telling it once is enough.
  connect(scriptMemo_->document(), &QTextDocument::contentsChanged, this, [this] {
    // The document also reports changes made by code while the Arbo page is shown; those are not
    // typing and are ignored here.
    if (!ScriptPageShown()) return;
    if (!isWindowModified()) ShowFileState();
    // Reads the flag again because ShowFileState may just have set it. Unlike the title,
    // NoteChange is called at each change while the mark is on.
    if (isWindowModified()) NoteChange();
  });
}

// Rebuilds the whole menu from recentFiles_, so it must be called after each change to that list.
// An empty list leaves the menu visible but disabled.
void MainWindow::RefillRecentMenu() {
  recentMenu_->clear();
  int number = 0;
  for (const QString& path : recentFiles_) {
    ++number;
    // The digit after "&" becomes the item's access key. The path is filled in last, so a "%1"
    // inside a file name is not taken for a placeholder.
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(path));
    const std::string file = path.toStdString();
    // The path is captured by value: opening a file can reorder recentFiles_ and clear this menu
    // while the command still needs it.
    connect(item, &QAction::triggered, this, [this, file] { RunCommand([this, file] { OpenRecent(file); }); });
  }
  recentMenu_->setEnabled(!recentFiles_.isEmpty());
}

// Paths are made absolute first, so that one file reached by a relative and by a full path counts
// as one entry. Noting c in [a, b, c] gives [c, a, b].
void MainWindow::NoteRecentFile(const std::string& path) {
  const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
  recentFiles_.removeAll(file);
  recentFiles_.prepend(file);
  while (recentFiles_.size() > kRecentFiles) recentFiles_.removeLast();
  if (!services_.settingsFile.empty()) {
    QSettings settings(QString::fromStdString(services_.settingsFile), QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(kRecentKey), recentFiles_);
  }
  RefillRecentMenu();
}

std::vector<std::string> MainWindow::RecentFiles() const {
  std::vector<std::string> files;
  for (const QString& path : recentFiles_) files.push_back(path.toStdString());
  return files;
}

// The question about unsaved changes comes first; a refusal leaves the current arbo and the recent
// list as they are.
void MainWindow::OpenRecent(const std::string& path) {
  if (!MayDiscardChanges()) return;
  OpenPath(path);
}

// The step is recorded before ShowFileState, which reads the history to enable undo and redo. On
// the Script page nothing is recorded, since the text has its own undo.
void MainWindow::AfterCommand() {
  if (!ScriptPageShown() && history_->Record(arbo_)) RefreshOtherWindows();
  ShowFileState();
  if (isWindowModified()) NoteChange();
}

void MainWindow::ShowFileState() {
  const QString name = QFileInfo(QString::fromStdString(filePath_)).fileName();
  // Qt replaces "[*]" with the modified mark, or with nothing, according to setWindowModified; the
  // title must keep this placeholder.
  setWindowTitle(name + QStringLiteral("[*] - ") + tr("Générateur d'arbo multimédia."));
  setWindowModified(HasUnsavedChanges());
  const bool script = ScriptPageShown();
  undoItem_->setEnabled(script ? scriptMemo_->document()->isUndoAvailable() : history_->CanUndo());
  redoItem_->setEnabled(script ? scriptMemo_->document()->isRedoAvailable() : history_->CanRedo());
  findItem_->setEnabled(script);
  for (QAction* item : {renameSceneItem_, describeSceneItem_, moveSceneUpItem_, moveSceneDownItem_}) {
    item->setEnabled(!script && SelectedScene != nullptr);
  }
}

// Two separate histories: the text document's on the Script page, history_ for the arbo elsewhere.
// The controls are rebuilt only when a step was really restored.
void MainWindow::Undo() {
  if (ScriptPageShown()) {
    scriptMemo_->undo();
    return;
  }
  history_->Record(arbo_);  // a coordinate field's typing not yet recorded is the step undone
  if (history_->Undo(arbo_)) {
    ShowRestoredArbo();
  }
}

void MainWindow::Redo() {
  if (ScriptPageShown()) {
    scriptMemo_->redo();
  } else if (history_->Redo(arbo_)) {
    ShowRestoredArbo();
  }
}

// Surfaces count from 1. In a scene of three, 2 and 3 are selected again, while 1 or 4 leaves
// whatever the caller's scene selection shows.
void MainWindow::ShowSurfaceAgain(int surface) {
  if (SelectedScene != nullptr && surface > 1 && surface <= static_cast<int>(SelectedScene->surfaces.size())) {
    // SelectSurface takes no argument, so the scroller must be at the wanted number before the
    // call.
    SetSurfaceScroller(static_cast<int>(SelectedScene->surfaces.size()), surface);
    SelectSurface();
  }
}

// Row and surface are read before RefreshEditor rebuilds the controls, and the two pointers are
// cleared because the restored arbo may no longer hold what they point to. The place is kept by
// row, not by scene: after an undone removal the same row can show another scene.
void MainWindow::ShowRestoredArbo() {
  const int sceneRow = sceneList_->currentRow();
  const int surface = surfaceScroller_->value();
  SelectedScene = nullptr;
  SelectedSurface = nullptr;
  RefreshEditor();
  if (sceneRow > 0 && sceneRow < sceneList_->count()) {
    // Keeps setCurrentRow from announcing the change, so the scene is selected by the explicit
    // call below.
    const QSignalBlocker blocker(sceneList_);
    sceneList_->setCurrentRow(sceneRow);
    SelectScene();
  }
  ShowSurfaceAgain(surface);
  RefreshOtherWindows();
}

// A null pointer means that window does not exist, and it is skipped.
void MainWindow::RefreshOtherWindows() {
  if (windows_.analysis_window != nullptr) windows_.analysis_window->Refresh(arbo_);
  if (windows_.scene_graph_window != nullptr) windows_.scene_graph_window->Refresh(arbo_);
}

void MainWindow::FindInScript() {
  if (!ScriptPageShown()) return;
  const auto text =
      services_.inputQuery.Ask(SELVARUNE_TEXT("MainWindow", "Rechercher"),
                               SELVARUNE_TEXT("MainWindow", "Texte à chercher dans le script :"), lastSearch_);
  // Cancelling or entering nothing keeps lastSearch_, so the earlier text is proposed next time.
  if (!text || text->empty()) return;
  lastSearch_ = *text;
  const QString wanted = QStringFrom1252(*text);
  // From the caret on, then once more from the top.
  if (scriptMemo_->find(wanted)) return;
  QTextCursor top = scriptMemo_->textCursor();
  top.movePosition(QTextCursor::Start);
  scriptMemo_->setTextCursor(top);
  if (!scriptMemo_->find(wanted)) {
    services_.messageBoxes.Show(WithArguments(SELVARUNE_TEXT("MainWindow", "Texte introuvable : %1"), {*text}), "",
                                BoxButtons::Ok, BoxIcon::Information);
  }
}

void MainWindow::MoveSceneUp() { MoveScene(-1); }
void MainWindow::MoveSceneDown() { MoveScene(1); }

// Swaps the scene with its neighbour, then patches the lists instead of rebuilding them. Rows of
// sceneList_ and startSceneSelector_ match the indexes of arbo_.scenes, and the code below relies
// on it.
void MainWindow::MoveScene(int by) {
  if (ScriptPageShown() || SelectedScene == nullptr) return;
  const int row = sceneList_->currentRow();
  const int target = row + by;
  // The first row moved up gives -1 and the last moved down gives the scene count; both stop here.
  // The row needs its own test: with no current row, -1 + 1 would give a valid target of 0.
  if (row < 0 || target < 0 || target >= static_cast<int>(arbo_.scenes.size())) return;
  // The records change places; the start scene stays the same scene.
  std::swap(arbo_.scenes[static_cast<std::size_t>(row)], arbo_.scenes[static_cast<std::size_t>(target)]);
  arbo_.ScenesChanged();
  // Read before SelectScene, which may move the scroller; ShowSurfaceAgain uses it at the end.
  const int surface = surfaceScroller_->value();
  // Only the two rows change in the lists of scenes.
  {
    const QSignalBlocker comboBlocker(startSceneSelector_);
    const QSignalBlocker listBlocker(sceneList_);
    for (const int changed : {row, target}) {
      const QString name = QStringFrom1252(arbo_.scenes[static_cast<std::size_t>(changed)]->name);
      sceneList_->item(changed)->setText(name);
      startSceneSelector_->setItemText(changed, name);
    }
    // Looked up again after the swap: if the start scene moved from row 2 to row 1, the selector
    // must follow it. With no start scene, -1 leaves the selector without a choice.
    startSceneSelector_->setCurrentIndex(StartSceneRow());
    sceneList_->setCurrentRow(target);
  }
  // The list's signals were blocked while its row changed, so the moved scene is selected
  // explicitly, once the current row is its new one.
  SelectScene();
  ShowSurfaceAgain(surface);
}

}  // namespace selvarune
