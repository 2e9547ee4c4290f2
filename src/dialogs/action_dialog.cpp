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
#include "platform/interface_texts.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/qt/qt_windows1252_entry.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr int kWidth = 483;
constexpr int kPageHeight = 162;

// Page captions in notebook order: the page index is the ActionKind code.
constexpr const char* kPageCaptions[] = {
    QT_TRANSLATE_NOOP("ActionDialog", "Nop"),      QT_TRANSLATE_NOOP("ActionDialog", "End"),
    QT_TRANSLATE_NOOP("ActionDialog", "Goto"),     QT_TRANSLATE_NOOP("ActionDialog", "Call"),
    QT_TRANSLATE_NOOP("ActionDialog", "Return"),   QT_TRANSLATE_NOOP("ActionDialog", "Curseur"),
    QT_TRANSLATE_NOOP("ActionDialog", "Variable"), QT_TRANSLATE_NOOP("ActionDialog", "BMP"),
    QT_TRANSLATE_NOOP("ActionDialog", "WAV"),      QT_TRANSLATE_NOOP("ActionDialog", "MID"),
    QT_TRANSLATE_NOOP("ActionDialog", "ANIM"),     QT_TRANSLATE_NOOP("ActionDialog", "Exec"),
    QT_TRANSLATE_NOOP("ActionDialog", "Text"),     QT_TRANSLATE_NOOP("ActionDialog", "Routine"),
    QT_TRANSLATE_NOOP("ActionDialog", "CD"),       QT_TRANSLATE_NOOP("ActionDialog", "Print")};

constexpr const char* kAppearanceEffects[] = {
    QT_TRANSLATE_NOOP("ActionDialog", "Brut,rapide"),
    QT_TRANSLATE_NOOP("ActionDialog", "De haut en bas, lent, synchro"),
    QT_TRANSLATE_NOOP("ActionDialog", "non attribué"),
    QT_TRANSLATE_NOOP("ActionDialog", "non attribué"),
    QT_TRANSLATE_NOOP("ActionDialog", "Vient de droite dans cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Vient de gauche dans cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Vient de haut dans cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Vient de bas dans cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de droite ds cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de gauche ds cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de haut ds cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de bas ds cadre"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de extérieur droit"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de extérieur gauche"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de extérieur haut"),
    QT_TRANSLATE_NOOP("ActionDialog", "Scroll de extérieur bas"),
};

constexpr const char* kDisappearanceEffects[] = {
    QT_TRANSLATE_NOOP("ActionDialog", "Aucun"),
    QT_TRANSLATE_NOOP("ActionDialog", "Carre noir, brut"),
    QT_TRANSLATE_NOOP("ActionDialog", "Filtre grille matrice"),
    QT_TRANSLATE_NOOP("ActionDialog", "De haut en bas, lent"),
    QT_TRANSLATE_NOOP("ActionDialog", "Rect rétréci synchro"),
    QT_TRANSLATE_NOOP("ActionDialog", "Volet vénitien synchro"),
    QT_TRANSLATE_NOOP("ActionDialog", "Ombre de Gauche et D"),
    QT_TRANSLATE_NOOP("ActionDialog", "Ombre de Haut et bas"),
    QT_TRANSLATE_NOOP("ActionDialog", "Grille-blocs de G et D"),
    QT_TRANSLATE_NOOP("ActionDialog", "Grille blocs de B et H"),
    QT_TRANSLATE_NOOP("ActionDialog", "Pousse depuis droite"),
    QT_TRANSLATE_NOOP("ActionDialog", "Pousse depuis gauche"),
    QT_TRANSLATE_NOOP("ActionDialog", "Pousse depuis Haut"),
    QT_TRANSLATE_NOOP("ActionDialog", "Pousse depuis bas"),
};

QLabel* Text(QWidget* parent, const QString& text, int left, int top, int width, int height,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(left, top, width, height);
  label->setAlignment(alignment);
  label->setWordWrap(height > 18);
  return label;
}

// The centred explanatory label(s) at the top of a page.
QLabel* Explanation(QWidget* page, const QString& text, int top = 4, int height = 16) {
  return Text(page, text, 0, top, kWidth, height, Qt::AlignHCenter | Qt::AlignVCenter);
}

QLineEdit* Edit(QWidget* parent, const char* initial, int left, int top, int width) {
  auto* edit = new QLineEdit(QString::fromUtf8(initial), parent);
  edit->setGeometry(left, top, width, 22);
  return edit;
}

// A number field with its "X=" style label before it.
QLineEdit* NumberEdit(QWidget* parent, const QString& label, const char* initial, int left, int top,
                      int labelWidth = 20, int width = 50) {
  Text(parent, label, left, top, labelWidth, 22);
  auto* edit = Edit(parent, initial, left + labelWidth, top, width);
  MakeNumberField(edit);
  return edit;
}

QCheckBox* Check(QWidget* parent, const QString& caption, int left, int top, int width = 110) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(left, top, width, 20);
  return box;
}

