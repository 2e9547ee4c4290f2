// The action dialog's pages, one per action kind: each page's controls, what
// they show of an entry of that kind, and the entry they make on OK.

#include <QCheckBox>
#include <QCollator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "dialogs/action_dialog.h"
#include "dialogs/action_dialog_controls.h"
#include "dialogs/glyphs.h"
#include "dialogs/number_field.h"
#include "dialogs/radio_group.h"
#include "dialogs/tab_row.h"
#include "model/cursor_table.h"
#include "model/entry_kinds.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

using namespace page_controls;

// The row of a name is the appearance number that PictureFlags carries, so the order is part of
// the stored data: "Vient de droite dans cadre" is 4 because four rows stand before it. The two
// identical "non attribué" rows hold places 2 and 3; removing them would renumber all that follow.
// Rows are read by index, since the text alone cannot tell those two apart.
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

// Same rule as above: the row is the stored number, here 0 to 13. SelectRow clamps, so a larger
// number would show as the last row, and OK would then store 13.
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

// An entry's texts are Windows-1252 bytes while Qt's fields hold Unicode: Bytes and SetText are
// the two directions of that conversion, and the pages' Fill and Read use them in pairs so that a
// text comes back as it was shown.
std::int16_t Number(const QLineEdit* edit) { return NumberOf(edit); }
ShortString Bytes(const QLineEdit* edit) { return ShortString(ToWindows1252(edit->text())); }
void SetText(QLineEdit* edit, const ShortString& text) { edit->setText(QStringFrom1252(text.View())); }

// Packs two check boxes into one number; ShowPlayFlags unpacks it. Both go through PlayFlags, so
// the WAV, MID and ANIM pages share one encoding.
std::int16_t PlayFlagsOf(const QCheckBox* blocking, const QCheckBox* looping) {
  return PlayFlags{blocking->isChecked(), looping->isChecked()}.Number();
}
void ShowPlayFlags(QCheckBox* blocking, QCheckBox* looping, std::int16_t number) {
  const PlayFlags flags = PlayFlags::Of(number);
  blocking->setChecked(flags.blocking);
  looping->setChecked(flags.looping);
}

// The index of the selected item, or 0 when none (the lists always hold one selected).
int SelectedRow(const QListWidget* list) { return std::max(0, list->currentRow()); }
// The list must already hold items: std::clamp needs an upper bound that is not below the lower
// one, and an empty list would give -1. The effect lists are filled while their page is built,
// before an entry can be shown.
void SelectRow(QListWidget* list, int row) { list->setCurrentRow(std::clamp(row, 0, list->count() - 1)); }

// Selects the row holding `text`; none when no row does (false then).
bool SelectText(QListWidget* list, const QString& text) {
  // The whole text must match, letter case included, so a scene whose name differs only by case
  // counts as absent.
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) {
    // Both the selection and the current row are dropped, so that neither test in ReadJump takes a
    // previously selected row for a choice.
    list->clearSelection();
    list->setCurrentRow(-1);
    return false;
  }
  // Makes the item current and selected at once; ReadJump accepts a scene only when it is both. If
  // several rows hold the text, the first is taken.
  list->setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
  return true;
}

}  // namespace

