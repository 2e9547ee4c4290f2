/*
 * Each command works on an action list and its list box together, and relies on row i of the box
 * standing for entry i of the list. The row comes from the box's selection, the change is made in
 * the list, and the box is then refilled from it, except on removal, where the single row is taken
 * out. New or edited entries are built completely and checked for length before the list is
 * touched, so a cancelled or refused command leaves it unchanged.
 */
#include "editor/action_list_commands.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

#include "dialogs/action_dialog.h"
#include "dialogs/condition_dialog.h"
#include "dialogs/zone_picker.h"
#include "model/entry_kinds.h"
#include "model/entry_lines.h"
#include "model/entry_reader.h"
#include "model/line_room.h"
#include "platform/input_query.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

// A list widget can have a current item that is not selected; that counts as no selection and
// gives -1.
int SelectedRow(const QListWidget& box) {
  const QListWidgetItem* item = box.currentItem();
  return item != nullptr && item->isSelected() ? box.row(item) : -1;
}

void Select(QListWidget& box, int row) { box.setCurrentRow(row, QItemSelectionModel::ClearAndSelect); }

}  // namespace

void FillEntryList(QListWidget& box, const ActionList& list) {
  // Clearing and refilling would otherwise send selection signals for a half-filled box.
  const QSignalBlocker blocker(&box);
  box.clear();
  // Constructed with the box as parent, the item adds itself at the end and belongs to the box.
  for (const ShortString& line : EntryLines(list)) new QListWidgetItem(QStringFrom1252(line.View()), &box);
  RefreshEntryTips(box);
  box.setCurrentRow(-1);
}

void RefreshEntryTips(QListWidget& box) {
  const QFontMetrics metrics(box.font());
  // The list's own width less its scroll bar: known before the window is first shown.
  const int room = box.contentsRect().width() - box.verticalScrollBar()->sizeHint().width() - 4;
  for (int row = 0; row < box.count(); ++row) {
    QListWidgetItem* item = box.item(row);
    const bool cut = metrics.horizontalAdvance(item->text()) > room;
    item->setToolTip(cut ? item->text() : QString());
  }
}

bool AddEntry(ActionList& list, QListWidget& box, int mask, ConditionDialog& conditions, ActionDialog& actions,
              const Arbo& arbo, MessageBoxes& boxes) {
  std::unique_ptr<Condition> condition = conditions.ChooseCondition(mask);
  if (!condition) return false;
  std::unique_ptr<ActionEntry> entry = actions.ChooseAction(arbo);
  if (!entry) return false;  // the condition goes with it
  entry->condition = std::move(condition);
  // Checked only once the condition is attached, as both are part of the entry's line. On refusal
  // the entry is destroyed here, before it reaches the list.
  if (!EntryFits(*entry)) {
    boxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Texte de l'action")), "", BoxButtons::Ok, BoxIcon::Error);
    return false;
  }
  EntryChain chain;
  chain.push_back(std::move(entry));
  AppendEntries(list, std::move(chain));
  FillEntryList(box, list);
  return true;
}

bool EditSelectedEntry(ActionList& list, QListWidget& box, int mask, ConditionDialog& conditions, ActionDialog& actions,
                       const Arbo& arbo, MessageBoxes& boxes) {
  const int row = SelectedRow(box);
  if (row < 0 || row >= static_cast<int>(list.size())) return false;
  // This reference points into the list, so it must not be used after the entry is replaced below.
  const ActionEntry& current = *list[static_cast<std::size_t>(row)];
  // The pointer is null for an entry that has no condition.
  std::unique_ptr<Condition> condition = conditions.EditCondition(mask, current.condition.get());
  if (!condition) return false;
  std::unique_ptr<ActionEntry> entry = actions.EditAction(arbo, current);
  if (!entry) return false;
  // An entry read without condition keeps none while it is still "Toujours" without test.
  const bool none =
      current.condition == nullptr && condition->kind == ConditionKind::Always && condition->variableCondition.Empty();
  if (!none) entry->condition = std::move(condition);
  if (!EntryFits(*entry)) {
    boxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Texte de l'action")), "", BoxButtons::Ok, BoxIcon::Error);
    return false;
  }
  // The assignment destroys the old entry. The other rows keep their places, so the same row can
  // be selected again after the refill.
  list[static_cast<std::size_t>(row)] = std::move(entry);
  FillEntryList(box, list);
  Select(box, row);
  return true;
}

