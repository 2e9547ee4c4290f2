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
  // The width stays what the base class computes from the text; only the height is replaced.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(16);
    return size;
  }
};

// Makes a list at a place relative to its parent. sortedWhite does two things at once: it sorts
// the items and keeps the standard colours. A sorted list's rows do not follow the order of
// insertion, so a list whose row serves as an index into the model, such as sceneList_ or
// variableList_, must be made without it.
QListWidget* MakeList(QWidget* parent, int x, int y, int w, int h, const QString& hint, bool sortedWhite = false) {
  auto* list = new QListWidget(parent);
  list->setGeometry(x, y, w, h);
  // A view does not own its delegate, so the list is made its parent and frees it.
  list->setItemDelegate(new SixteenPixelRows(list));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long items are cut rather than scrolled: a list 73 pixels high has room for four rows at most,
  // and a horizontal bar would take some of it.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setDragDropMode(QAbstractItemView::NoDragDrop);
  list->setSortingEnabled(sortedWhite);
  if (!sortedWhite) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, kGrey);
    palette.setColor(QPalette::Text, Qt::white);
    list->setPalette(palette);
  }
  // An empty hint registers nothing, which lets a caller set it later, as is done for initList_.
  if (!hint.isEmpty()) HintRouter::SetHint(list, hint);
  return list;
}

QLabel* MakeHeader(QWidget* parent, int x, int y, int w, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(x, y, w, 16);
  // A label does not paint its background by default; without this the maroon would not show and
  // the white caption would be hard to read.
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
  // It looks like no change, but setColor marks the role as set, and Qt then stops taking it from
  // the parent widget.
  palette.setColor(QPalette::WindowText, palette.color(QPalette::WindowText));
  return palette;
}

QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& caption, int height = 16) {
  auto* label = new QLabel(caption, parent);
  label->move(x, y);
  // The width comes from the caption in the current font; only the height is imposed afterwards. A
  // height of 24 equals that of the fields of MakeEdit, so that "X1" is centred beside its field.
  label->adjustSize();
  label->resize(label->width(), height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setPalette(PlainPalette());
  return label;
}

// The default size suits the "+" and "-" buttons; those with a longer caption pass their own, such
// as 89 by 25.
QPushButton* MakeButton(QWidget* parent, int x, int y, const QString& caption, const QString& hint, int w = 17,
                        int h = 17) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(x, y, w, h);
  // A click leaves the focus in the list or field that had it, while the Tab key still reaches the
  // button.
  button->setFocusPolicy(Qt::TabFocus);
  if (!hint.isEmpty()) HintRouter::SetHint(button, hint);
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, int x, int y) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, 41, 24);
  return edit;
}

QAction* MakeItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut, const QString& hint) {
  QAction* item = menu->addAction(caption);
  // Items without a shortcut or a hint pass an empty value, and nothing is set for them.
  if (!shortcut.isEmpty()) item->setShortcut(shortcut);
  if (!hint.isEmpty()) HintRouter::SetHint(item, hint);
  return item;
}

}  // namespace