// Creates one page per action kind. ShowEntry uses the kind's code as the index into both pages_
// and kindPages_, so a kind can be neither skipped nor moved here, even when its page has no
// fields.
void ActionDialog::BuildPages() {
  // The captions stay untranslated in the table, only marked for the translation tools; NewPage
  // passes each one to tr when the tab is made.
  static constexpr const char* kCaptions[] = {
      QT_TRANSLATE_NOOP("ActionDialog", "Nop"),      QT_TRANSLATE_NOOP("ActionDialog", "End"),
      QT_TRANSLATE_NOOP("ActionDialog", "Goto"),     QT_TRANSLATE_NOOP("ActionDialog", "Call"),
      QT_TRANSLATE_NOOP("ActionDialog", "Return"),   QT_TRANSLATE_NOOP("ActionDialog", "Curseur"),
      QT_TRANSLATE_NOOP("ActionDialog", "Variable"), QT_TRANSLATE_NOOP("ActionDialog", "BMP"),
      QT_TRANSLATE_NOOP("ActionDialog", "WAV"),      QT_TRANSLATE_NOOP("ActionDialog", "MID"),
      QT_TRANSLATE_NOOP("ActionDialog", "ANIM"),     QT_TRANSLATE_NOOP("ActionDialog", "Exec"),
      QT_TRANSLATE_NOOP("ActionDialog", "Text"),     QT_TRANSLATE_NOOP("ActionDialog", "Routine"),
      QT_TRANSLATE_NOOP("ActionDialog", "CD"),       QT_TRANSLATE_NOOP("ActionDialog", "Print"),
  };
  // In notebook order: the page index is the ActionKind code.
  using Builder = ActionPage (ActionDialog::*)(QWidget*);
  // Pointers to member functions, called on this dialog in the loop below. Each builder fills the
  // blank page it is given and returns the pair of functions that show and read an entry.
  static constexpr Builder kBuilders[] = {
      &ActionDialog::BuildNopPage,      &ActionDialog::BuildEndPage,     &ActionDialog::BuildGotoPage,
      &ActionDialog::BuildCallPage,     &ActionDialog::BuildReturnPage,  &ActionDialog::BuildCursorPage,
      &ActionDialog::BuildVariablePage, &ActionDialog::BuildBmpPage,     &ActionDialog::BuildWavPage,
      &ActionDialog::BuildMidPage,      &ActionDialog::BuildAnimPage,    &ActionDialog::BuildExecPage,
      &ActionDialog::BuildTextPage,     &ActionDialog::BuildRoutinePage, &ActionDialog::BuildCdPage,
      &ActionDialog::BuildPrintPage,
  };
  // Catches a caption added without its builder, or the reverse. It cannot see two rows swapped in
  // one table only, so the order has to be checked by eye.
  static_assert(std::size(kCaptions) == std::size(kBuilders));
  // NewPage runs as the builder's argument, so the stacked page, its tab and the kindPages_
  // element are added in step and share one index. For Goto, all three are at 2.
  for (std::size_t kind = 0; kind < std::size(kBuilders); ++kind)
    kindPages_.push_back((this->*kBuilders[kind])(NewPage(kCaptions[kind])));
}

// Adds the page to the stack and its caption to the tab row together, which keeps tab and page
// numbers equal. The page is a child of pages_, so Qt deletes it with the stack.
QWidget* ActionDialog::NewPage(const char* caption) {
  auto* page = new QWidget(pages_);
  pages_->addWidget(page);
  pageTabs_->addTab(tr(caption));
  return page;
}

// The empty ActionPage holds no functions: Fill and Read then do nothing, and the entry is left
// with just the kind it was given.
ActionPage ActionDialog::BuildNopPage(QWidget* page) {
  Explanation(page, tr("Ne fait aucune action. Intéressant si présent dans un random"), 60);
  return {};
}

ActionPage ActionDialog::BuildEndPage(QWidget* page) {
  Explanation(page, tr("Choisir cette action permet de mettre fin à l'exécution de l'application."));
  exitCodeField_ = NumberEdit(page, tr("Code de retour :"), "0", 150, 60, 100, 60);
  // The first function is the page's Fill and the second its Read, as on the pages below. They
  // must name the same entry fields, or an entry opened and confirmed without a change would come
  // back different. Both capture the dialog, so they are valid only as long as it lives.
  return {[this](const ActionEntry& e) { SetNumber(exitCodeField_, e.number1); },
          [this](ActionEntry& e) { e.number1 = Number(exitCodeField_); }};
}

// Goto and Call: the scene chosen in the list (or the edited entry's scene the
// arbo lacks, kept until another is chosen), "Reset" for the timer's reset.
void ActionDialog::FillJump(QListWidget* scenes, QCheckBox* reset, const ActionEntry& e) {
  // An entry with an empty scene name also finds no row, but leaves missingScene_ empty, which
  // ReadJump treats as no scene at all.
  if (!SelectText(scenes, QStringFrom1252(e.sceneName.View()))) missingScene_ = e.sceneName;
  // Any non-empty text ticks the box, whatever its wording; ReadJump writes back the fixed word
  // "Reset".
  reset->setChecked(!e.text.Empty());
}

