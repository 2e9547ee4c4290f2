// The main window's construction, its creation step and its event plumbing.

#include "editor/main_window.h"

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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "dialogs/number_field.h"
#include "editor/editor_text.h"
#include "editor/hint_router.h"
#include "editor/window_look.h"
#include "model/entry_lines.h"
#include "model/script_writer.h"
#include "platform/display_facts.h"
#include "platform/errors.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

// Runs an event's work; an error that abandons it is shown in the standard error box.
template <typename Work>
void AtEventBoundary(MessageBoxes& boxes, Work work) {
  try {
    work();
  } catch (const ArboError& error) {
    boxes.ShowError(error.Text());
  }
}

}  // namespace

MainWindow::MainWindow(Arbo& arbo, EditorServices services, EditorWindows& windows)
    : arbo_(arbo), services_(services), windows_(windows) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(Q("Générateur d'arbo multimédia."));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  ApplyEditorLook(*this);
  hints_ = new HintRouter([this](const QString& hint) { ShowHint(hint); }, this);

  auto* client = new QWidget(this);
  client->setFixedSize(635, 403);
  pages_ = new QStackedWidget(client);
  pages_->setGeometry(0, 0, 635, 367);
  auto* arboPage = new QWidget;
  BuildArboPage(arboPage);
  pages_->addWidget(arboPage);
  auto* scriptPage = new QWidget;
  scriptMemo_ = new QPlainTextEdit(scriptPage);
  scriptMemo_->setGeometry(0, 0, 635, 367);
  scriptMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  scriptMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scriptMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pages_->addWidget(scriptPage);

  pageTabs_ = new QTabBar(client);
  pageTabs_->setShape(QTabBar::RoundedSouth);
  pageTabs_->setGeometry(0, 367, 635, 19);
  pageTabs_->setDrawBase(false);
  HintRouter::SetHint(pageTabs_, Q("Choisit entre construction évènementielle ou par script"));

  helpLine_ = new QLabel(client);
  helpLine_->setGeometry(0, 386, 635, 17);
  helpLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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

  BuildMenu();
  ConnectControls();
  StartUp();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::StartUp() {
  {
    const QSignalBlocker blocker(pageTabs_);
    while (pageTabs_->count() > 0) pageTabs_->removeTab(0);
    pageTabs_->addTab(Q("Arbo"));
    pageTabs_->addTab(Q("Script"));
    pageTabs_->setCurrentIndex(0);
  }
  pages_->setCurrentIndex(0);
  arbo_.NewArbo("Untitled.Arb", 640, 480, nullptr, {}, {}, "Selvarune", 5);
  RefreshEditor();
  helpLine_->setText(Q("Aide en ligne"));
  NoteSaved();
}

