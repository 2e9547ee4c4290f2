// The main window's construction, its creation step and its event plumbing.

#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <initializer_list>

#include "dialogs/action_dialog.h"
#include "dialogs/condition_dialog.h"
#include "dialogs/number_field.h"
#include "dialogs/zone_picker.h"
#include "editor/about_box.h"
#include "editor/action_list_commands.h"
#include "editor/hint_router.h"
#include "editor/progress_box.h"
#include "editor/run_settings_dialog.h"
#include "editor/scene_graph_window.h"
#include "editor/script_editor.h"
#include "editor/undo_history.h"
#include "editor/window_look.h"
#include "model/entry_lines.h"
#include "model/script_writer.h"
#include "platform/display_facts.h"
#include "platform/errors.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/qt/qt_windows1252_entry.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// Runs an event's work; an error that abandons it is shown in the standard error box.
template <typename Work>
void AtEventBoundary(MessageBoxes& boxes, Work work) {
  // Only ArboError ends here; an exception of another type goes on to the caller.
  try {
    work();
  } catch (const ArboError& error) {
    boxes.ShowError(error.Text());
  }
}

// The constructor and the destructor use this list to take the windows over and give them back, so
// a dialog added to EditorWindows belongs here too. The size must grow with it: an array longer
// than its list would end in null pointers, which both loops follow.
std::array<QDialog*, 8> AllOf(const EditorWindows& windows) {
  return {&windows.actionDialog,   &windows.conditionDialog, &windows.zonePicker,       &windows.runSettingsDialog,
          &windows.aboutBox,       &windows.analysisWindow,  &windows.sceneGraphWindow, &windows.progressBox};
}

}  // namespace

// The order of the steps matters. The pages come before the filters and connections that use their
// controls, and the menus before ConnectControls, which connects their items. StartUp comes later
// still, because it refreshes the finished window and needs the history made in the initialiser
// list.
MainWindow::MainWindow(Arbo& arbo, EditorServices services, EditorWindows& windows)
    : arbo_(arbo), services_(services), windows_(windows), history_(std::make_unique<UndoHistory>()) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(tr("Générateur d'arbo multimédia."));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  ApplyEditorLook(*this);
  hints_ = new HintRouter([this](const QString& hint) { ShowHint(hint); }, this);

  auto* client = new QWidget(this);
  client_ = client;
  client->setMinimumSize(kClientWidth, kClientHeight);
  client->resize(kClientWidth, kClientHeight);
  pages_ = new QStackedWidget(client);
  pages_->setGeometry(0, 0, 635, 367);
  auto* arboPage = new QWidget;
  BuildArboPage(arboPage);
  NoteActionLists();
  pages_->addWidget(arboPage);
  auto* scriptPage = new QWidget;
  scriptMemo_ = new ScriptEditor(scriptPage);
  scriptMemo_->setGeometry(0, 0, 635, 367);
  scriptMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  scriptMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scriptMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pages_->addWidget(scriptPage);

  pageTabs_ = new QTabBar(client);
  pageTabs_->setShape(QTabBar::RoundedSouth);
  pageTabs_->setGeometry(0, 367, 635, 19);
  pageTabs_->setDrawBase(false);
  HintRouter::SetHint(pageTabs_, tr("Choisit entre construction évènementielle ou par script"));

  helpLine_ = new QLabel(client);
  helpLine_->setGeometry(0, 386, 635, 17);
  helpLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Without tracking, Qt reports mouse moves only while a button is held, and the filter would not
  // call ShowMemoryFigures when the pointer merely passes over.
  helpLine_->setMouseTracking(true);
  {
    QPalette palette = helpLine_->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    helpLine_->setPalette(palette);
  }
  helpLine_->installEventFilter(this);
  setCentralWidget(client);
  sceneBox_->installEventFilter(this);
  surfaceBox_->installEventFilter(this);

  autosaveTimer_ = new QTimer(this);
  // One start gives one call of SaveRecoveryCopy, and starting again while it runs begins the wait
  // anew.
  autosaveTimer_->setSingleShot(true);
  autosaveTimer_->setInterval(kAutosaveMilliseconds);
  connect(autosaveTimer_, &QTimer::timeout, this, [this] { SaveRecoveryCopy(); });
  BuildMenu();
  BuildEditMenu();
  ConnectControls();
  StartUp();
  RefuseCharactersOutside1252In(*this, services_.messageBoxes);
  NoteGrowingControls();
  NameControls();
  // This filter goes on after NoteGrowingControls, so that a resize of the client does not reach
  // FitControlsTo before that step is done.
  client->installEventFilter(this);
  // Opens at its own size; the author may enlarge it.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  // Made before this window, the other windows are its own from here on: placed
  // over it and kept above it.
  for (QDialog* window : AllOf(windows_)) window->setParent(this, window->windowFlags());
  // Both callbacks hold this window, which the dialogs outlive; the destructor therefore empties
  // them.
  windows_.analysisWindow.onChosen = [this](const ChosenPlace& place) { SelectPlace(place); };
  windows_.sceneGraphWindow.onChosen = [this](int scene, const std::string& name) { SelectSceneAt(scene, name); };
}

