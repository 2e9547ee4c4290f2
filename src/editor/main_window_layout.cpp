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
#include <QToolButton>

#include "editor/editor_text.h"
#include "editor/hint_router.h"
#include "dialogs/glyphs.h"
#include "editor/main_window.h"
#include "editor/window_look.h"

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
  if (hint != nullptr) HintRouter::SetHint(list, Q(hint));
  return list;
}

QLabel* MakeHeader(QWidget* parent, int x, int y, int w, const char* caption) {
  auto* label = new QLabel(Q(caption), parent);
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
  auto* label = new QLabel(Q(caption), parent);
  label->move(x, y);
  label->adjustSize();
  label->resize(label->width(), height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setPalette(PlainPalette());
  return label;
}

QPushButton* MakeButton(QWidget* parent, int x, int y, const char* caption, const char* hint, int w = 17,
                        int h = 17) {
  auto* button = new QPushButton(Q(caption), parent);
  button->setGeometry(x, y, w, h);
  button->setFocusPolicy(Qt::TabFocus);
  if (hint != nullptr) HintRouter::SetHint(button, Q(hint));
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, int x, int y) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, 41, 24);
  return edit;
}

QAction* MakeItem(QMenu* menu, const char* caption, const QKeySequence& shortcut, const char* hint) {
  QAction* item = menu->addAction(Q(caption));
  if (!shortcut.isEmpty()) item->setShortcut(shortcut);
  if (hint != nullptr) HintRouter::SetHint(item, Q(hint));
  return item;
}

}  // namespace

void MainWindow::BuildArboPage(QWidget* page) {
  Label3 = MakeLabel(page, 8, 32, "Scène de départ:");
  ComboBox1 = new QComboBox(page);
  ComboBox1->setGeometry(0, 48, 137, 24);
  ComboBox1->setMaxVisibleItems(20);
  HintRouter::SetHint(ComboBox1, Q("Définit la première scène appelée au lancement de l'application"));
  Button2 = MakeButton(page, 24, 120, "Ajout scène", "Ajoute une scène à l'arborescence", 89, 25);

  Label1 = MakeHeader(page, 144, 0, 137, "  Variables");
  ListBox1 = MakeList(page, 144, 16, 137, 65, "Liste des variables utilisées");
  Button11 = MakeButton(page, 232, 0, "+", "Définit une nouvelle variable");
  Button12 = MakeButton(page, 256, 0, "-", "Supprime la variable sélectionnée dans la liste");

  Label15 = MakeHeader(page, 288, 0, 345, "        Conditions/Actions globales à l'arbo");
  ListBox7 = MakeList(page, 288, 16, 345, 73, "Liste des actions effectuées quelle que soit la scène active");
  Button17 = MakeButton(page, 584, 0, "+", "Ajoute une action conditionnelle globale à l'arborescence");
  Button18 = MakeButton(page, 608, 0, "-", "Retire une action conditionnelle globale à l'application");

  GroupBox1 = new QGroupBox(Q("Scène"), page);
  GroupBox1->setGeometry(0, 82, 635, 285);
  {
    QPalette palette = GroupBox1->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    GroupBox1->setPalette(palette);
  }
  // Drawn over "Ajout scène", which is reachable only while the arbo has no scene.
  GroupBox1->setAutoFillBackground(true);
  QWidget* scene = GroupBox1;
  ListBox2 = MakeList(scene, 8, 16, 121, 81, "Sélectionne une scène à paramétrer");
  Button1 = MakeButton(scene, 80, 0, "+", "Ajoute une scène à l'arborescence");
  Button3 = MakeButton(scene, 104, 0, "-", "Supprime la scène active");
  Label14 = MakeLabel(scene, 136, 0, "Appelantes");
  ListBox8 = MakeList(scene, 128, 16, 81, 81, "Liste des scènes accédant à celle-ci", true);
  Label16 = MakeLabel(scene, 216, 0, "Appelées");
  ListBox9 = MakeList(scene, 208, 16, 73, 81, "Liste des scènes appelées par celle-ci", true);
  Label9 = MakeHeader(scene, 8, 104, 273, "   Liste d'actions d'initialisation");
  ListBox4 = MakeList(scene, 8, 120, 273, 73, nullptr);
  {
    const QString hint = Q("flèches du clavier déplacent 1 action;double clic pour modifier|"
                           "Actions exécutées dès le branchement sur cette scène");
    HintRouter::SetHint(ListBox4, hint);
    ListBox4->setToolTip(HintRouter::ShortPart(hint));
  }
  Button7 = MakeButton(scene, 232, 104, "+", "Ajoute une action exécutée dès le branchement sur cette scène");
  Button8 = MakeButton(scene, 256, 104, "-", "Supprime une action exécutée dès l'appel de cette scène");
  Label10 = MakeHeader(scene, 8, 192, 273, "     Liste d'actions finales");
  ListBox5 = MakeList(scene, 8, 208, 273, 73, "Liste d'actions exécutées avant qu'une autre scène ne soit appelée");
  Button13 = MakeButton(scene, 232, 192, "+", "Ajoute une action exécutée avant un branchement sur 1 autre scène");
  Button14 = MakeButton(scene, 256, 192, "-", "Supprime une action exécutée lors de la sortie de cette scène");
  Label8 = MakeHeader(scene, 288, 192, 345, "  Actions sur conditions globales à la scène");
  ListBox3 = MakeList(scene, 288, 208, 345, 73,
                      "Liste des actions exécutées quel que soit la position du curseur souris");
  Button15 = MakeButton(scene, 584, 192, "+", "Ajoute une action conditionnelle globale à la scène");
  Button16 = MakeButton(scene, 608, 192, "-",
                        "Enlève une Action conditionnelle exécutée quelque soit la position de la souris à l'écran");
  Button4 = MakeButton(scene, 312, 24, "Ajout surface", "Ajoute une surface de contrôle à la scène active", 89, 25);

  // Drawn over "Ajout surface", which is reachable only while the scene has no surface.
  GroupBox2 = new QGroupBox(Q("Zone active"), scene);
  GroupBox2->setGeometry(288, 8, 345, 185);
  GroupBox2->setPalette(PlainPalette());
  GroupBox2->setAutoFillBackground(true);
  QWidget* zone = GroupBox2;
  Label13 = MakeLabel(zone, 88, 0, "N° X/N");
  Button6 = MakeButton(zone, 88, 16, "+", "Ajoute une surface active");
  Button5 = MakeButton(zone, 112, 16, "-", "Supprime la surface active");
  ScrollBar1 = new QScrollBar(Qt::Horizontal, zone);
  ScrollBar1->setGeometry(8, 32, 121, 17);
  ScrollBar1->setRange(1, 1);
  HintRouter::SetHint(ScrollBar1, Q("Choisit la surface à paramétrer"));
  Label4 = MakeLabel(zone, 144, 16, "X1", 24);
  Edit3 = MakeEdit(zone, 168, 16);
  Label5 = MakeLabel(zone, 144, 40, "X2", 24);
  Edit4 = MakeEdit(zone, 168, 40);
  Edit5 = MakeEdit(zone, 216, 16);
  Label6 = MakeLabel(zone, 264, 16, "Y1", 24);
  Edit6 = MakeEdit(zone, 216, 40);
  Label7 = MakeLabel(zone, 264, 40, "Y2", 24);
  SpeedButton7 = new QToolButton(zone);
  SpeedButton7->setGeometry(304, 24, 25, 25);
  SpeedButton7->setIcon(SurfaceGlyph());
  SpeedButton7->setIconSize(QSize(17, 17));
  SpeedButton7->setAutoRaise(false);
  HintRouter::SetHint(SpeedButton7, Q("Saisie manuelle des limites de la zone active, ou place un bouton"));
  Label12 = MakeHeader(zone, 0, 64, 345, "  Actions sur conditions locales à la surface");
  ListBox6 = MakeList(zone, 2, 80, 341, 103, "Liste des actions déclenchées sur une action utilisateur");
  Button9 = MakeButton(zone, 296, 64, "+", "Ajoute une action conditionnelle utilisateur");
  Button10 = MakeButton(zone, 320, 64, "-", "Retire une action effectuée sur un évènement souris");

  // Headers lie under the buttons drawn on them.
  for (QPushButton* onHeader : {Button11, Button12, Button17, Button18, Button7, Button8, Button13, Button14,
                                Button15, Button16, Button9, Button10}) {
    onHeader->raise();
  }
}

