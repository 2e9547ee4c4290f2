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
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Q("Générateur d'arbo multimédia."));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  ApplyEditorLook(*this);
  hints_ = new HintRouter([this](const QString& hint) { HintToPanel(hint); }, this);

  auto* client = new QWidget(this);
  client->setFixedSize(635, 403);
  Notebook1 = new QStackedWidget(client);
  Notebook1->setGeometry(0, 0, 635, 367);
  auto* arboPage = new QWidget;
  BuildArboPage(arboPage);
  Notebook1->addWidget(arboPage);
  auto* scriptPage = new QWidget;
  Memo1 = new QPlainTextEdit(scriptPage);
  Memo1->setGeometry(0, 0, 635, 367);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Notebook1->addWidget(scriptPage);

  TabSet1 = new QTabBar(client);
  TabSet1->setShape(QTabBar::RoundedSouth);
  TabSet1->setGeometry(0, 367, 635, 19);
  TabSet1->setDrawBase(false);
  HintRouter::SetHint(TabSet1, Q("Choisit entre construction évènementielle ou par script"));

  Panel1 = new QLabel(client);
  Panel1->setGeometry(0, 386, 635, 17);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setMouseTracking(true);
  {
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    Panel1->setPalette(palette);
  }
  Panel1->installEventFilter(this);
  setCentralWidget(client);
  GroupBox1->installEventFilter(this);
  GroupBox2->installEventFilter(this);

  BuildMenu();
  ConnectControls();
  FormCreate();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  {
    const QSignalBlocker blocker(TabSet1);
    while (TabSet1->count() > 0) TabSet1->removeTab(0);
    TabSet1->addTab(Q("Arbo"));
    TabSet1->addTab(Q("Script"));
    TabSet1->setCurrentIndex(0);
  }
  Notebook1->setCurrentIndex(0);
  arbo_.NewArbo("Untitled.Arb", 640, 480, nullptr, {}, {}, "Selvarune", 5);
  RefreshEditor();
  Panel1->setText(Q("Aide en ligne"));
  NoteSaved();
}