MainWindow::~MainWindow() {
  // The window's destruction takes the focus from a field, whose end of typing
  // would then record into a history already gone.
  for (QLineEdit* field : {x1Field_, x2Field_, y1Field_, y2Field_, accessibleNameField_}) field->disconnect(this);
  // The other windows are the program's: given back before Qt would delete them with this one.
  for (QDialog* window : AllOf(windows_)) window->setParent(nullptr, window->windowFlags());
  windows_.analysisWindow.onChosen = nullptr;
  windows_.sceneGraphWindow.onChosen = nullptr;
}

void MainWindow::StartUp() {
  {
    // Adding the first tab and choosing one both emit currentChanged, which would run SwitchPage
    // in the middle of the rebuilding.
    const QSignalBlocker blocker(pageTabs_);
    while (pageTabs_->count() > 0) pageTabs_->removeTab(0);
    pageTabs_->addTab(tr("Arbo"));
    pageTabs_->addTab(tr("Script"));
    pageTabs_->setCurrentIndex(0);
  }
  // This must come before NoteSaved, which goes by the page shown: on the script page it would
  // keep that page's text and no step.
  pages_->setCurrentIndex(0);
  arbo_.NewArbo("Untitled.Arb", 640, 480, nullptr, {}, {}, "Selvarune", 5);
  filePath_ = "Untitled.Arb";
  fileKnown_ = false;
  RefreshEditor();
  helpLine_->setText(tr("Aide en ligne"));
  // The history restarts first because NoteSaved takes its current step as the saved one; a new
  // arbo thus begins without unsaved changes.
  history_->Restart(arbo_);
  NoteSaved();
  ShowFileState();
}