void MainWindow::BuildMenu() {
  Fichier1 = menuBar()->addMenu(Q("&Fichier"));
  Nouveau1 = MakeItem(Fichier1, "&Nouveau", QKeySequence(Qt::CTRL | Qt::Key_N), "Crée une arbo vierge");
  Charger1 = MakeItem(Fichier1, "&Ouvrir", QKeySequence(Qt::CTRL | Qt::Key_O), "Charge une arbo depuis le disque");
  Sauver1 = MakeItem(Fichier1, "&Enregistrer", QKeySequence(Qt::CTRL | Qt::Key_E), "Sauve sur disque l'arbo courante");
  Fichier1->addSeparator();
  Quitter1 = MakeItem(Fichier1, "&Quitter", QKeySequence(), "Sort du moteur multimédia");

  Excution1 = menuBar()->addMenu(Q("&Exécution"));
  Vrifier1 = MakeItem(Excution1, "&Vérifier", QKeySequence(Qt::CTRL | Qt::Key_F9),
                      "Vérifie la fiabilité de l'arborescence");
  Lancer1 = MakeItem(Excution1, "&Lancer", QKeySequence(Qt::Key_F9), "Exécute l'arborescence");

  Options1 = menuBar()->addMenu(Q("&Options"));
  Paramtresdarbo1 = MakeItem(Options1, "&Paramètres d'arbo", QKeySequence(Qt::CTRL | Qt::Key_F2),
                             "Définit le look d'exécution, ...");
  GnrerCD1 = MakeItem(Options1, "&Générer CD", QKeySequence(),
                      "Génère la structure des fichiers pour une utilisation sur CD");
  Options1->addSeparator();
  TrucsAstuces1 = MakeItem(Options1, "&Trucs&&Astuces", QKeySequence(Qt::Key_F1), nullptr);
  Apropos1 = MakeItem(Options1, "&A propos ...", QKeySequence(), "Informations");

  for (QMenu* menu : {Fichier1, Excution1, Options1}) hints_->Watch(menu);
}

}  // namespace selvarune
