// The main window's controls and menu, at the positions of its layout.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "dialogs/glyphs.h"
#include "editor/hint_router.h"
#include "editor/main_window.h"
#include "editor/window_look.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// List items are 16 pixels high, as the layout's list heights assume.
class SixteenPixelRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(16);
    return size;
  }
};

QListWidget* MakeList(QWidget* parent, int x, int y, int w, int h, const char* hint, bool sortedWhite = false) {
  auto* list = new QListWidget(parent);
  list->setGeometry(x, y, w, h);
  list->setItemDelegate(new SixteenPixelRows(list));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setDragDropMode(QAbstractItemView::NoDragDrop);
  list->setSortingEnabled(sortedWhite);
  if (!sortedWhite) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, kGrey);
    palette.setColor(QPalette::Text, Qt::white);
    list->setPalette(palette);
  }
  if (hint != nullptr) HintRouter::SetHint(list, QString::fromUtf8(hint));
  return list;
}

QLabel* MakeHeader(QWidget* parent, int x, int y, int w, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setGeometry(x, y, w, 16);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kMaroon);
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// The application's colours, set explicitly so that a navy group box title does
// not colour the controls inside it.
QPalette PlainPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::WindowText));
  return palette;
}

QLabel* MakeLabel(QWidget* parent, int x, int y, const char* caption, int height = 16) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->move(x, y);
  label->adjustSize();
  label->resize(label->width(), height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setPalette(PlainPalette());
  return label;
}

QPushButton* MakeButton(QWidget* parent, int x, int y, const char* caption, const char* hint, int w = 17, int h = 17) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setGeometry(x, y, w, h);
  button->setFocusPolicy(Qt::TabFocus);
  if (hint != nullptr) HintRouter::SetHint(button, QString::fromUtf8(hint));
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, int x, int y) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, 41, 24);
  return edit;
}

QAction* MakeItem(QMenu* menu, const char* caption, const QKeySequence& shortcut, const char* hint) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  if (!shortcut.isEmpty()) item->setShortcut(shortcut);
  if (hint != nullptr) HintRouter::SetHint(item, QString::fromUtf8(hint));
  return item;
}

}  // namespace

