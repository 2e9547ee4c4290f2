#include "dialogs/action_dialog.h"

#include <QCheckBox>
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "dialogs/dialog_look.h"
#include "dialogs/glyphs.h"
#include "dialogs/number_field.h"
#include "dialogs/radio_group.h"
#include "dialogs/tab_row.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "player/cursor_table.h"

namespace selvarune {
namespace {

constexpr int kWidth = 483;
constexpr int kPageHeight = 162;

// Page captions in notebook order: the page index is the ActionKind code.
constexpr const char* kPageCaptions[] = {"Nop", "End",  "Goto", "Call", "Return",  "Curseur", "Variable", "BMP",
                                         "WAV", "MID",  "ANIM", "Exec", "Text",    "Routine", "CD",       "Print"};

constexpr const char* kAppearanceEffects[] = {
    "Brut,rapide",
    "De haut en bas, lent, synchro",
    "non attribué",
    "non attribué",
    "Vient de droite dans cadre",
    "Vient de gauche dans cadre",
    "Vient de haut dans cadre",
    "Vient de bas dans cadre",
    "Scroll de droite ds cadre",
    "Scroll de gauche ds cadre",
    "Scroll de haut ds cadre",
    "Scroll de bas ds cadre",
    "Scroll de extérieur droit",
    "Scroll de extérieur gauche",
    "Scroll de extérieur haut",
    "Scroll de extérieur bas",
};

constexpr const char* kDisappearanceEffects[] = {
    "Aucun",
    "Carre noir, brut",
    "Filtre grille matrice",
    "De haut en bas, lent",
    "Rect rétréci synchro",
    "Volet vénitien synchro",
    "Ombre de Gauche et D",
    "Ombre de Haut et bas",
    "Grille-blocs de G et D",
    "Grille blocs de B et H",
    "Pousse depuis droite",
    "Pousse depuis gauche",
    "Pousse depuis Haut",
    "Pousse depuis bas",
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* Text(QWidget* parent, const char* utf8, int left, int top, int width, int height,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(U(utf8), parent);
  label->setGeometry(left, top, width, height);
  label->setAlignment(alignment);
  label->setWordWrap(height > 18);
  return label;
}

// The centred explanatory label(s) at the top of a page.
QLabel* Explanation(QWidget* page, const char* utf8, int top = 4, int height = 16) {
  return Text(page, utf8, 0, top, kWidth, height, Qt::AlignHCenter | Qt::AlignVCenter);
}

QLineEdit* Edit(QWidget* parent, const char* initial, int left, int top, int width) {
  auto* edit = new QLineEdit(U(initial), parent);
  edit->setGeometry(left, top, width, 22);
  return edit;
}

// A number field with its "X=" style label before it.
QLineEdit* NumberEdit(QWidget* parent, const char* label, const char* initial, int left, int top, int labelWidth = 20,
                      int width = 50) {
  Text(parent, label, left, top, labelWidth, 22);
  auto* edit = Edit(parent, initial, left + labelWidth, top, width);
  MakeNumberField(edit);
  return edit;
}

QCheckBox* Check(QWidget* parent, const char* caption, int left, int top, int width = 110) {
  auto* box = new QCheckBox(U(caption), parent);
  box->setGeometry(left, top, width, 20);
  return box;
}

QToolButton* Glyph(QWidget* parent, const QIcon& glyph, const char* hint, int left, int top, int size = 24) {
  auto* button = new QToolButton(parent);
  button->setIcon(glyph);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(left, top, size, size);
  if (hint != nullptr) button->setToolTip(U(hint));
  return button;
}

QListWidget* List(QWidget* parent, int left, int top, int width, int height) {
  auto* list = new QListWidget(parent);
  list->setGeometry(left, top, width, height);
  return list;
}


}  // namespace

ActionDialog::ActionDialog(ActionDialogServices services, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), services_(services) {
  setWindowTitle(QStringLiteral("Choix d'une action"));
  setFixedSize(kWidth, 224);
  ApplyDialogLook(*this);

  Notebook1 = new QStackedWidget(this);
  Notebook1->setGeometry(0, 0, kWidth, kPageHeight);
  TabSet1 = new TabRow(this);
  TabSet1->setShape(QTabBar::RoundedSouth);
  TabSet1->setUsesScrollButtons(true);
  TabSet1->setExpanding(false);
  TabSet1->setDrawBase(false);
  TabSet1->setGeometry(0, kPageHeight, kWidth, 22);

  BuildEndToCall();
  BuildCurseurToBmp();
  BuildMediaPages();
  BuildExecAndText();
  BuildRoutine();
  BuildCdAndPrint();

  // After the pages, so that the Tab key reaches a page's fields before OK and Annuler.
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(0, 184, kWidth, 40);
  PanelCaption = Text(panel, "Sélectionez un onglet d'action.", 8, 4, 250, 32);
  BitBtn1 = MakeOkButton(panel);
  BitBtn1->setGeometry(296, 4, 88, 32);
  BitBtn2 = MakeCancelButton(panel);
  BitBtn2->setGeometry(388, 4, 88, 32);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  // The first use shows the Routine page.
  Notebook1->setCurrentIndex(static_cast<int>(ActionKind::Routine));
  TabSet1->setCurrentIndex(static_cast<int>(ActionKind::Routine));
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) { Notebook1->setCurrentIndex(index); });
  building_ = false;
}

