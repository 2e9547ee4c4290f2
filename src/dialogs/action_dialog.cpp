#include "dialogs/action_dialog.h"

#include <QCheckBox>
#include <QCollator>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "dialogs/dialog_look.h"
#include "dialogs/glyphs.h"
#include "dialogs/number_field.h"
#include "dialogs/radio_group.h"
#include "dialogs/tab_row.h"
#include "model/cursor_table.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/qt/qt_windows1252_entry.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr int kWidth = 483;
constexpr int kPageHeight = 162;

// Page captions in notebook order: the page index is the ActionKind code.
constexpr const char* kPageCaptions[] = {"Nop", "End", "Goto", "Call", "Return", "Curseur", "Variable", "BMP",
                                         "WAV", "MID", "ANIM", "Exec", "Text",   "Routine", "CD",       "Print"};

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

QLabel* Text(QWidget* parent, const char* utf8, int left, int top, int width, int height,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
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
  auto* edit = new QLineEdit(QString::fromUtf8(initial), parent);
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
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setGeometry(left, top, width, 20);
  return box;
}

QToolButton* Glyph(QWidget* parent, const QIcon& glyph, const char* hint, int left, int top, int size = 24) {
  auto* button = new QToolButton(parent);
  button->setIcon(glyph);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(left, top, size, size);
  if (hint != nullptr) button->setToolTip(QString::fromUtf8(hint));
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

  pages_ = new QStackedWidget(this);
  pages_->setGeometry(0, 0, kWidth, kPageHeight);
  pageTabs_ = new TabRow(this);
  pageTabs_->setShape(QTabBar::RoundedSouth);
  pageTabs_->setUsesScrollButtons(true);
  pageTabs_->setExpanding(false);
  pageTabs_->setDrawBase(false);
  pageTabs_->setGeometry(0, kPageHeight, kWidth, 22);
  // Narrow tabs: all sixteen fit the row, none behind the scroll buttons.
  pageTabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 1px 1px; margin: 0px; font-size: 10px; }"));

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
  promptLabel_ = Text(panel, "Sélectionez un onglet d'action.", 8, 4, 250, 32);
  okButton_ = MakeOkButton(panel);
  okButton_->setGeometry(296, 4, 88, 32);
  cancelButton_ = MakeCancelButton(panel);
  cancelButton_->setGeometry(388, 4, 88, 32);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  // The first use shows the Routine page.
  pages_->setCurrentIndex(static_cast<int>(ActionKind::Routine));
  pageTabs_->setCurrentIndex(static_cast<int>(ActionKind::Routine));
  connect(pageTabs_, &QTabBar::currentChanged, this, [this](int index) { pages_->setCurrentIndex(index); });
  RefuseCharactersOutside1252In(*this, services_.messageBoxes);
  building_ = false;
}

ActionDialog::~ActionDialog() = default;

QWidget* ActionDialog::NewPage(const char* caption) {
  auto* page = new QWidget(pages_);
  pages_->addWidget(page);
  pageTabs_->addTab(QString::fromUtf8(caption));
  return page;
}

void ActionDialog::BuildEndToCall() {
  Explanation(NewPage(kPageCaptions[0]), "Ne fait aucune action. Intéressant si présent dans un random", 60);

  QWidget* end = NewPage(kPageCaptions[1]);
  Explanation(end, "Choisir cette action permet de mettre fin à l'exécution de l'application.");
  exitCodeField_ = NumberEdit(end, "Code de retour :", "0", 150, 60, 100, 60);

  QWidget* go = NewPage(kPageCaptions[2]);
  Explanation(go, "Cette action permet d'enchaîner sur une nouvelle scène.");
  Text(go, "Sélection de la scène enchaînée:", 20, 26, 220, 16);
  gotoSceneList_ = List(go, 20, 44, 200, 112);
  gotoResetTimerBox_ = Check(go, "Reset Timer", 250, 60);

  QWidget* call = NewPage(kPageCaptions[3]);
  Explanation(call,
              "Cette action enchaîne sur une nouvelle scène en mémorisant la scène d'appel. Utilisable avec Return.", 2,
              30);
  Text(call, "Sélection de la scène enchaînée:", 8, 34, 220, 16);
  callSceneList_ = List(call, 8, 52, 180, 104);
  callResetTimerBox_ = Check(call, "Reset Timer", 200, 52);
  Text(call, "Sauvegarde du fond :", 200, 78, 160, 16);
  callX1Field_ = NumberEdit(call, "X1=", "0", 200, 96, 24);
  callY1Field_ = NumberEdit(call, "Y1=", "0", 280, 96, 24);
  callX2Field_ = NumberEdit(call, "X2=", "0", 200, 124, 24);
  callY2Field_ = NumberEdit(call, "Y2=", "0", 280, 124, 24);
  pickBackgroundButton_ = Glyph(call, ZoneGlyph(), "Cliquez ici pour définir les dimensions du fond", 370, 104, 36);
  connect(pickBackgroundButton_, &QToolButton::clicked, this,
          [this] { Guarded([this] { PickArea(callX1Field_, callY1Field_, callX2Field_, callY2Field_, false); }); });

  Explanation(NewPage(kPageCaptions[4]), "Dépile la scène qui a fait appel au dernier Call. Restaure également le fond",
              60);
}