void MainWindow::ConnectControls() {
  // Connects a signal to a member routine run through RunCommand. The inner lambda takes no
  // arguments, so whatever the signal carries, such as a row or a checked state, is dropped and
  // the routine has to find it by itself.
  auto on = [this](auto* sender, auto signal, void (MainWindow::*routine)()) {
    connect(sender, signal, this, [this, routine] { RunCommand([this, routine] { (this->*routine)(); }); });
  };
  on(firstSceneButton_, &QPushButton::clicked, &MainWindow::AddScene);
  on(addSceneButton_, &QPushButton::clicked, &MainWindow::AddScene);
  on(removeSceneButton_, &QPushButton::clicked, &MainWindow::RemoveScene);
  on(firstSurfaceButton_, &QPushButton::clicked, &MainWindow::AddSurface);
  on(addSurfaceButton_, &QPushButton::clicked, &MainWindow::AddSurface);
  on(removeSurfaceButton_, &QPushButton::clicked, &MainWindow::RemoveSurface);
  on(addVariableButton_, &QPushButton::clicked, &MainWindow::AddVariable);
  on(removeVariableButton_, &QPushButton::clicked, &MainWindow::RemoveVariable);
  on(pickZoneButton_, &QToolButton::clicked, &MainWindow::PickZoneOrPlacePicture);
  on(surfaceScroller_, &QScrollBar::valueChanged, &MainWindow::SelectSurface);
  // activated comes only from the user's own choice, so filling this box from code does not run
  // SetStartScene.
  on(startSceneSelector_, &QComboBox::activated, &MainWindow::SetStartScene);
  // Unlike activated above, this signal also follows changes made by code: whoever clears or
  // refills the list without blocking its signals runs SelectScene as well.
  on(sceneList_, &QListWidget::currentRowChanged, &MainWindow::SelectScene);
  // The lists these show are rebuilt by the routines: run them once the click is over.
  auto later = [this](QListWidget* list, auto signal, void (MainWindow::*routine)()) {
    connect(list, signal, this, [this, routine] {
      // A zero timer runs its work on a later turn of the event loop, when the list has finished
      // with the click. With this window as its context, the call is dropped if the window goes
      // first.
      QTimer::singleShot(0, this, [this, routine] { RunCommand([this, routine] { (this->*routine)(); }); });
    });
  };
  later(callerList_, &QListWidget::itemClicked, &MainWindow::GoToCaller);
  later(calleeList_, &QListWidget::itemClicked, &MainWindow::GoToCallee);
  later(sceneList_, &QListWidget::itemDoubleClicked, &MainWindow::RenameScene);
  for (const ActionListPanel& panel : actionLists_) {
    // The lambdas below keep the address of this element, so actionLists_ must not be refilled or
    // move its elements once they are connected.
    const ActionListPanel* shown = &panel;
    connect(panel.addButton, &QPushButton::clicked, this,
            [this, shown] { RunCommand([this, shown] { AddAction(*shown); }); });
    connect(panel.removeButton, &QPushButton::clicked, this,
            [this, shown] { RunCommand([this, shown] { RemoveAction(*shown); }); });
    // The box is refilled by the rewrite: run it once the click is over.
    connect(panel.box, &QListWidget::itemDoubleClicked, this, [this, shown] {
      QTimer::singleShot(0, this, [this, shown] { RunCommand([this, shown] { RewriteAction(*shown); }); });
    });
    panel.box->installEventFilter(this);  // Delete
  }
  // The filter sees keys before the list does, which is how Delete, Enter and Ctrl with an arrow
  // can replace the widget's own handling.
  for (QWidget* watched :
       std::initializer_list<QWidget*>{variableList_, sceneList_, surfaceScroller_, callerList_, calleeList_}) {
    watched->installEventFilter(this);
  }

  auto field = [this](QLineEdit* edit, void (MainWindow::*store)(std::int16_t)) {
    MakeNumberField(edit, [this, store](std::int16_t value) { (this->*store)(value); });
    // A field's typing is one step, once the field is left.
    connect(edit, &QLineEdit::editingFinished, this, [this] { AfterCommand(); });
    // Its Ctrl+Z and Ctrl+Y are the arbo's, as everywhere on the page.
    edit->installEventFilter(this);
  };
  field(x1Field_, &MainWindow::SetX1);
  field(x2Field_, &MainWindow::SetX2);
  field(y1Field_, &MainWindow::SetY1);
  field(y2Field_, &MainWindow::SetY2);
  // textEdited is sent for the user's typing and not for setText, so showing another surface's
  // name does not call SetAccessibleName.
  connect(accessibleNameField_, &QLineEdit::textEdited, this, [this](const QString& name) { SetAccessibleName(name); });
  connect(accessibleNameField_, &QLineEdit::editingFinished, this, [this] { AfterCommand(); });
  accessibleNameField_->installEventFilter(this);

  connect(pageTabs_, &QTabBar::currentChanged, this, [this](int tab) { RunCommand([this, tab] { SwitchPage(tab); }); });
  on(newItem_, &QAction::triggered, &MainWindow::NewArbo);
  on(openItem_, &QAction::triggered, &MainWindow::OpenArbo);
  on(saveItem_, &QAction::triggered, &MainWindow::SaveCurrentArbo);
  on(quitItem_, &QAction::triggered, &MainWindow::Quit);
  on(verifyItem_, &QAction::triggered, &MainWindow::VerifyArbo);
  on(launchItem_, &QAction::triggered, &MainWindow::RunArbo);
  on(analyseItem_, &QAction::triggered, &MainWindow::AnalyseArbo);
  on(sceneGraphItem_, &QAction::triggered, &MainWindow::ShowSceneGraph);
  on(runSettingsItem_, &QAction::triggered, &MainWindow::EditRunSettings);
  on(kioskItem_, &QAction::triggered, &MainWindow::EditKioskSettings);
  on(prepareCdItem_, &QAction::triggered, &MainWindow::PrepareCd);
  on(exportWebItem_, &QAction::triggered, &MainWindow::ExportWeb);
  on(tipsItem_, &QAction::triggered, &MainWindow::ShowTip);
  on(aboutItem_, &QAction::triggered, &MainWindow::ShowAbout);
  on(undoItem_, &QAction::triggered, &MainWindow::Undo);
  on(redoItem_, &QAction::triggered, &MainWindow::Redo);
  on(findItem_, &QAction::triggered, &MainWindow::FindInScript);
  on(moveSceneUpItem_, &QAction::triggered, &MainWindow::MoveSceneUp);
  on(moveSceneDownItem_, &QAction::triggered, &MainWindow::MoveSceneDown);
  on(renameSceneItem_, &QAction::triggered, &MainWindow::RenameScene);
  on(describeSceneItem_, &QAction::triggered, &MainWindow::DescribeScene);
}