QToolButton* Glyph(QWidget* parent, const QIcon& glyph, const QString& hint, int left, int top, int size = 24) {
  auto* button = new QToolButton(parent);
  button->setIcon(glyph);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(left, top, size, size);
  if (!hint.isEmpty()) button->setToolTip(hint);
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
  setWindowTitle(tr("Choix d'une action"));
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
  promptLabel_ = Text(panel, tr("Sélectionez un onglet d'action."), 8, 4, 250, 32);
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
  pageTabs_->addTab(tr(caption));
  return page;
}

void ActionDialog::BuildEndToCall() {
  Explanation(NewPage(kPageCaptions[0]), tr("Ne fait aucune action. Intéressant si présent dans un random"), 60);

  QWidget* end = NewPage(kPageCaptions[1]);
  Explanation(end, tr("Choisir cette action permet de mettre fin à l'exécution de l'application."));
  exitCodeField_ = NumberEdit(end, tr("Code de retour :"), "0", 150, 60, 100, 60);

  QWidget* go = NewPage(kPageCaptions[2]);
  Explanation(go, tr("Cette action permet d'enchaîner sur une nouvelle scène."));
  Text(go, tr("Sélection de la scène enchaînée:"), 20, 26, 220, 16);
  gotoSceneList_ = List(go, 20, 44, 200, 112);
  gotoResetTimerBox_ = Check(go, tr("Reset Timer"), 250, 60);

  QWidget* call = NewPage(kPageCaptions[3]);
  Explanation(
      call, tr("Cette action enchaîne sur une nouvelle scène en mémorisant la scène d'appel. Utilisable avec Return."),
      2, 30);
  Text(call, tr("Sélection de la scène enchaînée:"), 8, 34, 220, 16);
  callSceneList_ = List(call, 8, 52, 180, 104);
  callResetTimerBox_ = Check(call, tr("Reset Timer"), 200, 52);
  Text(call, tr("Sauvegarde du fond :"), 200, 78, 160, 16);
  callX1Field_ = NumberEdit(call, "X1=", "0", 200, 96, 24);
  callY1Field_ = NumberEdit(call, "Y1=", "0", 280, 96, 24);
  callX2Field_ = NumberEdit(call, "X2=", "0", 200, 124, 24);
  callY2Field_ = NumberEdit(call, "Y2=", "0", 280, 124, 24);
  pickBackgroundButton_ = Glyph(call, ZoneGlyph(), tr("Cliquez ici pour définir les dimensions du fond"), 370, 104, 36);
  connect(pickBackgroundButton_, &QToolButton::clicked, this,
          [this] { Guarded([this] { PickArea(callX1Field_, callY1Field_, callX2Field_, callY2Field_, false); }); });

  Explanation(NewPage(kPageCaptions[4]),
              tr("Dépile la scène qui a fait appel au dernier Call. Restaure également le fond"), 60);
}