ActionDialog::~ActionDialog() = default;

QWidget* ActionDialog::NewPage(const char* caption) {
  auto* page = new QWidget(Notebook1);
  Notebook1->addWidget(page);
  TabSet1->addTab(U(caption));
  return page;
}

void ActionDialog::BuildEndToCall() {
  Explanation(NewPage(kPageCaptions[0]), "Ne fait aucune action. Intéressant si présent dans un random", 60);

  QWidget* end = NewPage(kPageCaptions[1]);
  Explanation(end, "Choisir cette action permet de mettre fin à l'exécution de l'application.");
  Edit7 = NumberEdit(end, "Code de retour :", "0", 150, 60, 100, 60);

  QWidget* go = NewPage(kPageCaptions[2]);
  Explanation(go, "Cette action permet d'enchaîner sur une nouvelle scène.");
  Text(go, "Sélection de la scène enchaînée:", 20, 26, 220, 16);
  ListBox1 = List(go, 20, 44, 200, 112);
  CheckBox6 = Check(go, "Reset Timer", 250, 60);

  QWidget* call = NewPage(kPageCaptions[3]);
  Explanation(call, "Cette action enchaîne sur une nouvelle scène en mémorisant la scène d'appel. Utilisable avec Return.",
              2, 30);
  Text(call, "Sélection de la scène enchaînée:", 8, 34, 220, 16);
  ListBox2 = List(call, 8, 52, 180, 104);
  CheckBox7 = Check(call, "Reset Timer", 200, 52);
  Text(call, "Sauvegarde du fond :", 200, 78, 160, 16);
  Edit17 = NumberEdit(call, "X1=", "0", 200, 96, 24);
  Edit18 = NumberEdit(call, "Y1=", "0", 280, 96, 24);
  Edit19 = NumberEdit(call, "X2=", "0", 200, 124, 24);
  Edit20 = NumberEdit(call, "Y2=", "0", 280, 124, 24);
  SpeedButton6 = Glyph(call, ZoneGlyph(), "Cliquez ici pour définir les dimensions du fond", 370, 104, 36);
  connect(SpeedButton6, &QToolButton::clicked, this,
          [this] { Guarded([this] { PickArea(Edit17, Edit18, Edit19, Edit20, false); }); });

  Explanation(NewPage(kPageCaptions[4]), "Dépile la scène qui a fait appel au dernier Call. Restaure également le fond",
              60);
}