// Builds the page from the outside in: page, then sceneBox_, then surfaceBox_. Each position is
// relative to the direct parent: pickZoneButton_ at 304,24 lies in surfaceBox_ at 288,8, itself in
// sceneBox_ at 0,82, which puts it at 592,114 on the page. Siblings are stacked in the order they
// are created, so moving a block can hide a control.
void MainWindow::BuildArboPage(QWidget* page) {
  startSceneLabel_ = MakeLabel(page, 8, 32, tr("Scène de départ:"));
  startSceneSelector_ = new QComboBox(page);
  startSceneSelector_->setGeometry(0, 48, 137, 24);
  startSceneSelector_->setMaxVisibleItems(20);
  HintRouter::SetHint(startSceneSelector_, tr("Définit la première scène appelée au lancement de l'application"));
  // It must be created before sceneBox_ to lie under it: its 89 by 25 pixels at 24,120 fall wholly
  // within the box, which covers 635 by 285 from 0,82.
  firstSceneButton_ = MakeButton(page, 24, 120, tr("Ajout scène"), tr("Ajoute une scène à l'arborescence"), 89, 25);

  variablesHeader_ = MakeHeader(page, 144, 0, 137, tr("  Variables"));
  variableList_ = MakeList(page, 144, 16, 137, 65, tr("Liste des variables utilisées"));
  addVariableButton_ = MakeButton(page, 232, 0, "+", tr("Définit une nouvelle variable"));
  removeVariableButton_ = MakeButton(page, 256, 0, "-", tr("Supprime la variable sélectionnée dans la liste"));

  arboActionsHeader_ = MakeHeader(page, 288, 0, 345, tr("        Conditions/Actions globales à l'arbo"));
  arboActionList_ =
      MakeList(page, 288, 16, 345, 73, tr("Liste des actions effectuées quelle que soit la scène active"));
  addArboActionButton_ = MakeButton(page, 584, 0, "+", tr("Ajoute une action conditionnelle globale à l'arborescence"));
  removeArboActionButton_ =
      MakeButton(page, 608, 0, "-", tr("Retire une action conditionnelle globale à l'application"));

  sceneBox_ = new QGroupBox(tr("Scène"), page);
  sceneBox_->setGeometry(0, 82, 635, 285);
  {
    QPalette palette = sceneBox_->palette();
    // The title takes this colour, and so would the children that inherit it; hence PlainPalette
    // in MakeLabel and on surfaceBox_.
    palette.setColor(QPalette::WindowText, kNavy);
    sceneBox_->setPalette(palette);
  }
  // Drawn over "Ajout scène", which is reachable only while the arbo has no scene.
  sceneBox_->setAutoFillBackground(true);
  QWidget* scene = sceneBox_;
  sceneList_ = MakeList(scene, 8, 16, 121, 81, tr("Sélectionne une scène à paramétrer"));
  addSceneButton_ = MakeButton(scene, 80, 0, "+", tr("Ajoute une scène à l'arborescence"));
  removeSceneButton_ = MakeButton(scene, 104, 0, "-", tr("Supprime la scène active"));
  callersLabel_ = MakeLabel(scene, 136, 0, tr("Appelantes"));
  // Neighbouring lists share one pixel column: sceneList_ ends where this one starts, at 128, and
  // this one ends at 208, where calleeList_ begins. Both lists of linked scenes are sorted, so
  // their rows are not indexes into arbo_.scenes.
  callerList_ = MakeList(scene, 128, 16, 81, 81, tr("Liste des scènes accédant à celle-ci"), true);
  calleesLabel_ = MakeLabel(scene, 216, 0, tr("Appelées"));
  calleeList_ = MakeList(scene, 208, 16, 73, 81, tr("Liste des scènes appelées par celle-ci"), true);
  initHeader_ = MakeHeader(scene, 8, 104, 273, tr("   Liste d'actions d'initialisation"));
  // The hint is left empty here because it is set just below, where the tool tip is taken from the
  // same text.
  initList_ = MakeList(scene, 8, 120, 273, 73, QString());
  {
    // The two literals form one string, and it is the joined text that translations must match.
    // The router receives it whole, with its '|', while the tool tip gets only what ShortPart
    // returns.
    const QString hint =
        tr("flèches du clavier déplacent 1 action;double clic pour modifier|"
           "Actions exécutées dès le branchement sur cette scène");
    HintRouter::SetHint(initList_, hint);
    initList_->setToolTip(HintRouter::ShortPart(hint));
  }
  addInitButton_ =
      MakeButton(scene, 232, 104, "+", tr("Ajoute une action exécutée dès le branchement sur cette scène"));
  removeInitButton_ = MakeButton(scene, 256, 104, "-", tr("Supprime une action exécutée dès l'appel de cette scène"));
  finalHeader_ = MakeHeader(scene, 8, 192, 273, tr("     Liste d'actions finales"));
  finalList_ =
      MakeList(scene, 8, 208, 273, 73, tr("Liste d'actions exécutées avant qu'une autre scène ne soit appelée"));
  addFinalButton_ =
      MakeButton(scene, 232, 192, "+", tr("Ajoute une action exécutée avant un branchement sur 1 autre scène"));
  removeFinalButton_ =
      MakeButton(scene, 256, 192, "-", tr("Supprime une action exécutée lors de la sortie de cette scène"));
  sceneActionsHeader_ = MakeHeader(scene, 288, 192, 345, tr("  Actions sur conditions globales à la scène"));
  sceneActionList_ =
      MakeList(scene, 288, 208, 345, 73, tr("Liste des actions exécutées quel que soit la position du curseur souris"));
  addSceneActionButton_ = MakeButton(scene, 584, 192, "+", tr("Ajoute une action conditionnelle globale à la scène"));
  removeSceneActionButton_ =
      MakeButton(scene, 608, 192, "-",
                 tr("Enlève une Action conditionnelle exécutée quelque soit la position de la souris à l'écran"));
  // Like the first scene button, it has to come before the box that covers it: 312,24 is inside
  // surfaceBox_, which starts at 288,8 and is 345 by 185.
  firstSurfaceButton_ =
      MakeButton(scene, 312, 24, tr("Ajout surface"), tr("Ajoute une surface de contrôle à la scène active"), 89, 25);

  // Drawn over "Ajout surface", which is reachable only while the scene has no surface.
  surfaceBox_ = new QGroupBox(tr("Zone active"), scene);
  surfaceBox_->setGeometry(288, 8, 345, 185);
  // The box itself gets the plain colours, so its title is not navy and its children inherit the
  // standard ones.
  surfaceBox_->setPalette(PlainPalette());
  // Without a filled background, the button underneath would show through the box.
  surfaceBox_->setAutoFillBackground(true);
  QWidget* zone = surfaceBox_;
  surfaceNumberLabel_ = MakeLabel(zone, 88, 0, tr("N° X/N"));
  addSurfaceButton_ = MakeButton(zone, 88, 16, "+", tr("Ajoute une surface active"));
  removeSurfaceButton_ = MakeButton(zone, 112, 16, "-", tr("Supprime la surface active"));
  surfaceScroller_ = new QScrollBar(Qt::Horizontal, zone);
  surfaceScroller_->setGeometry(8, 32, 121, 17);
  // Surfaces are numbered from 1, and the value is read as that number when a surface is named or
  // removed; the range must not start at 0.
  surfaceScroller_->setRange(1, 1);
  // It takes the focus, so that Delete removes the surface, not what had the focus before.
  surfaceScroller_->setFocusPolicy(Qt::StrongFocus);
  HintRouter::SetHint(surfaceScroller_, tr("Choisit la surface à paramétrer"));
  x1Label_ = MakeLabel(zone, 144, 16, "X1", 24);
  x1Field_ = MakeEdit(zone, 168, 16);
  x2Label_ = MakeLabel(zone, 144, 40, "X2", 24);
  x2Field_ = MakeEdit(zone, 168, 40);
  // The Tab key follows the order of creation, X1, X2, Y1, Y2, although the Y labels stand to the
  // right of their fields.
  y1Field_ = MakeEdit(zone, 216, 16);
  y1Label_ = MakeLabel(zone, 264, 16, "Y1", 24);
  y2Field_ = MakeEdit(zone, 216, 40);
  y2Label_ = MakeLabel(zone, 264, 40, "Y2", 24);
  pickZoneButton_ = new QToolButton(zone);
  pickZoneButton_->setGeometry(304, 24, 25, 25);
  pickZoneButton_->setIcon(SurfaceGlyph());
  pickZoneButton_->setIconSize(QSize(17, 17));
  pickZoneButton_->setAutoRaise(false);
  HintRouter::SetHint(pickZoneButton_, tr("Saisie manuelle des limites de la zone active, ou place un bouton"));
  accessibleNameLabel_ = MakeLabel(zone, 8, 66, tr("Nom accessible"), 20);
  accessibleNameField_ = new QLineEdit(zone);
  // right() is the last pixel inside the label, so adding 5 leaves a gap of 4. The label must
  // already have its final width here.
  const int nameLeft = accessibleNameLabel_->geometry().right() + 5;  // after the caption, whatever its font
  // The right edge stays at 337 whatever the caption's width: a label 80 pixels wide ends at 87,
  // so the field starts at 92 and is 245 wide.
  accessibleNameField_->setGeometry(nameLeft, 66, 337 - nameLeft, 20);
  HintRouter::SetHint(accessibleNameField_,
                      tr("Nom de la zone dit aux visiteurs qui ne voient pas l'écran (lecteur d'écran, voix)"));
  surfaceActionsHeader_ = MakeHeader(zone, 0, 88, 345, tr("  Actions sur conditions locales à la surface"));
  // Placed 2 pixels in from the sides and the bottom, so that the list does not cover the frame of
  // the box: 2 + 341 is 343 of 345, and 104 + 79 is 183 of 185.
  surfaceActionList_ = MakeList(zone, 2, 104, 341, 79, tr("Liste des actions déclenchées sur une action utilisateur"));
  addSurfaceActionButton_ = MakeButton(zone, 296, 88, "+", tr("Ajoute une action conditionnelle utilisateur"));
  removeSurfaceActionButton_ =
      MakeButton(zone, 320, 88, "-", tr("Retire une action effectuée sur un évènement souris"));

  // Headers lie under the buttons drawn on them.
  for (QPushButton* onHeader :
       {addVariableButton_, removeVariableButton_, addArboActionButton_, removeArboActionButton_, addInitButton_,
        removeInitButton_, addFinalButton_, removeFinalButton_, addSceneActionButton_, removeSceneActionButton_,
        addSurfaceActionButton_, removeSurfaceActionButton_}) {
    // raise() acts among children of the same parent, so a button must share its parent with the
    // header it lies on. A new button on a header belongs in this list. The buttons on the title
    // of sceneBox_ need no raising, as the title is painted by their own parent.
    onHeader->raise();
  }
}