void MainWindow::BuildArboPage(QWidget* page) {
  startSceneLabel_ = MakeLabel(page, 8, 32, "Scène de départ:");
  startSceneSelector_ = new QComboBox(page);
  startSceneSelector_->setGeometry(0, 48, 137, 24);
  startSceneSelector_->setMaxVisibleItems(20);
  HintRouter::SetHint(startSceneSelector_,
                      QString::fromUtf8("Définit la première scène appelée au lancement de l'application"));
  firstSceneButton_ = MakeButton(page, 24, 120, "Ajout scène", "Ajoute une scène à l'arborescence", 89, 25);

  variablesHeader_ = MakeHeader(page, 144, 0, 137, "  Variables");
  variableList_ = MakeList(page, 144, 16, 137, 65, "Liste des variables utilisées");
  addVariableButton_ = MakeButton(page, 232, 0, "+", "Définit une nouvelle variable");
  removeVariableButton_ = MakeButton(page, 256, 0, "-", "Supprime la variable sélectionnée dans la liste");

  arboActionsHeader_ = MakeHeader(page, 288, 0, 345, "        Conditions/Actions globales à l'arbo");
  arboActionList_ = MakeList(page, 288, 16, 345, 73, "Liste des actions effectuées quelle que soit la scène active");
  addArboActionButton_ = MakeButton(page, 584, 0, "+", "Ajoute une action conditionnelle globale à l'arborescence");
  removeArboActionButton_ = MakeButton(page, 608, 0, "-", "Retire une action conditionnelle globale à l'application");

  sceneBox_ = new QGroupBox(QString::fromUtf8("Scène"), page);
  sceneBox_->setGeometry(0, 82, 635, 285);
  {
    QPalette palette = sceneBox_->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    sceneBox_->setPalette(palette);
  }
  // Drawn over "Ajout scène", which is reachable only while the arbo has no scene.
  sceneBox_->setAutoFillBackground(true);
  QWidget* scene = sceneBox_;
  sceneList_ = MakeList(scene, 8, 16, 121, 81, "Sélectionne une scène à paramétrer");
  addSceneButton_ = MakeButton(scene, 80, 0, "+", "Ajoute une scène à l'arborescence");
  removeSceneButton_ = MakeButton(scene, 104, 0, "-", "Supprime la scène active");
  callersLabel_ = MakeLabel(scene, 136, 0, "Appelantes");
  callerList_ = MakeList(scene, 128, 16, 81, 81, "Liste des scènes accédant à celle-ci", true);
  calleesLabel_ = MakeLabel(scene, 216, 0, "Appelées");
  calleeList_ = MakeList(scene, 208, 16, 73, 81, "Liste des scènes appelées par celle-ci", true);
  initHeader_ = MakeHeader(scene, 8, 104, 273, "   Liste d'actions d'initialisation");
  initList_ = MakeList(scene, 8, 120, 273, 73, nullptr);
  {
    const QString hint = QString::fromUtf8(
        "flèches du clavier déplacent 1 action;double clic pour modifier|"
        "Actions exécutées dès le branchement sur cette scène");
    HintRouter::SetHint(initList_, hint);
    initList_->setToolTip(HintRouter::ShortPart(hint));
  }
  addInitButton_ = MakeButton(scene, 232, 104, "+", "Ajoute une action exécutée dès le branchement sur cette scène");
  removeInitButton_ = MakeButton(scene, 256, 104, "-", "Supprime une action exécutée dès l'appel de cette scène");
  finalHeader_ = MakeHeader(scene, 8, 192, 273, "     Liste d'actions finales");
  finalList_ = MakeList(scene, 8, 208, 273, 73, "Liste d'actions exécutées avant qu'une autre scène ne soit appelée");
  addFinalButton_ =
      MakeButton(scene, 232, 192, "+", "Ajoute une action exécutée avant un branchement sur 1 autre scène");
  removeFinalButton_ =
      MakeButton(scene, 256, 192, "-", "Supprime une action exécutée lors de la sortie de cette scène");
  sceneActionsHeader_ = MakeHeader(scene, 288, 192, 345, "  Actions sur conditions globales à la scène");
  sceneActionList_ =
      MakeList(scene, 288, 208, 345, 73, "Liste des actions exécutées quel que soit la position du curseur souris");
  addSceneActionButton_ = MakeButton(scene, 584, 192, "+", "Ajoute une action conditionnelle globale à la scène");
  removeSceneActionButton_ =
      MakeButton(scene, 608, 192, "-",
                 "Enlève une Action conditionnelle exécutée quelque soit la position de la souris à l'écran");
  firstSurfaceButton_ =
      MakeButton(scene, 312, 24, "Ajout surface", "Ajoute une surface de contrôle à la scène active", 89, 25);

  // Drawn over "Ajout surface", which is reachable only while the scene has no surface.
  surfaceBox_ = new QGroupBox(QString::fromUtf8("Zone active"), scene);
  surfaceBox_->setGeometry(288, 8, 345, 185);
  surfaceBox_->setPalette(PlainPalette());
  surfaceBox_->setAutoFillBackground(true);
  QWidget* zone = surfaceBox_;
  surfaceNumberLabel_ = MakeLabel(zone, 88, 0, "N° X/N");
  addSurfaceButton_ = MakeButton(zone, 88, 16, "+", "Ajoute une surface active");
  removeSurfaceButton_ = MakeButton(zone, 112, 16, "-", "Supprime la surface active");
  surfaceScroller_ = new QScrollBar(Qt::Horizontal, zone);
  surfaceScroller_->setGeometry(8, 32, 121, 17);
  surfaceScroller_->setRange(1, 1);
  // It takes the focus, so that Delete removes the surface, not what had the focus before.
  surfaceScroller_->setFocusPolicy(Qt::StrongFocus);
  HintRouter::SetHint(surfaceScroller_, QString::fromUtf8("Choisit la surface à paramétrer"));
  x1Label_ = MakeLabel(zone, 144, 16, "X1", 24);
  x1Field_ = MakeEdit(zone, 168, 16);
  x2Label_ = MakeLabel(zone, 144, 40, "X2", 24);
  x2Field_ = MakeEdit(zone, 168, 40);
  y1Field_ = MakeEdit(zone, 216, 16);
  y1Label_ = MakeLabel(zone, 264, 16, "Y1", 24);
  y2Field_ = MakeEdit(zone, 216, 40);
  y2Label_ = MakeLabel(zone, 264, 40, "Y2", 24);
  pickZoneButton_ = new QToolButton(zone);
  pickZoneButton_->setGeometry(304, 24, 25, 25);
  pickZoneButton_->setIcon(SurfaceGlyph());
  pickZoneButton_->setIconSize(QSize(17, 17));
  pickZoneButton_->setAutoRaise(false);
  HintRouter::SetHint(pickZoneButton_,
                      QString::fromUtf8("Saisie manuelle des limites de la zone active, ou place un bouton"));
  accessibleNameLabel_ = MakeLabel(zone, 8, 66, "Nom accessible", 20);
  accessibleNameField_ = new QLineEdit(zone);
  const int nameLeft = accessibleNameLabel_->geometry().right() + 5;  // after the caption, whatever its font
  accessibleNameField_->setGeometry(nameLeft, 66, 337 - nameLeft, 20);
  HintRouter::SetHint(accessibleNameField_,
                      QString::fromUtf8("Nom de la zone dit aux visiteurs qui ne voient pas l'écran (lecteur d'écran, "
                                        "voix)"));
  surfaceActionsHeader_ = MakeHeader(zone, 0, 88, 345, "  Actions sur conditions locales à la surface");
  surfaceActionList_ = MakeList(zone, 2, 104, 341, 79, "Liste des actions déclenchées sur une action utilisateur");
  addSurfaceActionButton_ = MakeButton(zone, 296, 88, "+", "Ajoute une action conditionnelle utilisateur");
  removeSurfaceActionButton_ = MakeButton(zone, 320, 88, "-", "Retire une action effectuée sur un évènement souris");

  // Headers lie under the buttons drawn on them.
  for (QPushButton* onHeader :
       {addVariableButton_, removeVariableButton_, addArboActionButton_, removeArboActionButton_, addInitButton_,
        removeInitButton_, addFinalButton_, removeFinalButton_, addSceneActionButton_, removeSceneActionButton_,
        addSurfaceActionButton_, removeSurfaceActionButton_}) {
    onHeader->raise();
  }
}