void ActionDialog::BuildCurseurToBmp() {
  cursorPage_ = NewPage(kPageCaptions[5]);
  Explanation(cursorPage_, "Modifie l'allure du curseur souris.");
  Text(cursorPage_, "Sélection du curseur:", 20, 26, 200, 16);
  cursorList_ = List(cursorPage_, 20, 44, 200, 112);
  // Sorted as the author reads them: letter case and accents aside, "_Standard" first.
  QStringList names;
  for (int number = 0; number < CursorTable::kCount; ++number)
    names.push_back(QStringFrom1252(CursorTable::Name(number)));
  QCollator collator{QLocale(QLocale::French, QLocale::France)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(names.begin(), names.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  cursorList_->addItems(names);
  cursorList_->setCurrentRow(0);
  cursorPage_->setMouseTracking(true);
  cursorPage_->installEventFilter(this);
  cursorList_->setMouseTracking(true);
  cursorList_->viewport()->setMouseTracking(true);
  cursorList_->viewport()->installEventFilter(this);

  QWidget* variable = NewPage(kPageCaptions[6]);
  Explanation(variable, "Assignation d'une nouvelle valeur à une variable");
  Text(variable, "Entrez la commande :", 20, 44, 200, 16);
  assignmentField_ = Edit(variable, "", 20, 62, 440);
  Text(variable, "Ex: x=3 ou  toto$=bonjour ou k=x*y+16/2-3", 20, 92, 440, 16);

  QWidget* bmp = NewPage(kPageCaptions[7]);
  Explanation(bmp, "Chargement d'un fichier bitmap", 2);
  Text(bmp, "Fichier:", 4, 20, 44, 22);
  bmpFileField_ = Edit(bmp, "", 48, 20, 272);
  browseBmpButton_ = Glyph(bmp, OpenGlyph(), "Choisit le fichier de l'image", 322, 19);
  connect(browseBmpButton_, &QToolButton::clicked, this,
          [this] { Guarded([this] { Browse("Image Windows|*.BMP", bmpFileField_); }); });
  bmpXField_ = NumberEdit(bmp, "X=", "0", 352, 20, 18, 46);
  bmpYField_ = NumberEdit(bmp, "Y=", "0", 418, 20, 18, 46);
  Text(bmp, "Effet d'apparition", 4, 44, 190, 16);
  appearanceList_ = List(bmp, 4, 60, 190, 98);
  for (const char* name : kAppearanceEffects) appearanceList_->addItem(QString::fromUtf8(name));
  appearanceList_->setCurrentRow(0);
  Text(bmp, "Effet de disparition", 200, 44, 160, 16);
  disappearanceList_ = List(bmp, 200, 60, 160, 98);
  for (const char* name : kDisappearanceEffects) disappearanceList_->addItem(QString::fromUtf8(name));
  disappearanceList_->setCurrentRow(0);
  refreshBox_ = Check(bmp, "Rafraîchir", 370, 60);
  refreshBox_->setToolTip(QString::fromUtf8("Affiche l'image avant de rendre la main"));
  refreshBox_->setChecked(true);
  ignorePaletteBox_ = Check(bmp, "Ignore palette", 370, 82);
  ignorePaletteBox_->setToolTip(QString::fromUtf8("Charge l'image sans sa palette"));
  placePictureButton_ = Glyph(bmp, PlaceGlyph(), "Place l'image sur le fond de la scène", 370, 110, 36);
  connect(placePictureButton_, &QToolButton::clicked, this, [this] { Guarded([this] { PlacePicture(); }); });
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
      {kPageCaptions[8], "Lecture d'un échantillon sonore",
       "Fichier (rien pour stopper):", "N.B: bloquant et bouclant ne bloque que sur le premier passage",
       "Echantillon|*.WAV", &wavFileField_, &browseWavButton_, &wavBlockingBox_, &wavLoopingBox_},
      {kPageCaptions[9], "Lecture d'une musique MIDI", "Fichier : (rien pour stopper)",
       "N.B: Bloquant et bouclant ne bloque que sur le premier passage", "Séquence MIDI|*.MID", &midFileField_,
       &browseMidButton_, &midBlockingBox_, &midLoopingBox_},
      {kPageCaptions[10], "Chargement d'un fichier avi", "Fichier (rien pour stopper):", nullptr,
       "Toutes Video|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV", &animFileField_, &browseAnimButton_,
       &animBlockingBox_, &animLoopingBox_},
  };
  for (const MediaPage& media : pages) {
    QWidget* page = NewPage(media.caption);
    Explanation(page, media.explanation);
    Text(page, media.fileLabel, 20, 32, 300, 16);
    *media.file = Edit(page, "", 20, 50, 400);
    *media.browse = Glyph(page, OpenGlyph(), "Choisit le fichier", 424, 49);
    QLineEdit* target = *media.file;
    const std::string filter = Utf8ToWindows1252(media.filter);
    connect(*media.browse, &QToolButton::clicked, this,
            [this, target, filter] { Guarded([this, target, filter] { Browse(filter.c_str(), target); }); });
    const bool video = media.note == nullptr;
    if (video) {
      animXField_ = NumberEdit(page, "X=", "0", 20, 84);
      animYField_ = NumberEdit(page, "Y=", "0", 100, 84);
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
  commandLineField_ = Edit(exec, "write.exe", 128, 47, 316);
  browseProgramButton_ = Glyph(exec, OpenGlyph(), "Choisit le programme", 448, 46);
  connect(browseProgramButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] { Browse("Fichiers exécutables|*.EXE;*.COM;*.BAT|Tout fichier|*.*"_cp1252, commandLineField_); });
  });
  showModeGroup_ =
      new RadioGroup(QString::fromUtf8("Mode d'affichage"),
                     {QString::fromUtf8("Normal"), QString::fromUtf8("Minimisé"), QString::fromUtf8("Maximisé"),
                      QString::fromUtf8("Inactif devant"), QString::fromUtf8("Inactif arrière")},
                     3, exec);
  showModeGroup_->setGeometry(8, 72, 467, 56);
  showModeGroup_->SetItemIndex(0);
  Explanation(exec, "Attention ! Pour une utilisation sur CD, pensez à recopier l'exécutable dans un chemin identique",
              130, 30);

  QWidget* text = NewPage(kPageCaptions[12]);
  Explanation(text, "Placement d'un texte à l'écran");
  textXField_ = NumberEdit(text, "X=", "40", 20, 36);
  textYField_ = NumberEdit(text, "Y=", "50", 100, 36);
  chooseFontButton_ = Glyph(text, FontGlyph(), "Choisit la police du texte", 190, 31, 32);
  connect(chooseFontButton_, &QToolButton::clicked, this, [this] { Guarded([this] { ChooseFont(); }); });
  placeTextButton_ = Glyph(text, PlaceGlyph(), "Place le texte sur le fond de la scène", 228, 31, 32);
  connect(placeTextButton_, &QToolButton::clicked, this, [this] { Guarded([this] { PlaceText(); }); });
  Text(text, "Contenu du message :", 20, 72, 200, 16);
  messageField_ = Edit(text, "Selvarune", 20, 90, 440);
}