void MainWindow::ConnectControls() {
  MessageBoxes& boxes = services_.messageBoxes;
  auto on = [this, &boxes](auto* sender, auto signal, void (MainWindow::*routine)()) {
    connect(sender, signal, this, [this, &boxes, routine] { AtEventBoundary(boxes, [this, routine] { (this->*routine)(); }); });
  };
  on(Button2, &QPushButton::clicked, &MainWindow::Button2Click);
  on(Button1, &QPushButton::clicked, &MainWindow::Button2Click);
  on(Button3, &QPushButton::clicked, &MainWindow::Button3Click);
  on(Button4, &QPushButton::clicked, &MainWindow::Button4Click);
  on(Button6, &QPushButton::clicked, &MainWindow::Button4Click);
  on(Button5, &QPushButton::clicked, &MainWindow::Button5Click);
  on(Button11, &QPushButton::clicked, &MainWindow::Button11Click);
  on(Button12, &QPushButton::clicked, &MainWindow::Button12Click);
  on(Button17, &QPushButton::clicked, &MainWindow::Button17Click);
  on(Button18, &QPushButton::clicked, &MainWindow::Button18Click);
  on(Button7, &QPushButton::clicked, &MainWindow::Button7Click);
  on(Button8, &QPushButton::clicked, &MainWindow::Button8Click);
  on(Button13, &QPushButton::clicked, &MainWindow::Button13Click);
  on(Button14, &QPushButton::clicked, &MainWindow::Button14Click);
  on(Button15, &QPushButton::clicked, &MainWindow::Button15Click);
  on(Button16, &QPushButton::clicked, &MainWindow::Button16Click);
  on(Button9, &QPushButton::clicked, &MainWindow::Button9Click);
  on(Button10, &QPushButton::clicked, &MainWindow::Button10Click);
  on(SpeedButton7, &QToolButton::clicked, &MainWindow::SpeedButton7Click);
  on(ScrollBar1, &QScrollBar::valueChanged, &MainWindow::ScrollBar1Change);
  on(ComboBox1, &QComboBox::activated, &MainWindow::ComboBox1Click);
  on(ListBox2, &QListWidget::currentRowChanged, &MainWindow::ListBox2Click);
  // The lists these show are rebuilt by the routines: run them once the click is over.
  auto later = [this, &boxes](QListWidget* list, void (MainWindow::*routine)()) {
    connect(list, &QListWidget::itemClicked, this, [this, &boxes, routine] {
      QTimer::singleShot(0, this, [this, &boxes, routine] { AtEventBoundary(boxes, [this, routine] { (this->*routine)(); }); });
    });
  };
  later(ListBox8, &MainWindow::ListBox8Click);
  later(ListBox9, &MainWindow::ListBox9Click);
  connect(ListBox4, &QListWidget::itemDoubleClicked, this, [this, &boxes] {
    QTimer::singleShot(0, this, [this, &boxes] { AtEventBoundary(boxes, [this] { ListBox4DblClick(); }); });
  });
  ListBox4->installEventFilter(this);

  MakeNumberField(Edit3, [this](std::int16_t value) { Edit3Change(value); });
  MakeNumberField(Edit4, [this](std::int16_t value) { Edit4Change(value); });
  MakeNumberField(Edit5, [this](std::int16_t value) { Edit5Change(value); });
  MakeNumberField(Edit6, [this](std::int16_t value) { Edit6Change(value); });

  connect(TabSet1, &QTabBar::currentChanged, this,
          [this, &boxes](int tab) { AtEventBoundary(boxes, [this, tab] { TabSet1Click(tab); }); });
  on(Nouveau1, &QAction::triggered, &MainWindow::Nouveau1Click);
  on(Charger1, &QAction::triggered, &MainWindow::Charger1Click);
  on(Sauver1, &QAction::triggered, &MainWindow::Sauver1Click);
  on(Quitter1, &QAction::triggered, &MainWindow::Quitter1Click);
  on(Vrifier1, &QAction::triggered, &MainWindow::Vrifier1Click);
  on(Lancer1, &QAction::triggered, &MainWindow::Lancer1Click);
  on(Paramtresdarbo1, &QAction::triggered, &MainWindow::Paramtresdarbo1Click);
  on(GnrerCD1, &QAction::triggered, &MainWindow::GnrerCD1Click);
  on(TrucsAstuces1, &QAction::triggered, &MainWindow::TrucsAstuces1Click);
  on(Apropos1, &QAction::triggered, &MainWindow::Apropos1Click);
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
  if ((watched == GroupBox1 || watched == GroupBox2) && (shown || event->type() == QEvent::HideToParent)) {
    // A box covers its "Ajout" button: the Tab key must not reach it under the box.
    QPushButton* covered = watched == GroupBox1 ? Button2 : Button4;
    covered->setFocusPolicy(shown ? Qt::NoFocus : Qt::TabFocus);
  } else if (watched == Panel1 && event->type() == QEvent::MouseMove) {
    Panel1Move();
  } else if (watched == ListBox4 && event->type() == QEvent::KeyPress) {
    bool handled = false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    AtEventBoundary(services_.messageBoxes, [&] { ListBox4KeyDown(key, handled); });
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

void MainWindow::SetScrollBar(int maximum, int position) {
  const QSignalBlocker blocker(ScrollBar1);
  ScrollBar1->setRange(1, maximum);
  ScrollBar1->setValue(position);
}

void MainWindow::Edit3Change(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->x1 = value;
}
void MainWindow::Edit4Change(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->x2 = value;
}
void MainWindow::Edit5Change(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->y1 = value;
}
void MainWindow::Edit6Change(std::int16_t value) {
  if (SelectedSurface != nullptr) SelectedSurface->y2 = value;
}

void MainWindow::NoteSaved() { savedScript_ = ScriptPageShown() ? MemoLines() : WriteScript(arbo_); }

bool MainWindow::HasUnsavedChanges() const {
  return (ScriptPageShown() ? MemoLines() : WriteScript(arbo_)) != savedScript_;
}

bool MainWindow::ScriptPageShown() const { return Notebook1->currentIndex() == 1; }

}  // namespace selvarune