void ActionDialog::BuildCurseurToBmp() {
  cursorPage_ = NewPage(kPageCaptions[5]);
  Explanation(cursorPage_, tr("Modifie l'allure du curseur souris."));
  Text(cursorPage_, tr("Sélection du curseur:"), 20, 26, 200, 16);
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
  Explanation(variable, tr("Assignation d'une nouvelle valeur à une variable"));
  Text(variable, tr("Entrez la commande :"), 20, 44, 200, 16);
  assignmentField_ = Edit(variable, "", 20, 62, 440);
  Text(variable, tr("Ex: x=3 ou  toto$=bonjour ou k=x*y+16/2-3"), 20, 92, 440, 16);

  QWidget* bmp = NewPage(kPageCaptions[7]);
  Explanation(bmp, tr("Chargement d'un fichier bitmap"), 2);
  Text(bmp, tr("Fichier:"), 4, 20, 44, 22);
  bmpFileField_ = Edit(bmp, "", 48, 20, 272);
  browseBmpButton_ = Glyph(bmp, OpenGlyph(), QString(), 322, 19);
  connect(browseBmpButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] { Browse(SELVARUNE_TEXT("ActionDialog", "Image Windows|*.BMP"), bmpFileField_); });
  });
  bmpXField_ = NumberEdit(bmp, "X=", "0", 352, 20, 18, 46);
  bmpYField_ = NumberEdit(bmp, "Y=", "0", 418, 20, 18, 46);
  Text(bmp, tr("Effet d'apparition"), 4, 44, 190, 16);
  appearanceList_ = List(bmp, 4, 60, 190, 98);
  for (const char* name : kAppearanceEffects) appearanceList_->addItem(tr(name));
  appearanceList_->setCurrentRow(0);
  Text(bmp, tr("Effet de disparition"), 200, 44, 160, 16);
  disappearanceList_ = List(bmp, 200, 60, 160, 98);
  for (const char* name : kDisappearanceEffects) disappearanceList_->addItem(tr(name));
  disappearanceList_->setCurrentRow(0);
  refreshBox_ = Check(bmp, tr("Rafraîchir"), 370, 60);
  refreshBox_->setToolTip(tr("Affiche l'image avant de rendre la main"));
  refreshBox_->setChecked(true);
  ignorePaletteBox_ = Check(bmp, tr("Ignore palette"), 370, 82);
  ignorePaletteBox_->setToolTip(tr("Charge l'image sans sa palette"));
  placePictureButton_ = Glyph(bmp, PlaceGlyph(), QString(), 370, 110, 36);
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
      {kPageCaptions[8], QT_TRANSLATE_NOOP("ActionDialog", "Lecture d'un échantillon sonore"),
       QT_TRANSLATE_NOOP("ActionDialog", "Fichier (rien pour stopper):"),
       QT_TRANSLATE_NOOP("ActionDialog", "N.B: bloquant et bouclant ne bloque que sur le premier passage"),
       QT_TRANSLATE_NOOP("ActionDialog", "Echantillon|*.WAV"), &wavFileField_, &browseWavButton_, &wavBlockingBox_,
       &wavLoopingBox_},
      {kPageCaptions[9], QT_TRANSLATE_NOOP("ActionDialog", "Lecture d'une musique MIDI"),
       QT_TRANSLATE_NOOP("ActionDialog", "Fichier : (rien pour stopper)"),
       QT_TRANSLATE_NOOP("ActionDialog", "N.B: Bloquant et bouclant ne bloque que sur le premier passage"),
       QT_TRANSLATE_NOOP("ActionDialog", "Séquence MIDI|*.MID"), &midFileField_, &browseMidButton_, &midBlockingBox_,
       &midLoopingBox_},
      {kPageCaptions[10], QT_TRANSLATE_NOOP("ActionDialog", "Chargement d'un fichier avi"),
       QT_TRANSLATE_NOOP("ActionDialog", "Fichier (rien pour stopper):"), nullptr,
       QT_TRANSLATE_NOOP("ActionDialog", "Toutes Video|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV"),
       &animFileField_, &browseAnimButton_, &animBlockingBox_, &animLoopingBox_},
  };
  for (const MediaPage& media : pages) {
    QWidget* page = NewPage(media.caption);
    Explanation(page, tr(media.explanation));
    Text(page, tr(media.fileLabel), 20, 32, 300, 16);
    *media.file = Edit(page, "", 20, 50, 400);
    *media.browse = Glyph(page, OpenGlyph(), QString(), 424, 49);
    QLineEdit* target = *media.file;
    const std::string filter = ToWindows1252(tr(media.filter));
    connect(*media.browse, &QToolButton::clicked, this,
            [this, target, filter] { Guarded([this, target, filter] { Browse(filter, target); }); });
    const bool video = media.note == nullptr;
    if (video) {
      animXField_ = NumberEdit(page, "X=", "0", 20, 84);
      animYField_ = NumberEdit(page, "Y=", "0", 100, 84);
    }
    *media.blocking = Check(page, tr("Bloquant"), video ? 200 : 20, 84);
    *media.looping = Check(page, tr("Bouclant"), video ? 310 : 130, 84);
    if (!video) Explanation(page, tr(media.note), 138);
  }
}