void ActionDialog::BuildCurseurToBmp() {
  cursorPage_ = NewPage(kPageCaptions[5]);
  Explanation(cursorPage_, "Modifie l'allure du curseur souris.");
  Text(cursorPage_, "Sélection du curseur:", 20, 26, 200, 16);
  ListBox3 = List(cursorPage_, 20, 44, 200, 112);
  // Sorted as the author reads them: letter case and accents aside, "_Standard" first.
  QStringList names;
  for (int number = 0; number < CursorTable::kCount; ++number) names.push_back(QStringFrom1252(CursorTable::Name(number)));
  QCollator collator{QLocale(QLocale::French, QLocale::France)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(names.begin(), names.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  ListBox3->addItems(names);
  ListBox3->setCurrentRow(0);
  cursorPage_->setMouseTracking(true);
  cursorPage_->installEventFilter(this);
  ListBox3->setMouseTracking(true);
  ListBox3->viewport()->setMouseTracking(true);
  ListBox3->viewport()->installEventFilter(this);

  QWidget* variable = NewPage(kPageCaptions[6]);
  Explanation(variable, "Assignation d'une nouvelle valeur à une variable");
  Text(variable, "Entrez la commande :", 20, 44, 200, 16);
  Edit14 = Edit(variable, "", 20, 62, 440);
  Text(variable, "Ex: x=3 ou  toto$=bonjour ou k=x*y+16/2-3", 20, 92, 440, 16);

  QWidget* bmp = NewPage(kPageCaptions[7]);
  Explanation(bmp, "Chargement d'un fichier bitmap", 2);
  Text(bmp, "Fichier:", 4, 20, 44, 22);
  Edit10 = Edit(bmp, "", 48, 20, 272);
  SpeedButton1 = Glyph(bmp, OpenGlyph(), nullptr, 322, 19);
  connect(SpeedButton1, &QToolButton::clicked, this,
          [this] { Guarded([this] { Browse("Image Windows|*.BMP", Edit10); }); });
  Edit8 = NumberEdit(bmp, "X=", "0", 352, 20, 18, 46);
  Edit9 = NumberEdit(bmp, "Y=", "0", 418, 20, 18, 46);
  Text(bmp, "Effet d'apparition", 4, 44, 190, 16);
  ListBox4 = List(bmp, 4, 60, 190, 98);
  for (const char* name : kAppearanceEffects) ListBox4->addItem(U(name));
  ListBox4->setCurrentRow(0);
  Text(bmp, "Effet de disparition", 200, 44, 160, 16);
  ListBox5 = List(bmp, 200, 60, 160, 98);
  for (const char* name : kDisappearanceEffects) ListBox5->addItem(U(name));
  ListBox5->setCurrentRow(0);
  CheckBox12 = Check(bmp, "Rafraîchir", 370, 60);
  CheckBox12->setToolTip(U("Affiche l'image avant de rendre la main"));
  CheckBox12->setChecked(true);
  CheckBox11 = Check(bmp, "Ignore palette", 370, 82);
  CheckBox11->setToolTip(U("Charge l'image sans sa palette"));
  SpeedButton7 = Glyph(bmp, PlaceGlyph(), nullptr, 370, 110, 36);
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { Guarded([this] { PlacePicture(); }); });
}

void ActionDialog::BuildMediaPages() {
  struct MediaPage {
    const char* caption;
    const char* explanation;
    const char* fileLabel;
    const char* note;
    const char* filter;
    QLineEdit** file;
    QToolButton** browse;
    QCheckBox** blocking;
    QCheckBox** looping;
  };
  const MediaPage pages[] = {
      {kPageCaptions[8], "Lecture d'un échantillon sonore", "Fichier (rien pour stopper):",
       "N.B: bloquant et bouclant ne bloque que sur le premier passage", "Echantillon|*.WAV", &Edit3, &SpeedButton2,
       &CheckBox1, &CheckBox9},
      {kPageCaptions[9], "Lecture d'une musique MIDI", "Fichier : (rien pour stopper)",
       "N.B: Bloquant et bouclant ne bloque que sur le premier passage", "Séquence MIDI|*.MID", &Edit4, &SpeedButton3,
       &CheckBox2, &CheckBox8},
      {kPageCaptions[10], "Chargement d'un fichier avi", "Fichier (rien pour stopper):", nullptr,
       "Toutes Video|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV", &Edit15, &SpeedButton4, &CheckBox3,
       &CheckBox10},
  };
  for (const MediaPage& media : pages) {
    QWidget* page = NewPage(media.caption);
    Explanation(page, media.explanation);
    Text(page, media.fileLabel, 20, 32, 300, 16);
    *media.file = Edit(page, "", 20, 50, 400);
    *media.browse = Glyph(page, OpenGlyph(), nullptr, 424, 49);
    QLineEdit* target = *media.file;
    const std::string filter = Utf8ToWindows1252(media.filter);
    connect(*media.browse, &QToolButton::clicked, this,
            [this, target, filter] { Guarded([this, target, filter] { Browse(filter.c_str(), target); }); });
    const bool video = media.note == nullptr;
    if (video) {
      Edit11 = NumberEdit(page, "X=", "0", 20, 84);
      Edit12 = NumberEdit(page, "Y=", "0", 100, 84);
    }
    *media.blocking = Check(page, "Bloquant", video ? 200 : 20, 84);
    *media.looping = Check(page, "Bouclant", video ? 310 : 130, 84);
    if (!video) Explanation(page, media.note, 138);
  }
}

void ActionDialog::BuildExecAndText() {
  QWidget* exec = NewPage(kPageCaptions[11]);
  Explanation(exec, "Exécution d'une commande (programme) externe Dos ou Windows.", 2, 14);
  Explanation(exec, "Pour une session DOS, taper juste COMMAND", 16, 14);
  Explanation(exec, "Pour une application Dos/Windows, rentrer l'accès au .EXE", 30, 14);
  Text(exec, "ligne de commande:", 8, 47, 120, 22);
  Edit1 = Edit(exec, "write.exe", 128, 47, 316);
  SpeedButton11 = Glyph(exec, OpenGlyph(), nullptr, 448, 46);
  connect(SpeedButton11, &QToolButton::clicked, this, [this] {
    Guarded([this] { Browse("Fichiers ex\xE9" "cutables|*.EXE;*.COM;*.BAT|Tout fichier|*.*", Edit1); });
  });
  RadioGroup3 = new RadioGroup(U("Mode d'affichage"),
                               {U("Normal"), U("Minimisé"), U("Maximisé"), U("Inactif devant"), U("Inactif arrière")},
                               3, exec);
  RadioGroup3->setGeometry(8, 72, 467, 56);
  RadioGroup3->SetItemIndex(0);
  Explanation(exec, "Attention ! Pour une utilisation sur CD, pensez à recopier l'exécutable dans un chemin identique",
              130, 30);

  QWidget* text = NewPage(kPageCaptions[12]);
  Explanation(text, "Placement d'un texte à l'écran");
  Edit5 = NumberEdit(text, "X=", "40", 20, 36);
  Edit6 = NumberEdit(text, "Y=", "50", 100, 36);
  SpeedButton5 = Glyph(text, FontGlyph(), nullptr, 190, 31, 32);
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { Guarded([this] { ChooseFont(); }); });
  SpeedButton8 = Glyph(text, PlaceGlyph(), nullptr, 228, 31, 32);
  connect(SpeedButton8, &QToolButton::clicked, this, [this] { Guarded([this] { PlaceText(); }); });
  Text(text, "Contenu du message :", 20, 72, 200, 16);
  Edit16 = Edit(text, "Selvarune", 20, 90, 440);
}

