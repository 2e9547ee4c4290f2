// The action dialog's behaviour: the entry made on OK, the scene lists, the
// browse buttons, the routine builder, the pickers and the cursor preview.

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "dialogs/action_dialog.h"
#include "dialogs/focus_frame.h"
#include "dialogs/font_chooser.h"
#include "dialogs/number_field.h"
#include "dialogs/portable_path.h"
#include "dialogs/radio_group.h"
#include "dialogs/tab_row.h"
#include "dialogs/zone_picker.h"
#include "model/cursor_table.h"
#include "model/unwritable_texts.h"
#include "platform/errors.h"
#include "platform/file_dialogs.h"
#include "platform/image_files.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

std::int16_t Number(const QLineEdit* edit) { return NumberOf(edit); }
ShortString Bytes(const QLineEdit* edit) { return ShortString(ToWindows1252(edit->text())); }

// The author drags the piece the picker shows (its button hidden meanwhile);
// where its top-left corner lands goes to the two fields.
void PlaceWithPicker(ZonePicker& picker, PickerMode mode, QLineEdit* xField, QLineEdit* yField) {
  picker.buttonItem_->setVisible(false);
  // The button comes back whether or not the piece was placed; without a placement both fields
  // keep their numbers.
  const bool placed = picker.PickZone(mode);
  picker.buttonItem_->setVisible(true);
  if (!placed) return;
  SetNumber(xField, picker.x1);
  SetNumber(yField, picker.y1);
}

}  // namespace

// Runs the work and turns an ArboError into an error box, so that the dialog stays open.
// Exceptions of other types pass through to the caller.
void ActionDialog::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const ArboError& error) {
    services_.messageBoxes.ShowError(error.Text());
  }
}

void ActionDialog::RefillSceneLists(const Arbo& arbo) {
  // Kept for Browse and RoutineFileName, which start from this file's folder and shorten the
  // chosen names against it.
  arboFile_ = arbo.fileName.Str();
  // A scene name kept from an earlier edited entry must not reach the next one.
  missingScene_ = ShortString();
  gotoSceneList_->clear();
  for (const auto& scene : arbo.scenes) gotoSceneList_->addItem(QStringFrom1252(scene->name.View()));
  callSceneList_->clear();
  for (const auto& scene : arbo.scenes) callSceneList_->addItem(QStringFrom1252(scene->name.View()));
  // An arbo without scenes leaves both lists empty and without a current row.
  if (!arbo.scenes.empty()) {
    gotoSceneList_->setCurrentRow(0);
    callSceneList_->setCurrentRow(0);
  }
}

std::unique_ptr<ActionEntry> ActionDialog::ChooseAction(const Arbo& arbo) {
  RefillSceneLists(arbo);
  return RunDialog();
}

// Shows the dialog until it gives an entry that can be written or the author cancels. The result
// is null on cancel, also after a refused entry, because the refused one is dropped before the
// dialog shows again.
std::unique_ptr<ActionEntry> ActionDialog::RunDialog() {
  std::unique_ptr<ActionEntry> entry;
  while (exec() == QDialog::Accepted) {
    entry = BuildEntry();
    // A text the script cannot carry would come back changed: the author
    // mends it in the dialog, which shows again as it was left.
    const std::vector<std::string> problems = UnwritableTexts(*entry);
    if (problems.empty()) break;
    // One problem at a time: the others, if still there, come up at the next OK.
    services_.messageBoxes.ShowError(problems.front());
    entry.reset();
  }
  if (cursorPreviewed_) {
    // The preview must not outlive the dialog: the editor gets its arrow back.
    PreviewCursor(0);
    cursorPreviewed_ = false;
  }
  return entry;
}

// The page's index serves twice, as the ActionKind code and as the place in kindPages_, so the
// tabs, the stack, the enum and that vector must keep the same order. Read then fills the fields
// from that page's controls.
std::unique_ptr<ActionEntry> ActionDialog::BuildEntry() {
  auto entry = std::make_unique<ActionEntry>();
  const int page = PageIndex();
  entry->kind = static_cast<ActionKind>(page);
  kindPages_[static_cast<std::size_t>(page)].Read(*entry);
  return entry;
}

void ActionDialog::Browse(const std::string& filter, QLineEdit* target) {
  FileDialogRequest request;
  request.title = SELVARUNE_TEXT("ActionDialog", "Choix d'un fichier");
  request.filter = filter;
  request.initialPath = BrowseStart(openDialogFileName_, arboFile_);
  const auto file = services_.fileDialogs.Open(request);
  // On cancel the field and the remembered file stay as they were.
  if (!file) return;
  openDialogFileName_ = *file;
  // A command line runs from anywhere: only media files go relative.
  target->setText(QStringFrom1252(target == commandLineField_ ? *file : PortableName(*file, arboFile_)));
}