void ActionDialog::BuildExecAndText() {
  QWidget* exec = NewPage(kPageCaptions[11]);
  Explanation(exec, tr("Exécution d'une commande (programme) externe Dos ou Windows."), 2, 14);
  Explanation(exec, tr("Pour une session DOS, taper juste COMMAND"), 16, 14);
  Explanation(exec, tr("Pour une application Dos/Windows, rentrer l'accès au .EXE"), 30, 14);
  Text(exec, tr("ligne de commande:"), 8, 47, 120, 22);
  commandLineField_ = Edit(exec, "write.exe", 128, 47, 316);
  browseProgramButton_ = Glyph(exec, OpenGlyph(), QString(), 448, 46);
  connect(browseProgramButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] {
      Browse(SELVARUNE_TEXT("ActionDialog", "Fichiers exécutables|*.EXE;*.COM;*.BAT|Tout fichier|*.*"),
             commandLineField_);
    });
  });
  showModeGroup_ = new RadioGroup(
      tr("Mode d'affichage"),
      {tr("Normal"), tr("Minimisé"), tr("Maximisé"), tr("Inactif devant"), tr("Inactif arrière")}, 3, exec);
  showModeGroup_->setGeometry(8, 72, 467, 56);
  showModeGroup_->SetItemIndex(0);
  Explanation(exec,
              tr("Attention ! Pour une utilisation sur CD, pensez à recopier l'exécutable dans un chemin identique"),
              130, 30);

  QWidget* text = NewPage(kPageCaptions[12]);
  Explanation(text, tr("Placement d'un texte à l'écran"));
  textXField_ = NumberEdit(text, "X=", "40", 20, 36);
  textYField_ = NumberEdit(text, "Y=", "50", 100, 36);
  chooseFontButton_ = Glyph(text, FontGlyph(), QString(), 190, 31, 32);
  connect(chooseFontButton_, &QToolButton::clicked, this, [this] { Guarded([this] { ChooseFont(); }); });
  placeTextButton_ = Glyph(text, PlaceGlyph(), QString(), 228, 31, 32);
  connect(placeTextButton_, &QToolButton::clicked, this, [this] { Guarded([this] { PlaceText(); }); });
  Text(text, tr("Contenu du message :"), 20, 72, 200, 16);
  messageField_ = Edit(text, "Selvarune", 20, 90, 440);
}

void ActionDialog::BuildRoutine() {
  QWidget* page = NewPage(kPageCaptions[13]);
  Explanation(page, tr("Exécution d'une routine interne."), 2);
  Text(page, tr("Commande:"), 4, 20, 68, 22)->setWordWrap(false);  // one word: wrapped, it was cut
  routineCommandField_ = Edit(page, "Flush", 72, 20, 248);
  routineGroup_ =
      new RadioGroup(tr("Choix de la routine"),
                     {tr("Rafraîchir l'écran"), tr("Afficher barre multimédia"), tr("Cacher Barre multimédia"),
                      tr("Afficher texte fenêtré"), tr("Cacher texte fenêtré"), tr("AutoInstall")},
                     1, page);
  routineGroup_->setGeometry(4, 44, 184, 114);  // up to the next group: its captions whole
  routineGroup_->SetItemIndex(0);
  mediaTypeGroup_ =
      new RadioGroup(tr("Type"), {tr("Sons Wav"), tr("Zik Midi"), tr("Animation"), tr("CD Audio")}, 1, page);
  mediaTypeGroup_->setGeometry(190, 44, 130, 90);
  mediaTypeGroup_->SetItemIndex(0);
  coordinatesBox_ = new QGroupBox(tr("Coordonnées"), page);
  coordinatesBox_->setGeometry(326, 16, 152, 118);
  routineXField_ = NumberEdit(coordinatesBox_, "X=", "0", 6, 18, 20, 44);
  routineYField_ = NumberEdit(coordinatesBox_, "Y=", "0", 78, 18, 20, 44);
  routineWidthField_ = NumberEdit(coordinatesBox_, tr("L="), "250", 6, 46, 20, 44);
  routineHeightField_ = NumberEdit(coordinatesBox_, tr("H="), "30", 78, 46, 20, 44);
  pickCoordinatesButton_ = Glyph(coordinatesBox_, ZoneGlyph(), tr("Saisie interactive des coordonnées"), 58, 76, 34);
  memoFileButton_ = new QPushButton(tr("Nom de fichier"), page);
  memoFileButton_->setGeometry(190, 44, 130, 26);
  memoFileLabel_ = Text(page, tr("c:\\config.sys"), 190, 74, 134, 16);
  groupNameLabel_ = Text(page, tr("Nom du groupe :"), 190, 44, 130, 16);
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
  Explanation(cd, tr("Joue une piste CD-Audio"));
  trackField_ = NumberEdit(cd, tr("N° de la piste (0 pour arrêter) :"), "1", 100, 56, 180, 50);
  cdLoopingBox_ = Check(cd, tr("Bouclant"), 100, 90);

  QWidget* print = NewPage(kPageCaptions[15]);
  Explanation(print, tr("Imprime la page graphique actuelle"));
  portraitButton_ = new QRadioButton(tr("Portrait"), print);
  portraitButton_->setGeometry(100, 50, 110, 20);
  portraitButton_->setChecked(true);
  landscapeButton_ = new QRadioButton(tr("Paysage"), print);
  landscapeButton_->setGeometry(100, 74, 110, 20);
  fullPageBox_ = Check(print, tr("Pleine Page"), 250, 62);
}

void ActionDialog::ShowPage(int index) {
  pageTabs_->setCurrentIndex(index);
  pages_->setCurrentIndex(index);
}

int ActionDialog::PageIndex() const { return pages_->currentIndex(); }

}  // namespace selvarune