// Settles the target in three steps: a selected row wins, else the kept missing scene, else the
// entry becomes a Nop. It changes only the text, the scene name and the kind, so numbers set by
// the caller stay whichever way it ends.
void ActionDialog::ReadJump(QListWidget* scenes, QCheckBox* reset, ActionEntry& e) {
  if (reset->isChecked()) e.text = "Reset";
  QListWidgetItem* selected = scenes->currentItem();
  // Qt keeps the current item and the selection apart: an item can be current without being
  // selected. Testing the current item alone could store a scene that is not highlighted.
  const bool chosen = selected != nullptr && selected->isSelected();
  // Nothing was picked in place of the scene the list lacks, so its name goes back unchanged, and
  // editing such an entry does not lose its target.
  if (!chosen && !missingScene_.Empty()) {
    e.sceneName = missingScene_;
    return;
  }
  if (!chosen) {
    services_.messageBoxes.Show(SELVARUNE_TEXT("ActionDialog", "Aucune scène à brancher"), "Information",
                                BoxButtons::Ok, BoxIcon::Information);
    // A jump needs a target, so after the message the entry is turned into an action that does
    // nothing. The caller must therefore look at the kind again after Read, not assume it is still
    // Goto or Call.
    e.kind = ActionKind::Nop;
    return;
  }
  e.sceneName = ToWindows1252(selected->text());
}

// A Goto stores only the scene and the reset mark, so its two functions are just FillJump and
// ReadJump bound to this page's controls.
ActionPage ActionDialog::BuildGotoPage(QWidget* page) {
  Explanation(page, tr("Cette action permet d'enchaîner sur une nouvelle scène."));
  Text(page, tr("Sélection de la scène enchaînée:"), 20, 26, 220, 16);
  gotoSceneList_ = List(page, 20, 44, 200, 112);
  gotoResetTimerBox_ = Check(page, tr("Reset Timer"), 250, 60);
  return {[this](const ActionEntry& e) { FillJump(gotoSceneList_, gotoResetTimerBox_, e); },
          [this](ActionEntry& e) { ReadJump(gotoSceneList_, gotoResetTimerBox_, e); }};
}

// Works as the Goto page does, with four more numbers for the part of the background to save. The
// fields are separate from those of Goto, since both pages exist at the same time.
ActionPage ActionDialog::BuildCallPage(QWidget* page) {
  Explanation(
      page, tr("Cette action enchaîne sur une nouvelle scène en mémorisant la scène d'appel. Utilisable avec Return."),
      2, 30);
  Text(page, tr("Sélection de la scène enchaînée:"), 8, 34, 220, 16);
  callSceneList_ = List(page, 8, 52, 180, 104);
  callResetTimerBox_ = Check(page, tr("Reset Timer"), 200, 52);
  Text(page, tr("Sauvegarde du fond :"), 200, 78, 160, 16);
  callX1Field_ = NumberEdit(page, "X1=", "0", 200, 96, 24);
  callY1Field_ = NumberEdit(page, "Y1=", "0", 280, 96, 24);
  callX2Field_ = NumberEdit(page, "X2=", "0", 200, 124, 24);
  callY2Field_ = NumberEdit(page, "Y2=", "0", 280, 124, 24);
  pickBackgroundButton_ = Glyph(page, ZoneGlyph(), tr("Cliquez ici pour définir les dimensions du fond"), 370, 104, 36);
  // The last argument is false here, where the fields are two corners (X1, Y1, X2, Y2); the
  // Routine page passes true with its X, Y, width and height fields.
  connect(pickBackgroundButton_, &QToolButton::clicked, this,
          [this] { Guarded([this] { PickArea(callX1Field_, callY1Field_, callX2Field_, callY2Field_, false); }); });
  // number1 to number4 are X1, Y1, X2, Y2 in that order, and the reader below must keep to it.
  return {[this](const ActionEntry& e) {
            FillJump(callSceneList_, callResetTimerBox_, e);
            SetNumber(callX1Field_, e.number1);
            SetNumber(callY1Field_, e.number2);
            SetNumber(callX2Field_, e.number3);
            SetNumber(callY2Field_, e.number4);
          },
          [this](ActionEntry& e) {
            e.number1 = Number(callX1Field_);
            e.number2 = Number(callY1Field_);
            e.number3 = Number(callX2Field_);
            e.number4 = Number(callY2Field_);
            ReadJump(callSceneList_, callResetTimerBox_, e);
          }};
}