void ActionDialog::BuildRoutine() {
  QWidget* page = NewPage(kPageCaptions[13]);
  Explanation(page, "Exécution d'une routine interne.", 2);
  Text(page, "Commande:", 4, 20, 68, 22)->setWordWrap(false);  // one word: wrapped, it was cut
  routineCommandField_ = Edit(page, "Flush", 72, 20, 248);
  routineGroup_ =
      new RadioGroup(QString::fromUtf8("Choix de la routine"),
                     {QString::fromUtf8("Rafraîchir l'écran"), QString::fromUtf8("Afficher barre multimédia"),
                      QString::fromUtf8("Cacher Barre multimédia"), QString::fromUtf8("Afficher texte fenêtré"),
                      QString::fromUtf8("Cacher texte fenêtré"), QString::fromUtf8("AutoInstall")},
                     1, page);
  routineGroup_->setGeometry(4, 44, 184, 114);  // up to the next group: its captions whole
  routineGroup_->SetItemIndex(0);
  mediaTypeGroup_ = new RadioGroup(QString::fromUtf8("Type"),
                                   {QString::fromUtf8("Sons Wav"), QString::fromUtf8("Zik Midi"),
                                    QString::fromUtf8("Animation"), QString::fromUtf8("CD Audio")},
                                   1, page);
  mediaTypeGroup_->setGeometry(190, 44, 130, 90);
  mediaTypeGroup_->SetItemIndex(0);
  coordinatesBox_ = new QGroupBox(QString::fromUtf8("Coordonnées"), page);
  coordinatesBox_->setGeometry(326, 16, 152, 118);
  routineXField_ = NumberEdit(coordinatesBox_, "X=", "0", 6, 18, 20, 44);
  routineYField_ = NumberEdit(coordinatesBox_, "Y=", "0", 78, 18, 20, 44);
  routineWidthField_ = NumberEdit(coordinatesBox_, "L=", "250", 6, 46, 20, 44);
  routineHeightField_ = NumberEdit(coordinatesBox_, "H=", "30", 78, 46, 20, 44);
  pickCoordinatesButton_ = Glyph(coordinatesBox_, ZoneGlyph(), "Saisie interactive des coordonnées", 58, 76, 34);
  memoFileButton_ = new QPushButton(QString::fromUtf8("Nom de fichier"), page);
  memoFileButton_->setGeometry(190, 44, 130, 26);
  memoFileLabel_ = Text(page, "c:\\config.sys", 190, 74, 134, 16);
  groupNameLabel_ = Text(page, "Nom du groupe :", 190, 44, 130, 16);
  groupNameField_ = Edit(page, "Selvarune", 190, 62, 130);
  for (QWidget* control : std::initializer_list<QWidget*>{mediaTypeGroup_, coordinatesBox_, memoFileButton_,
                                                          memoFileLabel_, groupNameLabel_, groupNameField_}) {
    control->hide();
  }

  routineGroup_->onClick = [this](int item) { RoutineChoice(item); };
  mediaTypeGroup_->onClick = [this](int) { RoutineTypeChange(); };
  for (QLineEdit* coordinate : {routineXField_, routineYField_, routineWidthField_, routineHeightField_}) {
    connect(coordinate, &QLineEdit::textChanged, this, [this] { RoutineCoordinatesChange(); });
  }
  connect(groupNameField_, &QLineEdit::textChanged, this, [this] {
    if (building_) return;
    routineCommandField_->setText(QStringLiteral("AutoInstall(") + groupNameField_->text() + QStringLiteral(")"));
  });
  connect(memoFileButton_, &QPushButton::clicked, this, [this] { Guarded([this] { RoutineFileName(); }); });
  connect(pickCoordinatesButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] { PickArea(routineXField_, routineYField_, routineWidthField_, routineHeightField_, true); });
  });
}

void ActionDialog::BuildCdAndPrint() {
  QWidget* cd = NewPage(kPageCaptions[14]);
  Explanation(cd, "Joue une piste CD-Audio");
  trackField_ = NumberEdit(cd, "N° de la piste (0 pour arrêter) :", "1", 100, 56, 180, 50);
  cdLoopingBox_ = Check(cd, "Bouclant", 100, 90);

  QWidget* print = NewPage(kPageCaptions[15]);
  Explanation(print, "Imprime la page graphique actuelle");
  portraitButton_ = new QRadioButton(QString::fromUtf8("Portrait"), print);
  portraitButton_->setGeometry(100, 50, 110, 20);
  portraitButton_->setChecked(true);
  landscapeButton_ = new QRadioButton(QString::fromUtf8("Paysage"), print);
  landscapeButton_->setGeometry(100, 74, 110, 20);
  fullPageBox_ = Check(print, "Pleine Page", 250, 62);
}

void ActionDialog::ShowPage(int index) {
  pageTabs_->setCurrentIndex(index);
  pages_->setCurrentIndex(index);
}

int ActionDialog::PageIndex() const { return pages_->currentIndex(); }

}  // namespace selvarune