// The routine builder.

QString ActionDialog::MediaBarWord() const {
  static const char* const kWords[] = {"Wav", "Midi", "Anim", "CD"};
  // The clamp keeps the index inside the four words: -1 would give Wav, 7 would give CD.
  return QString::fromLatin1(kWords[std::clamp(mediaTypeGroup_->ItemIndex(), 0, 3)]);
}

QString ActionDialog::ShowMediaBarCommand() const {
  // With Wav chosen and the fields at 10, 20, 200 and 30 this gives
  // ShowMediaBar(Wav,10,20,200,30).
  return QStringLiteral("ShowMediaBar(%1,%2,%3,%4,%5)")
      .arg(MediaBarWord())
      .arg(Number(routineXField_))
      .arg(Number(routineYField_))
      .arg(Number(routineWidthField_))
      .arg(Number(routineHeightField_));
}

QString ActionDialog::ShowMemoCommand() const {
  // The file name goes in last: each arg call replaces the lowest marker left in the whole text,
  // so a name holding %1 would be altered by any call after it.
  return QStringLiteral("ShowMemo(%1,%2,%3,%4,%5)")
      .arg(Number(routineXField_))
      .arg(Number(routineYField_))
      .arg(Number(routineWidthField_))
      .arg(Number(routineHeightField_))
      .arg(memoFileLabel_->text());
}

// Shows only the controls the chosen routine needs, then writes its command afresh over what the
// field held. The media types serve items 1 and 2, the coordinates 1 and 3, the file button and
// label 3, the group name 5. An item outside 0 to 5 hides them all and leaves the command as it
// is.
void ActionDialog::RoutineChoice(int item) {
  mediaTypeGroup_->setVisible(item == 1 || item == 2);
  coordinatesBox_->setVisible(item == 1 || item == 3);
  memoFileButton_->setVisible(item == 3);
  memoFileLabel_->setVisible(item == 3);
  groupNameLabel_->setVisible(item == 5);
  groupNameField_->setVisible(item == 5);
  switch (item) {
    case 0: routineCommandField_->setText(QStringLiteral("Flush")); break;
    case 1: routineCommandField_->setText(ShowMediaBarCommand()); break;
    case 2: routineCommandField_->setText(QStringLiteral("HideMediaBar(%1)").arg(MediaBarWord())); break;
    case 3: routineCommandField_->setText(ShowMemoCommand()); break;
    case 4: routineCommandField_->setText(QStringLiteral("HideMemo")); break;
    case 5: routineCommandField_->setText(QStringLiteral("AutoInstall(%1)").arg(groupNameField_->text())); break;
    default: break;
  }
}

// The media types show only for items 1 and 2, so whatever is not the first is taken as
// HideMediaBar.
void ActionDialog::RoutineTypeChange() {
  routineCommandField_->setText(
      routineGroup_->ItemIndex() == 1 ? ShowMediaBarCommand() : QStringLiteral("HideMediaBar(%1)").arg(MediaBarWord()));
}

void ActionDialog::RoutineCoordinatesChange() {
  // Setting the fields' first values while the pages are built must not write a command.
  if (building_) return;
  routineCommandField_->setText(routineGroup_->ItemIndex() == 1 ? ShowMediaBarCommand() : ShowMemoCommand());
}

void ActionDialog::RoutineFileName() {
  FileDialogRequest request;
  request.title = SELVARUNE_TEXT("ActionDialog", "Choix d'un fichier");
  request.filter = SELVARUNE_TEXT("ActionDialog", "Tout fichier|*.*|Fichiers Texte|*.TXT");
  request.initialPath = BrowseStart(openDialogFileName_, arboFile_);
  if (const auto file = services_.fileDialogs.Open(request)) {
    openDialogFileName_ = *file;
    memoFileLabel_->setText(QStringFrom1252(PortableName(*file, arboFile_)));
  }
  // Done on cancel too: the command is then rebuilt with the name the label already had, replacing
  // anything typed by hand.
  routineCommandField_->setText(ShowMemoCommand());
}

// The pickers.