void RemoveSelectedEntry(ActionList& list, QListWidget& box, MessageBoxes& boxes, std::string_view nothingSelected) {
  const int row = SelectedRow(box);
  if (row < 0) {
    boxes.Show(nothingSelected, "", BoxButtons::Ok, BoxIcon::None);
    return;
  }
  RemoveEntryAt(list, row);
  // takeItem hands ownership to the caller, hence the delete. Dropping the same row from the box
  // keeps the rows matched with the entries without a refill.
  delete box.takeItem(row);
  box.setCurrentRow(-1);
}

bool MoveSelectedEntry(ActionList& list, QListWidget& box, int key) {
  // From here row becomes the lower of the two places to swap. With row 1 selected, Down makes it
  // 2, swaps entries 1 and 2 and selects 2; with row 2 selected, Up swaps the same pair and
  // selects 1. The first row on Up, the last on Down and no selection all return false.
  int row = SelectedRow(box);
  bool down = false;
  if (key == Qt::Key_Down) {
    if (row < 0 || row >= box.count() - 1) return false;
    ++row;
    down = true;
  } else if (key != Qt::Key_Up) {
    return false;
  }
  if (row < 1 || row >= static_cast<int>(list.size())) return false;
  // The records change places; each keeps its identity and content.
  std::swap(list[static_cast<std::size_t>(row - 1)], list[static_cast<std::size_t>(row)]);
  FillEntryList(box, list);
  Select(box, down ? row : row - 1);
  return true;
}

void RewriteSelectedEntry(ActionList& list, QListWidget& box, InputQuery& query, const ModelServices& services) {
  const int row = SelectedRow(box);
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  const ShortString line = ToWindows1252(box.item(row)->text());
  const auto edited = query.Ask(SELVARUNE_TEXT("MainWindow", "Modifier une action conditionnelle"),
                                SELVARUNE_TEXT("MainWindow", "\tModifier cette action initiale"), line.View());
  if (!edited) return;
  // Tested on the raw answer, before the line reader sees it; the entry in the list stays as it
  // was.
  if (edited->size() > ShortString::kMaxLength) {
    services.messageBoxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Texte de l'action")), "", BoxButtons::Ok,
                               BoxIcon::Error);
    return;
  }
  EntryChain chain = ReadEntryLine(*edited, services);
  // A text that yields no entry changes nothing, so clearing the line does not remove the entry.
  if (chain.empty()) return;
  // Only the first entry of the line is used: one entry replaces one entry.
  list[static_cast<std::size_t>(row)] = std::move(chain.front());
  FillEntryList(box, list);
  Select(box, row);
}

void PlacePictureButton(Scene& scene, Surface& surface, const ZonePicker& picker) {
  // One entry is filled in and the other two are cloned from it in turn, so all three share the
  // action kind, corner and flags. The clones must be taken before the originals are moved into a
  // chain.
  auto pressed = std::make_unique<ActionEntry>();
  pressed->condition = std::make_unique<Condition>();
  pressed->condition->kind = ConditionKind::ClicGDown;
  pressed->kind = ActionKind::BMP;
  pressed->text = picker.PressedPicture;
  pressed->number1 = picker.x1;
  pressed->number2 = picker.y1;
  pressed->number3 = PictureFlags{.ignorePalette = true}.Number();

  auto raised = pressed->Clone();
  raised->condition->kind = ConditionKind::ClicGUp;
  raised->text = picker.RaisedPicture;

  auto shown = raised->Clone();
  // Without a condition, this copy of the raised picture serves the scene's Init list, so the
  // button is shown before any click.
  shown->condition.reset();

  EntryChain surfaceEntries;
  surfaceEntries.push_back(std::move(pressed));
  surfaceEntries.push_back(std::move(raised));
  AppendEntries(surface.actions, std::move(surfaceEntries));
  EntryChain initEntries;
  initEntries.push_back(std::move(shown));
  AppendEntries(scene.init, std::move(initEntries));
}

}  // namespace selvarune