void ActionDialog::BuildRoutine() {
  QWidget* page = NewPage(kPageCaptions[13]);
  Explanation(page, "Exécution d'une routine interne.", 2);
  Text(page, "Commande:", 4, 20, 64, 22);
  Edit2 = Edit(page, "Flush", 70, 20, 250);
  RadioGroup1 = new RadioGroup(U("Choix de la routine"),
                               {U("Rafraîchir l'écran"), U("Afficher barre multimédia"), U("Cacher Barre multimédia"),
                                U("Afficher texte fenêtré"), U("Cacher texte fenêtré"), U("AutoInstall")},
                               1, page);
  RadioGroup1->setGeometry(4, 44, 180, 114);
  RadioGroup1->SetItemIndex(0);
  RadioGroup2 =
      new RadioGroup(U("Type"), {U("Sons Wav"), U("Zik Midi"), U("Animation"), U("CD Audio")}, 1, page);
  RadioGroup2->setGeometry(190, 44, 130, 90);
  RadioGroup2->SetItemIndex(0);
  GroupBox1 = new QGroupBox(U("Coordonnées"), page);
  GroupBox1->setGeometry(326, 16, 152, 118);
  Edit21 = NumberEdit(GroupBox1, "X=", "0", 6, 18, 20, 44);
  Edit22 = NumberEdit(GroupBox1, "Y=", "0", 78, 18, 20, 44);
  Edit23 = NumberEdit(GroupBox1, "L=", "250", 6, 46, 20, 44);
  Edit24 = NumberEdit(GroupBox1, "H=", "30", 78, 46, 20, 44);
  SpeedButton9 = Glyph(GroupBox1, ZoneGlyph(), "Saisie interactive des coordonnées", 58, 76, 34);
  SpeedButton10 = new QPushButton(U("Nom de fichier"), page);
  SpeedButton10->setGeometry(190, 44, 130, 26);
  Label54 = Text(page, "c:\\config.sys", 190, 74, 134, 16);
  GroupLabel = Text(page, "Nom du groupe :", 190, 44, 130, 16);
  Edit25 = Edit(page, "Selvarune", 190, 62, 130);
  for (QWidget* control : std::initializer_list<QWidget*>{RadioGroup2, GroupBox1, SpeedButton10, Label54, GroupLabel,
                                                          Edit25}) {
    control->hide();
  }

  RadioGroup1->onClick = [this](int item) { RoutineChoice(item); };
  RadioGroup2->onClick = [this](int) { RoutineTypeChange(); };
  for (QLineEdit* coordinate : {Edit21, Edit22, Edit23, Edit24}) {
    connect(coordinate, &QLineEdit::textChanged, this, [this] { RoutineCoordinatesChange(); });
  }
  connect(Edit25, &QLineEdit::textChanged, this, [this] {
    if (!building_) Edit2->setText(QStringLiteral("AutoInstall(") + Edit25->text() + QStringLiteral(")"));
  });
  connect(SpeedButton10, &QPushButton::clicked, this, [this] { Guarded([this] { RoutineFileName(); }); });
  connect(SpeedButton9, &QToolButton::clicked, this,
          [this] { Guarded([this] { PickArea(Edit21, Edit22, Edit23, Edit24, true); }); });
}

void ActionDialog::BuildCdAndPrint() {
  QWidget* cd = NewPage(kPageCaptions[14]);
  Explanation(cd, "Joue une piste CD-Audio");
  Edit13 = NumberEdit(cd, "N° de la piste (0 pour arrêter) :", "1", 100, 56, 180, 50);
  CheckBox14 = Check(cd, "Bouclant", 100, 90);

  QWidget* print = NewPage(kPageCaptions[15]);
  Explanation(print, "Imprime la page graphique actuelle");
  RadioButton1 = new QRadioButton(U("Portrait"), print);
  RadioButton1->setGeometry(100, 50, 110, 20);
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(U("Paysage"), print);
  RadioButton2->setGeometry(100, 74, 110, 20);
  CheckBox13 = Check(print, "Pleine Page", 250, 62);
}

void ActionDialog::ShowPage(int index) {
  TabSet1->setCurrentIndex(index);
  Notebook1->setCurrentIndex(index);
}

int ActionDialog::PageIndex() const { return Notebook1->currentIndex(); }

}  // namespace selvarune
