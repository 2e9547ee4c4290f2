// The action dialog filled with an entry to edit: its page shown, and that
// page's controls holding the entry's fields as OK would read them back.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

#include "dialogs/action_dialog.h"
#include "dialogs/number_field.h"
#include "dialogs/radio_group.h"
#include "model/cursor_table.h"
#include "model/entry_kinds.h"
#include "model/text_operations.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

void SetText(QLineEdit* edit, const ShortString& text) { edit->setText(QStringFrom1252(text.View())); }

// Selects the row holding `text`; none when no row does (false then).
bool SelectText(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) {
    list->clearSelection();
    list->setCurrentRow(-1);
    return false;
  }
  list->setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
  return true;
}

void ShowPlayFlags(QCheckBox* blocking, QCheckBox* looping, std::int16_t number) {
  const PlayFlags flags = PlayFlags::Of(number);
  blocking->setChecked(flags.blocking);
  looping->setChecked(flags.looping);
}

void SelectRow(QListWidget* list, int row) { list->setCurrentRow(std::clamp(row, 0, list->count() - 1)); }

// The media bar's device word as the routine's "Type" group lists them.
int MediaTypeItem(std::string_view word) {
  const ShortString upper = UpperCaseAscii(word);
  if (upper == "MIDI") return 1;
  if (upper == "ANIM") return 2;
  if (upper == "CD") return 3;
  return 0;
}

}  // namespace

std::unique_ptr<ActionEntry> ActionDialog::EditAction(const Arbo& arbo, const ActionEntry& entry) {
  RefillSceneLists(arbo);
  ShowEntry(entry);
  return RunDialog();
}

void ActionDialog::ShowEntry(const ActionEntry& e) {
  const int page = static_cast<int>(e.kind);
  if (page < 0 || page >= pages_->count()) return;
  ShowPage(page);
  // The routine's fields rebuild its command as they change: not while filled.
  building_ = true;
  const auto jump = [&](QListWidget* scenes, QCheckBox* reset) {
    if (!SelectText(scenes, QStringFrom1252(e.sceneName.View()))) missingScene_ = e.sceneName;
    reset->setChecked(!e.text.Empty());
  };
  switch (e.kind) {
    case ActionKind::Nop:
    case ActionKind::Return: break;
    case ActionKind::End: SetNumber(exitCodeField_, e.number1); break;
    case ActionKind::Goto: jump(gotoSceneList_, gotoResetTimerBox_); break;
    case ActionKind::Call:
      jump(callSceneList_, callResetTimerBox_);
      SetNumber(callX1Field_, e.number1);
      SetNumber(callY1Field_, e.number2);
      SetNumber(callX2Field_, e.number3);
      SetNumber(callY2Field_, e.number4);
      break;
    case ActionKind::Curseur: SelectText(cursorList_, QStringFrom1252(CursorTable::Name(e.number1))); break;
    case ActionKind::ReDefVar: SetText(assignmentField_, e.text); break;
    case ActionKind::BMP: {
      SetText(bmpFileField_, e.text);
      SetNumber(bmpXField_, e.number1);
      SetNumber(bmpYField_, e.number2);
      const PictureFlags flags = PictureFlags::Of(static_cast<std::uint16_t>(e.number3));
      SelectRow(appearanceList_, flags.appearance);
      SelectRow(disappearanceList_, flags.disappearance);
      refreshBox_->setChecked(flags.refresh);
      ignorePaletteBox_->setChecked(flags.ignorePalette);
      break;
    }
    case ActionKind::WAV:
      SetText(wavFileField_, e.text);
      ShowPlayFlags(wavBlockingBox_, wavLoopingBox_, e.number1);
      break;
    case ActionKind::MID:
      SetText(midFileField_, e.text);
      ShowPlayFlags(midBlockingBox_, midLoopingBox_, e.number1);
      break;
    case ActionKind::ANIM:
      SetText(animFileField_, e.text);
      SetNumber(animXField_, e.number2);
      SetNumber(animYField_, e.number3);
      ShowPlayFlags(animBlockingBox_, animLoopingBox_, e.number1);
      break;
    case ActionKind::Exec:
      SetText(commandLineField_, e.text);
      showModeGroup_->SetItemIndex(std::clamp<int>(e.number1, 0, showModeGroup_->Count() - 1));
      break;
    case ActionKind::Text:
      SetNumber(textXField_, e.number1);
      SetNumber(textYField_, e.number2);
      SetText(messageField_, e.text);
      fontDialogFont_ = e.font != nullptr ? *e.font : Font{};
      break;
    case ActionKind::Routine: ShowRoutine(e.text); break;
    case ActionKind::CD:
      SetNumber(trackField_, e.number1);
      cdLoopingBox_->setChecked(CdFlags::Of(e.number2).looping);
      break;
    case ActionKind::Print: {
      const PrintFlags flags = PrintFlags::Of(e.number1);
      (flags.landscape ? landscapeButton_ : portraitButton_)->setChecked(true);
      fullPageBox_->setChecked(flags.fullPage);
      break;
    }
  }
  building_ = false;
}

// The routine's choice and its fields read from the command as a run reads it;
// the command itself stays as written.
void ActionDialog::ShowRoutine(const ShortString& command) {
  const ShortString word = LeadingWord(command.View());
  const auto argument = [&command](int k) { return ArgumentAt(command.View(), k); };
  const auto number = [&argument](int k, int fallback) {
    return QString::number(Low16(IntegerOr(argument(k).View(), fallback)));
  };
  int item = -1;
  if (word == "FLUSH") {
    item = 0;
  } else if (word == "SHOWMEDIABAR" || word == "HIDEMEDIABAR") {
    item = word == "SHOWMEDIABAR" ? 1 : 2;
    mediaTypeGroup_->SetItemIndex(MediaTypeItem(argument(1).View()));
    if (item == 1) {
      routineXField_->setText(number(2, 0));
      routineYField_->setText(number(3, 0));
      routineWidthField_->setText(number(4, 253));
      routineHeightField_->setText(number(5, 32));
    }
  } else if (word == "SHOWMEMO") {
    item = 3;
    routineXField_->setText(number(1, 0));
    routineYField_->setText(number(2, 0));
    routineWidthField_->setText(number(3, 0));
    routineHeightField_->setText(number(4, 0));
    memoFileLabel_->setText(QStringFrom1252(argument(5).View()));
  } else if (word == "HIDEMEMO") {
    item = 4;
  } else if (word == "AUTOINSTALL") {
    item = 5;
    groupNameField_->setText(QStringFrom1252(argument(1).View()));
  }
  if (item >= 0) {
    routineGroup_->SetItemIndex(item);
    RoutineChoice(item);  // the controls of that choice shown
  }
  routineCommandField_->setText(QStringFrom1252(command.View()));
}

}  // namespace selvarune