// The scene to go back to comes from the last Call, so the entry has nothing to store and the page
// has only its explanation.
ActionPage ActionDialog::BuildReturnPage(QWidget* page) {
  Explanation(page, tr("Dépile la scène qui a fait appel au dernier Call. Restaure également le fond"), 60);
  return {};
}

// The entry stores a cursor number, but the list is sorted by name, so a row is not a cursor
// number. Both functions go through the name: number to name to row when filling, row to name to
// number when reading.
ActionPage ActionDialog::BuildCursorPage(QWidget* page) {
  cursorPage_ = page;
  Explanation(page, tr("Modifie l'allure du curseur souris."));
  Text(page, tr("Sélection du curseur:"), 20, 26, 200, 16);
  cursorList_ = List(page, 20, 44, 200, 112);
  // Sorted as the author reads them: letter case and accents aside, "_Standard" first.
  QStringList names;
  for (int number = 0; number < CursorTable::kCount; ++number)
    names.push_back(QStringFrom1252(CursorTable::Name(number)));
  // Compares by French rules; a plain comparison of character codes would put accented letters
  // after "z".
  QCollator collator{QLocale(QLocale::French, QLocale::France)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Stable, so names the collator finds equal stay in the order of their cursor numbers.
  std::stable_sort(names.begin(), names.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  cursorList_->addItems(names);
  cursorList_->setCurrentRow(0);
  // Without tracking, Qt sends mouse moves only while a button is held. The list's own mouse
  // events arrive at its viewport, not at the list widget, which is why tracking and the filter
  // are set there as well as on the page.
  page->setMouseTracking(true);
  page->installEventFilter(this);
  cursorList_->setMouseTracking(true);
  cursorList_->viewport()->setMouseTracking(true);
  cursorList_->viewport()->installEventFilter(this);
  return {[this](const ActionEntry& e) { SelectText(cursorList_, QStringFrom1252(CursorTable::Name(e.number1))); },
          [this](ActionEntry& e) {
            // With no current item the name is empty, and the search below then runs with that
            // empty name.
            const ShortString name =
                ToWindows1252(cursorList_->currentItem() ? cursorList_->currentItem()->text() : QString());
            // Turns the name back into its number, the lowest one if several cursors share it.
            // When none matches, number1 keeps the value the entry came with.
            for (int number = 0; number < CursorTable::kCount; ++number) {
              if (CursorTable::Name(number) == name.View()) {
                e.number1 = static_cast<std::int16_t>(number);
                break;
              }
            }
          }};
}

// The assignment is kept as typed: nothing is parsed or checked on this page.
ActionPage ActionDialog::BuildVariablePage(QWidget* page) {
  Explanation(page, tr("Assignation d'une nouvelle valeur à une variable"));
  Text(page, tr("Entrez la commande :"), 20, 44, 200, 16);
  assignmentField_ = Edit(page, "", 20, 62, 440);
  Text(page, tr("Ex: x=3 ou  toto$=bonjour ou k=x*y+16/2-3"), 20, 92, 440, 16);
  return {[this](const ActionEntry& e) { SetText(assignmentField_, e.text); },
          [this](ActionEntry& e) { e.text = Bytes(assignmentField_); }};
}

// The entry's text is the file, number1 and number2 its place, and number3 packs both effects and
// both check boxes through PictureFlags.
ActionPage ActionDialog::BuildBmpPage(QWidget* page) {
  Explanation(page, tr("Chargement d'un fichier bitmap"), 2);
  Text(page, tr("Fichier:"), 4, 20, 44, 22);
  bmpFileField_ = Edit(page, "", 48, 20, 272);
  browseBmpButton_ = Glyph(page, OpenGlyph(), tr("Choisit le fichier de l'image"), 322, 19);
  connect(browseBmpButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] { Browse(SELVARUNE_TEXT("ActionDialog", "Image Windows|*.BMP"), bmpFileField_); });
  });
  bmpXField_ = NumberEdit(page, "X=", "0", 352, 20, 18, 46);
  bmpYField_ = NumberEdit(page, "Y=", "0", 418, 20, 18, 46);
  Text(page, tr("Effet d'apparition"), 4, 44, 190, 16);
  appearanceList_ = List(page, 4, 60, 190, 98);
  // Rows are added in table order and the list is not sorted, which is what lets a row stand for
  // the effect's number.
  for (const char* name : kAppearanceEffects) appearanceList_->addItem(tr(name));
  appearanceList_->setCurrentRow(0);
  Text(page, tr("Effet de disparition"), 200, 44, 160, 16);
  disappearanceList_ = List(page, 200, 60, 160, 98);
  for (const char* name : kDisappearanceEffects) disappearanceList_->addItem(tr(name));
  disappearanceList_->setCurrentRow(0);
  refreshBox_ = Check(page, tr("Rafraîchir"), 370, 60);
  refreshBox_->setToolTip(tr("Affiche l'image avant de rendre la main"));
  // Ticked from the start, so a picture added without touching the box is stored with the refresh
  // flag set.
  refreshBox_->setChecked(true);
  ignorePaletteBox_ = Check(page, tr("Ignore palette"), 370, 82);
  ignorePaletteBox_->setToolTip(tr("Charge l'image sans sa palette"));
  placePictureButton_ = Glyph(page, PlaceGlyph(), tr("Place l'image sur le fond de la scène"), 370, 110, 36);
  connect(placePictureButton_, &QToolButton::clicked, this, [this] { Guarded([this] { PlacePicture(); }); });
  return {[this](const ActionEntry& e) {
            SetText(bmpFileField_, e.text);
            SetNumber(bmpXField_, e.number1);
            SetNumber(bmpYField_, e.number2);
            // The stored number is signed; as 16 unsigned bits, -1 becomes 65535, so the flags are
            // unpacked from the plain bit pattern with no sign carried along.
            const PictureFlags flags = PictureFlags::Of(static_cast<std::uint16_t>(e.number3));
            SelectRow(appearanceList_, flags.appearance);
            SelectRow(disappearanceList_, flags.disappearance);
            refreshBox_->setChecked(flags.refresh);
            ignorePaletteBox_->setChecked(flags.ignorePalette);
          },
          [this](ActionEntry& e) {
            e.text = Bytes(bmpFileField_);
            e.number1 = Number(bmpXField_);
            e.number2 = Number(bmpYField_);
            // The braces fill by position: appearance, disappearance, refresh, ignore palette.
            // Swapping the two rows or the two boxes would still compile and would store the wrong
            // effect or flag.
            const PictureFlags flags{SelectedRow(appearanceList_), SelectedRow(disappearanceList_),
                                     refreshBox_->isChecked(), ignorePaletteBox_->isChecked()};
            e.number3 = flags.Number();
          }};
}