// The common path of the commands. AfterCommand also runs when the work stopped on an ArboError,
// since that error has been shown and ended by then, so a change left half done is still followed
// up. Work that may fail belongs inside the function passed in.
void MainWindow::RunCommand(const std::function<void()>& work) {
  AtEventBoundary(services_.messageBoxes, work);
  AfterCommand();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Once quitConfirmed_ is set, MayDiscardChanges is not called. A refusal returns early, which
  // keeps the recovery copy along with the open window.
  if (!quitConfirmed_ && !MayDiscardChanges()) {
    event->ignore();
    return;
  }
  // The author has answered for the unsaved work: no crash to recover from.
  DropRecoveryCopy();
  event->accept();
}

// Returns true for the keys it has dealt with, which their widget then does not see; other events
// go on to QMainWindow. It serves several kinds of widget, so each branch first checks which one
// is watched.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    FitControlsTo(static_cast<QResizeEvent*>(event)->size());
    return QMainWindow::eventFilter(watched, event);
  }
  // The ToParent events follow the box's own show and hide calls, even while the window is not yet
  // visible; plain Show and Hide would also come with the whole window.
  const bool shown = event->type() == QEvent::ShowToParent;
  if ((watched == sceneBox_ || watched == surfaceBox_) && (shown || event->type() == QEvent::HideToParent)) {
    // A box covers its "Ajout" button: the Tab key must not reach it under the box.
    QPushButton* covered = watched == sceneBox_ ? firstSceneButton_ : firstSurfaceButton_;
    covered->setFocusPolicy(shown ? Qt::NoFocus : Qt::TabFocus);
  } else if (watched == helpLine_ && event->type() == QEvent::MouseMove) {
    ShowMemoryFigures();
  } else if (event->type() == QEvent::ShortcutOverride &&
             (watched == x1Field_ || watched == x2Field_ || watched == y1Field_ || watched == y2Field_ ||
              watched == accessibleNameField_)) {
    // Not taken by the field: the menu's undo and redo run.
    auto* press = static_cast<QKeyEvent*>(event);
    const QKeySequence keys(press->keyCombination());
    for (QAction* item : {undoItem_, redoItem_}) {
      // Returning true keeps the event from the field without accepting it. An accepted
      // ShortcutOverride would make Qt send the key to the field as typing instead of running the
      // menu's shortcut.
      if (item->shortcuts().contains(keys)) return true;
    }
  } else if (event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    // Delete with Shift or Ctrl is no removal and goes on to the widget.
    if (press->key() == Qt::Key_Delete && press->modifiers() == Qt::NoModifier) {
      if (const ActionListPanel* panel = PanelOf(watched)) {
        RunCommand([this, panel] { RemoveAction(*panel); });
        return true;
      }
      if (void(MainWindow::*remove)() = RemoverOf(watched)) {
        RunCommand([this, remove] { (this->*remove)(); });
        return true;
      }
    }
    // Enter does what the mouse's double-click (or click) does: rewrite an entry, go to a scene.
    if ((press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) && press->modifiers() == Qt::NoModifier) {
      // Without a current entry there is nothing to rewrite, and Enter is left to the list.
      if (const ActionListPanel* panel = PanelOf(watched); panel != nullptr && panel->box->currentItem() != nullptr) {
        RunCommand([this, panel] { RewriteAction(*panel); });
        return true;
      }
      if (watched == callerList_ || watched == calleeList_) {
        RunCommand([this, watched] { watched == callerList_ ? GoToCaller() : GoToCallee(); });
        return true;
      }
    }
    // Only the Control bit is tested, so Ctrl+Shift+Up moves the scene too, while a plain arrow
    // stays with the list and changes the selected row.
    if (watched == sceneList_ && (press->modifiers() & Qt::ControlModifier) &&
        (press->key() == Qt::Key_Up || press->key() == Qt::Key_Down)) {
      RunCommand([this, press] { press->key() == Qt::Key_Up ? MoveSceneUp() : MoveSceneDown(); });
      return true;
    }
    if (watched == initList_) {
      // MoveInitEntry reports through this flag whether it used the key; the others go on to the
      // list. AfterCommand runs for each key pressed here that gets this far, used or not.
      bool handled = false;
      const int key = press->key();
      RunCommand([&] { MoveInitEntry(key, handled); });
      if (handled) return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The "-" routine that the Delete key runs on the variables, the scenes or the
// surface scroller (on an action list, RemoveAction).
void (MainWindow::*MainWindow::RemoverOf(const QObject* watched) const)() {
  if (watched == variableList_) return &MainWindow::RemoveVariable;
  if (watched == sceneList_) return &MainWindow::RemoveScene;
  if (watched == surfaceScroller_) return &MainWindow::RemoveSurface;
  // Null lets Delete through to the widget.
  return nullptr;
}

ModelServices MainWindow::Model() const {
  // Built anew on each call, so the pixels per inch are those of the moment and are not kept.
  return ModelServices{services_.messageBoxes, services_.application, services_.fonts,
                       services_.display.PixelsPerInch()};
}

void MainWindow::FillList(QListWidget* list, const ActionList& entries) { FillEntryList(*list, entries); }

void MainWindow::SetSurfaceScroller(int maximum, int position) {
  // setRange may itself move the value into the new range; with signals on, that and setValue
  // would run SelectSurface as if the author had scrolled.
  const QSignalBlocker blocker(surfaceScroller_);
  // Positions count from 1. Qt raises a maximum that lies below the minimum, so a maximum of 0
  // gives the range 1 to 1.
  surfaceScroller_->setRange(1, maximum);
  surfaceScroller_->setValue(position);
}

void MainWindow::SetX1(std::int16_t value) {
  // With no surface selected the number is dropped. This setter and the three after it write
  // straight into the surface and record no step; the field's editingFinished calls AfterCommand
  // for that.
  if (SelectedSurface != nullptr) SelectedSurface->x1 = value;
}
void MainWindow::SetX2(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->x2 = value;
}
void MainWindow::SetY1(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->y1 = value;
}
void MainWindow::SetY2(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->y2 = value;
}

void MainWindow::NoteSaved() {
  if (ScriptPageShown()) {
    // The arbo is read from the page's text only when it is left.
    savedScript_ = ScriptLines();
    // No step of the history matches text that has not been read into the arbo, so none is marked
    // as saved.
    savedStep_ = kNoStep;
    return;
  }
  // Recording first turns a change still being typed into a step; otherwise the saved step would
  // be the one before it.
  history_->Record(arbo_);
  savedStep_ = history_->CurrentStep();
  // The script is kept as well, because HasUnsavedChanges compares texts once the script page is
  // shown.
  savedScript_ = WriteScript(arbo_);
}

bool MainWindow::HasUnsavedChanges() const {
  // With savedStep_ at 4, a current step of 3 or 5 means unsaved work, and a return to 4 means
  // none as long as the history still holds the arbo as it stands.
  if (ScriptPageShown()) return ScriptLines() != savedScript_;
  // A change not yet recorded as a step (a field being typed in) counts too.
  return history_->CurrentStep() != savedStep_ || !history_->StillHolds(arbo_);
}

// The script page is the second one added to pages_ in the constructor, and the tabs of StartUp
// follow the same order; all three must change together.
bool MainWindow::ScriptPageShown() const { return pages_->currentIndex() == 1; }

bool MainWindow::LeaveScriptPage() {
  // False means that nothing was done, so a caller can tell whether there is a script page to go
  // back to.
  if (!ScriptPageShown()) return false;
  SelectTab(0);
  return true;
}

}  // namespace selvarune