void ActionDialog::PickArea(QLineEdit* x1, QLineEdit* y1, QLineEdit* x2, QLineEdit* y2, bool sizes) {
  if (services_.picker == nullptr) return;
  ZonePicker& picker = *services_.picker;
  const int left = Number(x1);
  const int top = Number(y1);
  // With sizes, the last two fields hold a width and a height, not a corner: x 10 and width 50
  // make a right edge of 60. The way back subtracts, so a pick from 20 to 80 writes x 20 and width
  // 60.
  const int right = sizes ? left + Number(x2) : Number(x2);
  const int bottom = sizes ? top + Number(y2) : Number(y2);
  picker.DrawFocusFrame(left, top, right, bottom);
  picker.buttonItem_->setVisible(false);
  const bool picked = picker.PickZone(ModeRectangle);
  picker.buttonItem_->setVisible(true);
  // Same corners as the first call, which is why they are held in locals and the fields are
  // written only afterwards.
  picker.DrawFocusFrame(left, top, right, bottom);
  if (!picked) return;
  const int px1 = picker.x1;
  const int py1 = picker.y1;
  const int px2 = picker.x2;
  const int py2 = picker.y2;
  SetNumber(x1, px1);
  SetNumber(y1, py1);
  SetNumber(x2, sizes ? px2 - px1 : px2);
  SetNumber(y2, sizes ? py2 - py1 : py2);
}

void ActionDialog::PlacePicture() {
  const ShortString name = Bytes(bmpFileField_);
  // The file is looked up before the picker is checked, so a missing picture is reported even when
  // there is no picker.
  const auto file = services_.paths.Resolve(name.View());
  if (!file) {
    services_.messageBoxes.Show(WithArguments(SELVARUNE_TEXT("ActionDialog", "Fichier introuvable\n%1"), {name.Str()}),
                                SELVARUNE_TEXT("ActionDialog", "Information"), BoxButtons::Ok, BoxIcon::Information);
    return;
  }
  if (services_.picker == nullptr) return;
  // The picker must have its piece before PlaceWithPicker lets the author drag it; PlaceText keeps
  // the same order.
  services_.picker->SetPiecePicture(services_.images.Load(*file));
  PlaceWithPicker(*services_.picker, ModePicture, bmpXField_, bmpYField_);
}

void ActionDialog::PlaceText() {
  if (services_.picker == nullptr) return;
  services_.picker->SetPieceText(Bytes(messageField_).View(), fontDialogFont_);
  PlaceWithPicker(*services_.picker, ModeText, textXField_, textYField_);
}

void ActionDialog::ChooseFont() {
  // No font chosen leaves the current one, which the next Text entry will carry.
  if (auto font = services_.fontChooser.Choose(fontDialogFont_)) fontDialogFont_ = *font;
}

// The cursor preview.

void ActionDialog::PreviewCursor(int number) { services_.cursorTable.SelectCursor(number, services_.cursors); }

// Turns the page by moving the tab row, whose signal then changes the stack. Keys that do not turn
// a page go on to QDialog, which handles Enter and Escape.
void ActionDialog::keyPressEvent(QKeyEvent* event) {
  int by = 0;
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_PageDown || (event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier)))
      by = 1;
    // Qt reports Shift+Tab as Backtab, a key of its own, hence no test of Shift here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_Backtab) by = -1;
  }
  if (by == 0) {
    QDialog::keyPressEvent(event);
    return;
  }
  const int count = pageTabs_->count();
  // Adding the count keeps the sum from going negative and wraps both ways: with 16 tabs, back
  // from 0 gives 15, and on from 15 gives 0.
  pageTabs_->setCurrentIndex((pageTabs_->currentIndex() + by + count) % count);
}

// Previews the list's current cursor while the mouse moves over the list, and puts cursor 0 back
// when it moves over the rest of the page.
bool ActionDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    // A Qt list receives its mouse events on its viewport, not on the list widget itself.
    if (watched == cursorList_->viewport()) {
      const ShortString name =
          ToWindows1252(cursorList_->currentItem() ? cursorList_->currentItem()->text() : QString());
      for (int number = 0; number < CursorTable::kCount; ++number) {
        if (CursorTable::Name(number) == name.View()) {
          PreviewCursor(number);
          // Tells RunDialog to put the arrow back once the dialog has closed. A name not in the
          // table leaves both the cursor and this mark alone.
          cursorPreviewed_ = true;
          break;
        }
      }
    } else if (watched == cursorPage_) {
      PreviewCursor(0);
    }
  }
  // The event is only observed: the base class decides, so the list still gets its mouse moves.
  return QDialog::eventFilter(watched, event);
}

}  // namespace selvarune