// WAV, MID and ANIM: the file, a browse button, blocking and looping (and, for a video, its place).
void ActionDialog::BuildMediaControls(QWidget* page, const MediaControls& media) {
  // The texts in media are untranslated literals, marked where the pages are declared and
  // translated here.
  Explanation(page, tr(media.explanation));
  Text(page, tr(media.fileLabel), 20, 32, 300, 16);
  *media.file = Edit(page, "", 20, 50, 400);
  *media.browse = Glyph(page, OpenGlyph(), tr("Choisit le fichier"), 424, 49);
  // The click handler outlives media, which the callers build as a temporary, so the field's
  // pointer and the filter are copied into the lambda instead of being reached through media.
  QLineEdit* target = *media.file;
  const std::string filter = ToWindows1252(tr(media.filter));
  connect(*media.browse, &QToolButton::clicked, this,
          [this, target, filter] { Guarded([this, target, filter] { Browse(filter, target); }); });
  // A null note is what marks the video page: it gets the X and Y fields, its check boxes move
  // right to make room (200 and 310 instead of 20 and 130), and no note is shown.
  const bool video = media.note == nullptr;
  if (video) {
    animXField_ = NumberEdit(page, "X=", "0", 20, 84);
    animYField_ = NumberEdit(page, "Y=", "0", 100, 84);
  }
  *media.blocking = Check(page, tr("Bloquant"), video ? 200 : 20, 84);
  *media.looping = Check(page, tr("Bouclant"), video ? 310 : 130, 84);
  if (!video) Explanation(page, tr(media.note), 138);
}