void MainWindow::NameControls() {
  // Gives each control its member's name without the final underscore, by which findChild and
  // style sheets can reach it. The pointers are read while the table is built, so this must run
  // once all of them exist, including those that neither BuildArboPage nor BuildMenu creates, such
  // as saveAsItem_, editMenu_ and autosaveTimer_. Widgets, actions and the timer share one table
  // because all are QObjects.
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

// Creates the three menus and their items with shortcuts and hints, but connects no item to what
// it does.
void MainWindow::BuildMenu() {
  fileMenu_ = menuBar()->addMenu(tr("&Fichier"));
  newItem_ = MakeItem(fileMenu_, tr("&Nouveau"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("Crée une arbo vierge"));
  openItem_ =
      MakeItem(fileMenu_, tr("&Ouvrir"), QKeySequence(Qt::CTRL | Qt::Key_O), tr("Charge une arbo depuis le disque"));
  // As for the two items above, the shortcut uses the letter marked by '&' in the French caption,
  // here E.
  saveItem_ = MakeItem(fileMenu_, tr("&Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_E),
                       tr("Sauve sur disque l'arbo courante"));
  exportWebItem_ = MakeItem(fileMenu_, tr("Exporter pour le &Web…"), QKeySequence(),
                            tr("Écrit une page Web qui joue l'arbo dans un navigateur"));
  fileMenu_->addSeparator();
  quitItem_ = MakeItem(fileMenu_, tr("&Quitter"), QKeySequence(), tr("Sort du moteur multimédia"));

  runMenu_ = menuBar()->addMenu(tr("&Exécution"));
  verifyItem_ = MakeItem(runMenu_, tr("&Vérifier"), QKeySequence(Qt::CTRL | Qt::Key_F9),
                         tr("Vérifie la fiabilité de l'arborescence"));
  // F9 alone launches and Ctrl+F9 verifies. Shortcuts have to stay distinct within the window:
  // when two actions share one, Qt reports it as ambiguous and triggers neither.
  launchItem_ = MakeItem(runMenu_, tr("&Lancer"), QKeySequence(Qt::Key_F9), tr("Exécute l'arborescence"));
  runMenu_->addSeparator();
  analyseItem_ = MakeItem(runMenu_, tr("&Analyse"), QKeySequence(Qt::CTRL | Qt::Key_F8),
                          tr("Liste ce que l'exécution ne fera pas, ou fera autrement qu'écrit"));
  sceneGraphItem_ = MakeItem(runMenu_, tr("&Graphe des scènes"), QKeySequence(Qt::CTRL | Qt::Key_F7),
                             tr("Dessine les scènes et leurs Goto et Call"));

  optionsMenu_ = menuBar()->addMenu(tr("&Options"));
  runSettingsItem_ = MakeItem(optionsMenu_, tr("&Paramètres d'arbo"), QKeySequence(Qt::CTRL | Qt::Key_F2),
                              tr("Définit le look d'exécution, ..."));
  prepareCdItem_ = MakeItem(optionsMenu_, tr("&Générer CD"), QKeySequence(),
                            tr("Génère la structure des fichiers pour une utilisation sur CD"));
  kioskItem_ = MakeItem(optionsMenu_, tr("Mode &kiosque…"), QKeySequence(),
                        tr("Règle l'arbo jouée seule toute la journée dans une exposition"));
  optionsMenu_->addSeparator();
  // A doubled '&' shows as a single one, so the item reads "Trucs&Astuces", with T as its access
  // key.
  tipsItem_ = MakeItem(optionsMenu_, tr("&Trucs&&Astuces"), QKeySequence(Qt::Key_F1), QString());
  aboutItem_ = MakeItem(optionsMenu_, tr("&A propos ..."), QKeySequence(), tr("Informations"));

  // Comes last because the menus must exist, and hints_ must have been created before this method
  // is called.
  for (QMenu* menu : {fileMenu_, runMenu_, optionsMenu_}) hints_->Watch(menu);
}

}  // namespace selvarune
