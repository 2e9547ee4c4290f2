// The action dialog filled with an entry to edit: its page shown, and that
// page's controls holding the entry's fields as OK would read them back (its
// ActionPage's Fill); the Routine page's choice read from its command.

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include "dialogs/action_dialog.h"
#include "dialogs/radio_group.h"
#include "model/text_operations.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

// The media bar's device word as the routine's "Type" group lists them.
int MediaTypeItem(std::string_view word) {
  // Compared in capitals, so "midi" and "MIDI" both give item 1. A word not listed here, or an
  // empty one, gives item 0.
  const ShortString upper = UpperCaseAscii(word);
  if (upper == "MIDI") return 1;
  if (upper == "ANIM") return 2;
  if (upper == "CD") return 3;
  return 0;
}

}  // namespace

std::unique_ptr<ActionEntry> ActionDialog::EditAction(const Arbo& arbo, const ActionEntry& entry) {
  // The scene lists are refilled before the entry is shown, because ShowEntry selects a scene by
  // looking its name up in their rows.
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
  kindPages_[static_cast<std::size_t>(page)].Fill(e);
  building_ = false;
}

// The routine's choice and its fields read from the command as a run reads it;
// the command itself stays as written.
void ActionDialog::ShowRoutine(const ShortString& command) {
  const ShortString word = LeadingWord(command.View());
  const auto argument = [&command](int k) { return ArgumentAt(command.View(), k); };
  // An argument that is no number takes the fallback; the result is then cut to a signed 16-bit
  // value, as a number field does, so 40000 shows as -25536.
  const auto number = [&argument](int k, int fallback) {
    return QString::number(Low16(IntegerOr(argument(k).View(), fallback)));
  };
  // Stays -1 when the command's first word is none of those below.
  int item = -1;
  if (word == "FLUSH") {
    item = 0;
  } else if (word == "SHOWMEDIABAR" || word == "HIDEMEDIABAR") {
    // Both commands carry a media type as argument 1, but only SHOWMEDIABAR has a position and
    // size after it, in arguments 2 to 5.
    item = word == "SHOWMEDIABAR" ? 1 : 2;
    mediaTypeGroup_->SetItemIndex(MediaTypeItem(argument(1).View()));
    if (item == 1) {
      routineXField_->setText(number(2, 0));
      routineYField_->setText(number(3, 0));
      routineWidthField_->setText(number(4, 253));
      routineHeightField_->setText(number(5, 32));
    }
  } else if (word == "SHOWMEMO") {
    // There is no type word here, so the position and size start at argument 1 and the file name
    // comes fifth.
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
  // For an unknown command the choice and its fields stay as they were, and just the command text
  // below shows the entry.
  if (item >= 0) {
    routineGroup_->SetItemIndex(item);
    // Called by hand because checking an item from code does not count as a click, so the group's
    // click handler does not run.
    RoutineChoice(item);  // the controls of that choice shown
  }
  // Written last, so that the field ends up with the entry's own text whatever the steps above put
  // into it.
  routineCommandField_->setText(QStringFrom1252(command.View()));
}

}  // namespace selvarune