// WAV and MID: the file and how it plays.
ActionPage ActionDialog::BuildSoundPage(QWidget* page, const MediaControls& media) {
  // Has to come first: it creates the controls and stores them through the pointers in media. Read
  // before this call, those pointers would not yet lead to the new controls.
  BuildMediaControls(page, media);
  QLineEdit* file = *media.file;
  QCheckBox* blocking = *media.blocking;
  QCheckBox* looping = *media.looping;
  // The controls are captured by value, so the one pair of functions serves both sounds, each with
  // its own widgets. An empty file is kept as an empty text, the case the label gives for
  // stopping.
  return {[file, blocking, looping](const ActionEntry& e) {
            SetText(file, e.text);
            ShowPlayFlags(blocking, looping, e.number1);
          },
          [file, blocking, looping](ActionEntry& e) {
            e.text = Bytes(file);
            e.number1 = PlayFlagsOf(blocking, looping);
          }};
}

// The values go by position: explanation, file label, note, file filter, then the addresses of the
// dialog members that will receive the four controls.
ActionPage ActionDialog::BuildWavPage(QWidget* page) {
  return BuildSoundPage(
      page, {QT_TRANSLATE_NOOP("ActionDialog", "Lecture d'un échantillon sonore"),
             QT_TRANSLATE_NOOP("ActionDialog", "Fichier (rien pour stopper):"),
             QT_TRANSLATE_NOOP("ActionDialog", "N.B: bloquant et bouclant ne bloque que sur le premier passage"),
             QT_TRANSLATE_NOOP("ActionDialog", "Echantillon|*.WAV"), &wavFileField_, &browseWavButton_,
             &wavBlockingBox_, &wavLoopingBox_});
}

// Differs from the WAV page in its texts and in the members it fills; showing and reading are
// shared.
ActionPage ActionDialog::BuildMidPage(QWidget* page) {
  return BuildSoundPage(
      page, {QT_TRANSLATE_NOOP("ActionDialog", "Lecture d'une musique MIDI"),
             QT_TRANSLATE_NOOP("ActionDialog", "Fichier : (rien pour stopper)"),
             QT_TRANSLATE_NOOP("ActionDialog", "N.B: Bloquant et bouclant ne bloque que sur le premier passage"),
             QT_TRANSLATE_NOOP("ActionDialog", "Séquence MIDI|*.MID"), &midFileField_, &browseMidButton_,
             &midBlockingBox_, &midLoopingBox_});
}

// Built apart from the sounds because a video also has a place. Its filter holds three choices,
// each a label and its patterns parted by a bar, with a semicolon between patterns.
ActionPage ActionDialog::BuildAnimPage(QWidget* page) {
  BuildMediaControls(
      page, {QT_TRANSLATE_NOOP("ActionDialog", "Chargement d'un fichier avi"),
             QT_TRANSLATE_NOOP("ActionDialog", "Fichier (rien pour stopper):"), nullptr,
             QT_TRANSLATE_NOOP("ActionDialog", "Toutes Video|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV"),
             &animFileField_, &browseAnimButton_, &animBlockingBox_, &animLoopingBox_});
  // The play flags stay in number1 as for the sounds, so X and Y are in number2 and number3,
  // unlike the BMP and Text pages, where they are number1 and number2.
  return {[this](const ActionEntry& e) {
            SetText(animFileField_, e.text);
            SetNumber(animXField_, e.number2);
            SetNumber(animYField_, e.number3);
            ShowPlayFlags(animBlockingBox_, animLoopingBox_, e.number1);
          },
          [this](ActionEntry& e) {
            e.text = Bytes(animFileField_);
            e.number2 = Number(animXField_);
            e.number3 = Number(animYField_);
            e.number1 = PlayFlagsOf(animBlockingBox_, animLoopingBox_);
          }};
}