void MainWindow::ConnectControls() {
  MessageBoxes& boxes = services_.messageBoxes;
  auto on = [this, &boxes](auto* sender, auto signal, void (MainWindow::*routine)()) {
    connect(sender, signal, this, [this, &boxes, routine] { AtEventBoundary(boxes, [this, routine] { (this->*routine)(); }); });
  };
  on(firstSceneButton_, &QPushButton::clicked, &MainWindow::AddScene);
  on(addSceneButton_, &QPushButton::clicked, &MainWindow::AddScene);
  on(removeSceneButton_, &QPushButton::clicked, &MainWindow::RemoveScene);
  on(firstSurfaceButton_, &QPushButton::clicked, &MainWindow::AddSurface);
  on(addSurfaceButton_, &QPushButton::clicked, &MainWindow::AddSurface);
  on(removeSurfaceButton_, &QPushButton::clicked, &MainWindow::RemoveSurface);
  on(addVariableButton_, &QPushButton::clicked, &MainWindow::AddVariable);
  on(removeVariableButton_, &QPushButton::clicked, &MainWindow::RemoveVariable);
  on(addArboActionButton_, &QPushButton::clicked, &MainWindow::AddArboAction);
  on(removeArboActionButton_, &QPushButton::clicked, &MainWindow::RemoveArboAction);
  on(addInitButton_, &QPushButton::clicked, &MainWindow::AddInitAction);
  on(removeInitButton_, &QPushButton::clicked, &MainWindow::RemoveInitAction);
  on(addFinalButton_, &QPushButton::clicked, &MainWindow::AddFinalAction);
  on(removeFinalButton_, &QPushButton::clicked, &MainWindow::RemoveFinalAction);
  on(addSceneActionButton_, &QPushButton::clicked, &MainWindow::AddSceneAction);
  on(removeSceneActionButton_, &QPushButton::clicked, &MainWindow::RemoveSceneAction);
  on(addSurfaceActionButton_, &QPushButton::clicked, &MainWindow::AddSurfaceAction);
  on(removeSurfaceActionButton_, &QPushButton::clicked, &MainWindow::RemoveSurfaceAction);
  on(pickZoneButton_, &QToolButton::clicked, &MainWindow::PickZoneOrPlacePicture);
  on(surfaceScroller_, &QScrollBar::valueChanged, &MainWindow::SelectSurface);
  on(startSceneSelector_, &QComboBox::activated, &MainWindow::SetStartScene);
  on(sceneList_, &QListWidget::currentRowChanged, &MainWindow::SelectScene);
  // The lists these show are rebuilt by the routines: run them once the click is over.
  auto later = [this, &boxes](QListWidget* list, void (MainWindow::*routine)()) {
    connect(list, &QListWidget::itemClicked, this, [this, &boxes, routine] {
      QTimer::singleShot(0, this, [this, &boxes, routine] { AtEventBoundary(boxes, [this, routine] { (this->*routine)(); }); });
    });
  };
  later(callerList_, &MainWindow::GoToCaller);
  later(calleeList_, &MainWindow::GoToCallee);
  connect(initList_, &QListWidget::itemDoubleClicked, this, [this, &boxes] {
    QTimer::singleShot(0, this, [this, &boxes] { AtEventBoundary(boxes, [this] { RewriteInitEntry(); }); });
  });
  initList_->installEventFilter(this);

  MakeNumberField(x1Field_, [this](std::int16_t value) { SetX1(value); });
  MakeNumberField(x2Field_, [this](std::int16_t value) { SetX2(value); });
  MakeNumberField(y1Field_, [this](std::int16_t value) { SetY1(value); });
  MakeNumberField(y2Field_, [this](std::int16_t value) { SetY2(value); });

  connect(pageTabs_, &QTabBar::currentChanged, this,
          [this, &boxes](int tab) { AtEventBoundary(boxes, [this, tab] { SwitchPage(tab); }); });
  on(newItem_, &QAction::triggered, &MainWindow::NewArbo);
  on(openItem_, &QAction::triggered, &MainWindow::OpenArbo);
  on(saveItem_, &QAction::triggered, &MainWindow::SaveCurrentArbo);
  on(quitItem_, &QAction::triggered, &MainWindow::Quit);
  on(verifyItem_, &QAction::triggered, &MainWindow::VerifyArbo);
  on(launchItem_, &QAction::triggered, &MainWindow::RunArbo);
  on(runSettingsItem_, &QAction::triggered, &MainWindow::EditRunSettings);
  on(prepareCdItem_, &QAction::triggered, &MainWindow::PrepareCd);
  on(tipsItem_, &QAction::triggered, &MainWindow::ShowTip);
  on(aboutItem_, &QAction::triggered, &MainWindow::ShowAbout);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!quitConfirmed_ && !MayDiscardChanges()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool shown = event->type() == QEvent::ShowToParent;
  if ((watched == sceneBox_ || watched == surfaceBox_) && (shown || event->type() == QEvent::HideToParent)) {
    // A box covers its "Ajout" button: the Tab key must not reach it under the box.
    QPushButton* covered = watched == sceneBox_ ? firstSceneButton_ : firstSurfaceButton_;
    covered->setFocusPolicy(shown ? Qt::NoFocus : Qt::TabFocus);
  } else if (watched == helpLine_ && event->type() == QEvent::MouseMove) {
    ShowMemoryFigures();
  } else if (watched == initList_ && event->type() == QEvent::KeyPress) {
    bool handled = false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    AtEventBoundary(services_.messageBoxes, [&] { MoveInitEntry(key, handled); });
    if (handled) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

ModelServices MainWindow::Model() const {
  return ModelServices{services_.messageBoxes, services_.application, services_.fonts,
                       services_.display.PixelsPerInch()};
}

void MainWindow::FillList(QListWidget* list, const ActionList& entries) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (const ShortString& line : EntryLines(entries)) list->addItem(QStringFrom1252(line));
  list->setCurrentRow(-1);
}

void MainWindow::SetSurfaceScroller(int maximum, int position) {
  const QSignalBlocker blocker(surfaceScroller_);
  surfaceScroller_->setRange(1, maximum);
  surfaceScroller_->setValue(position);
}

void MainWindow::SetX1(std::int16_t value) {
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

void MainWindow::NoteSaved() { savedScript_ = ScriptPageShown() ? ScriptLines() : WriteScript(arbo_); }

bool MainWindow::HasUnsavedChanges() const {
  return (ScriptPageShown() ? ScriptLines() : WriteScript(arbo_)) != savedScript_;
}

bool MainWindow::ScriptPageShown() const { return pages_->currentIndex() == 1; }

}  // namespace selvarune