void MainWindow::NameControls() {
  const std::pair<QObject*, const char*> controls[] = {
      {pages_, "pages"},
      {pageTabs_, "pageTabs"},
      {helpLine_, "helpLine"},
      {scriptMemo_, "scriptMemo"},
      {startSceneLabel_, "startSceneLabel"},
      {startSceneSelector_, "startSceneSelector"},
      {firstSceneButton_, "firstSceneButton"},
      {variablesHeader_, "variablesHeader"},
      {variableList_, "variableList"},
      {addVariableButton_, "addVariableButton"},
      {removeVariableButton_, "removeVariableButton"},
      {arboActionsHeader_, "arboActionsHeader"},
      {arboActionList_, "arboActionList"},
      {addArboActionButton_, "addArboActionButton"},
      {removeArboActionButton_, "removeArboActionButton"},
      {sceneBox_, "sceneBox"},
      {sceneList_, "sceneList"},
      {addSceneButton_, "addSceneButton"},
      {removeSceneButton_, "removeSceneButton"},
      {callersLabel_, "callersLabel"},
      {callerList_, "callerList"},
      {calleesLabel_, "calleesLabel"},
      {calleeList_, "calleeList"},
      {initHeader_, "initHeader"},
      {initList_, "initList"},
      {addInitButton_, "addInitButton"},
      {removeInitButton_, "removeInitButton"},
      {finalHeader_, "finalHeader"},
      {finalList_, "finalList"},
      {addFinalButton_, "addFinalButton"},
      {removeFinalButton_, "removeFinalButton"},
      {sceneActionsHeader_, "sceneActionsHeader"},
      {sceneActionList_, "sceneActionList"},
      {addSceneActionButton_, "addSceneActionButton"},
      {removeSceneActionButton_, "removeSceneActionButton"},
      {firstSurfaceButton_, "firstSurfaceButton"},
      {surfaceBox_, "surfaceBox"},
      {surfaceNumberLabel_, "surfaceNumberLabel"},
      {addSurfaceButton_, "addSurfaceButton"},
      {removeSurfaceButton_, "removeSurfaceButton"},
      {surfaceScroller_, "surfaceScroller"},
      {x1Label_, "x1Label"},
      {x1Field_, "x1Field"},
      {x2Label_, "x2Label"},
      {x2Field_, "x2Field"},
      {y1Field_, "y1Field"},
      {y1Label_, "y1Label"},
      {y2Field_, "y2Field"},
      {y2Label_, "y2Label"},
      {pickZoneButton_, "pickZoneButton"},
      {accessibleNameLabel_, "accessibleNameLabel"},
      {accessibleNameField_, "accessibleNameField"},
      {surfaceActionsHeader_, "surfaceActionsHeader"},
      {surfaceActionList_, "surfaceActionList"},
      {addSurfaceActionButton_, "addSurfaceActionButton"},
      {removeSurfaceActionButton_, "removeSurfaceActionButton"},
      {fileMenu_, "fileMenu"},
      {newItem_, "newItem"},
      {openItem_, "openItem"},
      {saveItem_, "saveItem"},
      {saveAsItem_, "saveAsItem"},
      {quitItem_, "quitItem"},
      {runMenu_, "runMenu"},
      {verifyItem_, "verifyItem"},
      {launchItem_, "launchItem"},
      {analyseItem_, "analyseItem"},
      {sceneGraphItem_, "sceneGraphItem"},
      {optionsMenu_, "optionsMenu"},
      {runSettingsItem_, "runSettingsItem"},
      {kioskItem_, "kioskItem"},
      {prepareCdItem_, "prepareCdItem"},
      {exportWebItem_, "exportWebItem"},
      {tipsItem_, "tipsItem"},
      {aboutItem_, "aboutItem"},
      {editMenu_, "editMenu"},
      {undoItem_, "undoItem"},
      {redoItem_, "redoItem"},
      {findItem_, "findItem"},
      {renameSceneItem_, "renameSceneItem"},
      {moveSceneUpItem_, "moveSceneUpItem"},
      {moveSceneDownItem_, "moveSceneDownItem"},
      {describeSceneItem_, "describeSceneItem"},
      {recentMenu_, "recentMenu"},
      {autosaveTimer_, "autosaveTimer"},
  };
  for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

void MainWindow::BuildMenu() {
  fileMenu_ = menuBar()->addMenu(QString::fromUtf8("&Fichier"));
  newItem_ = MakeItem(fileMenu_, "&Nouveau", QKeySequence(Qt::CTRL | Qt::Key_N), "Crée une arbo vierge");
  openItem_ = MakeItem(fileMenu_, "&Ouvrir", QKeySequence(Qt::CTRL | Qt::Key_O), "Charge une arbo depuis le disque");
  saveItem_ =
      MakeItem(fileMenu_, "&Enregistrer", QKeySequence(Qt::CTRL | Qt::Key_E), "Sauve sur disque l'arbo courante");
  exportWebItem_ = MakeItem(fileMenu_, "Exporter pour le &Web…", QKeySequence(),
                            "Écrit une page Web qui joue l'arbo dans un navigateur");
  fileMenu_->addSeparator();
  quitItem_ = MakeItem(fileMenu_, "&Quitter", QKeySequence(), "Sort du moteur multimédia");

  runMenu_ = menuBar()->addMenu(QString::fromUtf8("&Exécution"));
  verifyItem_ =
      MakeItem(runMenu_, "&Vérifier", QKeySequence(Qt::CTRL | Qt::Key_F9), "Vérifie la fiabilité de l'arborescence");
  launchItem_ = MakeItem(runMenu_, "&Lancer", QKeySequence(Qt::Key_F9), "Exécute l'arborescence");
  runMenu_->addSeparator();
  analyseItem_ = MakeItem(runMenu_, "&Analyse", QKeySequence(Qt::CTRL | Qt::Key_F8),
                          "Liste ce que l'exécution ne fera pas, ou fera autrement qu'écrit");
  sceneGraphItem_ = MakeItem(runMenu_, "&Graphe des scènes", QKeySequence(Qt::CTRL | Qt::Key_F7),
                             "Dessine les scènes et leurs Goto et Call");

  optionsMenu_ = menuBar()->addMenu(QString::fromUtf8("&Options"));
  runSettingsItem_ = MakeItem(optionsMenu_, "&Paramètres d'arbo", QKeySequence(Qt::CTRL | Qt::Key_F2),
                              "Définit le look d'exécution, ...");
  prepareCdItem_ = MakeItem(optionsMenu_, "&Générer CD", QKeySequence(),
                            "Génère la structure des fichiers pour une utilisation sur CD");
  kioskItem_ = MakeItem(optionsMenu_, "Mode &kiosque…", QKeySequence(),
                        "Règle l'arbo jouée seule toute la journée dans une exposition");
  optionsMenu_->addSeparator();
  tipsItem_ = MakeItem(optionsMenu_, "&Trucs&&Astuces", QKeySequence(Qt::Key_F1), nullptr);
  aboutItem_ = MakeItem(optionsMenu_, "&A propos ...", QKeySequence(), "Informations");

  for (QMenu* menu : {fileMenu_, runMenu_, optionsMenu_}) hints_->Watch(menu);
}

}  // namespace selvarune