ActionPage ActionDialog::BuildExecPage(QWidget* page) {
  Explanation(page, tr("Exécution d'une commande (programme) externe Dos ou Windows."), 2, 14);
  Explanation(page, tr("Pour une session DOS, taper juste COMMAND"), 16, 14);
  Explanation(page, tr("Pour une application Dos/Windows, rentrer l'accès au .EXE"), 30, 14);
  Text(page, tr("ligne de commande:"), 8, 47, 120, 22);
  commandLineField_ = Edit(page, "write.exe", 128, 47, 316);
  browseProgramButton_ = Glyph(page, OpenGlyph(), tr("Choisit le programme"), 448, 46);
  connect(browseProgramButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] {
      Browse(SELVARUNE_TEXT("ActionDialog", "Fichiers exécutables|*.EXE;*.COM;*.BAT|Tout fichier|*.*"),
             commandLineField_);
    });
  });
  // The item's position is the number stored in the entry, 0 for "Normal" up to 4 for "Inactif
  // arrière", so new modes can only be added at the end.
  showModeGroup_ = new RadioGroup(
      tr("Mode d'affichage"),
      {tr("Normal"), tr("Minimisé"), tr("Maximisé"), tr("Inactif devant"), tr("Inactif arrière")}, 3, page);
  showModeGroup_->setGeometry(8, 72, 467, 56);
  showModeGroup_->SetItemIndex(0);
  Explanation(page,
              tr("Attention ! Pour une utilisation sur CD, pensez à recopier l'exécutable dans un chemin identique"),
              130, 30);
  return {[this](const ActionEntry& e) {
            SetText(commandLineField_, e.text);
            // Keeps a number from outside the list usable: 7 shows as item 4 and -1 as item 0, and
            // OK then stores the item shown.
            showModeGroup_->SetItemIndex(std::clamp<int>(e.number1, 0, showModeGroup_->Count() - 1));
          },
          [this](ActionEntry& e) {
            e.text = Bytes(commandLineField_);
            // A group with nothing chosen reports a negative index, stored as 0, "Normal".
            e.number1 = static_cast<std::int16_t>(std::max(0, showModeGroup_->ItemIndex()));
          }};
}

ActionPage ActionDialog::BuildTextPage(QWidget* page) {
  Explanation(page, tr("Placement d'un texte à l'écran"));
  textXField_ = NumberEdit(page, "X=", "40", 20, 36);
  textYField_ = NumberEdit(page, "Y=", "50", 100, 36);
  chooseFontButton_ = Glyph(page, FontGlyph(), tr("Choisit la police du texte"), 190, 31, 32);
  connect(chooseFontButton_, &QToolButton::clicked, this, [this] { Guarded([this] { ChooseFont(); }); });
  placeTextButton_ = Glyph(page, PlaceGlyph(), tr("Place le texte sur le fond de la scène"), 228, 31, 32);
  connect(placeTextButton_, &QToolButton::clicked, this, [this] { Guarded([this] { PlaceText(); }); });
  Text(page, tr("Contenu du message :"), 20, 72, 200, 16);
  messageField_ = Edit(page, "Selvarune", 20, 90, 440);
  return {[this](const ActionEntry& e) {
            SetNumber(textXField_, e.number1);
            SetNumber(textYField_, e.number2);
            SetText(messageField_, e.text);
            // The font has no field on the page: it waits in fontDialogFont_ between Fill and
            // Read. An entry without a font resets it to the default, so that the font of an entry
            // edited earlier does not carry over.
            fontDialogFont_ = e.font != nullptr ? *e.font : Font{};
          },
          [this](ActionEntry& e) {
            e.number1 = Number(textXField_);
            e.number2 = Number(textYField_);
            e.text = Bytes(messageField_);
            // The entry gets its own copy, so a later choice of font in the dialog does not alter
            // entries already made.
            e.font = std::make_unique<Font>(fontDialogFont_);
          }};
}

// Only the command's text is stored. The other controls are helpers for writing that command, so a
// routine typed by hand, even one they do not offer, is kept too.
ActionPage ActionDialog::BuildRoutinePage(QWidget* page) {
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
  // The order has to agree with MediaTypeItem, which gives 1 for MIDI, 2 for ANIM, 3 for CD and 0
  // for anything else.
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
  // These controls overlap, several of them starting at the same point (190, 44), so they cannot
  // all be shown together. All start hidden, since the first routine, the screen refresh, takes no
  // argument; RoutineChoice shows those of the item chosen.
  for (QWidget* control : std::initializer_list<QWidget*>{mediaTypeGroup_, coordinatesBox_, memoFileButton_,
                                                          memoFileLabel_, groupNameLabel_, groupNameField_}) {
    control->hide();
  }

  // The handlers are attached after the starting values are set, so building the page runs none of
  // them and the command field keeps its initial "Flush".
  routineGroup_->onClick = [this](int item) { RoutineChoice(item); };
  mediaTypeGroup_->onClick = [this](int) { RoutineTypeChange(); };
  // The four numbers are arguments of one command, so a change to one of them calls the same
  // handler. It also runs when code sets a field, as ShowRoutine does.
  for (QLineEdit* coordinate : {routineXField_, routineYField_, routineWidthField_, routineHeightField_}) {
    connect(coordinate, &QLineEdit::textChanged, this, [this] { RoutineCoordinatesChange(); });
  }
  connect(groupNameField_, &QLineEdit::textChanged, this, [this] {
    // textChanged also fires when ShowRoutine fills the field; ShowEntry sets building_ for that
    // time, so showing an entry does not rebuild its command. Typed by the user, "Jeux" gives
    // AutoInstall(Jeux).
    if (building_) return;
    routineCommandField_->setText(QStringLiteral("AutoInstall(") + groupNameField_->text() + QStringLiteral(")"));
  });
  connect(memoFileButton_, &QPushButton::clicked, this, [this] { Guarded([this] { RoutineFileName(); }); });
  connect(pickCoordinatesButton_, &QToolButton::clicked, this, [this] {
    Guarded([this] { PickArea(routineXField_, routineYField_, routineWidthField_, routineHeightField_, true); });
  });
  // ShowRoutine works the command backwards into a choice and its arguments, then writes the
  // command itself unchanged, so confirming without an edit returns the same text.
  return {[this](const ActionEntry& e) { ShowRoutine(e.text); },
          [this](ActionEntry& e) { e.text = Bytes(routineCommandField_); }};
}

ActionPage ActionDialog::BuildCdPage(QWidget* page) {
  Explanation(page, tr("Joue une piste CD-Audio"));
  trackField_ = NumberEdit(page, tr("N° de la piste (0 pour arrêter) :"), "1", 100, 56, 180, 50);
  cdLoopingBox_ = Check(page, tr("Bouclant"), 100, 90);
  // The track is in number1 and the looping flag in number2, whereas the WAV and MID pages keep
  // their flags in number1.
  return {[this](const ActionEntry& e) {
            SetNumber(trackField_, e.number1);
            cdLoopingBox_->setChecked(CdFlags::Of(e.number2).looping);
          },
          [this](ActionEntry& e) {
            e.number1 = Number(trackField_);
            e.number2 = CdFlags{cdLoopingBox_->isChecked()}.Number();
          }};
}

ActionPage ActionDialog::BuildPrintPage(QWidget* page) {
  Explanation(page, tr("Imprime la page graphique actuelle"));
  // Radio buttons with the same parent exclude each other in Qt, so checking one clears the other.
  // Fill relies on this: it checks the right button and never unchecks one.
  portraitButton_ = new QRadioButton(tr("Portrait"), page);
  portraitButton_->setGeometry(100, 50, 110, 20);
  portraitButton_->setChecked(true);
  landscapeButton_ = new QRadioButton(tr("Paysage"), page);
  landscapeButton_->setGeometry(100, 74, 110, 20);
  fullPageBox_ = Check(page, tr("Pleine Page"), 250, 62);
  return {[this](const ActionEntry& e) {
            const PrintFlags flags = PrintFlags::Of(e.number1);
            (flags.landscape ? landscapeButton_ : portraitButton_)->setChecked(true);
            fullPageBox_->setChecked(flags.fullPage);
          },
          [this](ActionEntry& e) {
            // Only the landscape button is read; portrait is simply its absence.
            e.number1 = PrintFlags{landscapeButton_->isChecked(), fullPageBox_->isChecked()}.Number();
          }};
}

}  // namespace selvarune
