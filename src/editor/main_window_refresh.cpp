// Rebuilding the main window's lists from the arbo, and the selections.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <string>

#include "editor/main_window.h"
#include "model/line_room.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/system_facts.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Fills the editor's lists from arbo_ and turns a chosen row into SelectedScene and
// SelectedSurface, which point into arbo_ and own nothing. RefreshEditor rebuilds everything and
// has to run whenever the scenes are replaced. It goes through SelectScene, which shows the
// scene's first surface, its action lists and, through RefreshJumps, its callers and callees. Code
// that moves the scene list's row blocks the list's signals and then calls SelectScene itself, so
// the selection is worked out once. Jumps refer to scenes by name, so a jump may name a scene that
// does not exist.
bool IsJump(const ActionEntry& entry) { return entry.kind == ActionKind::Goto || entry.kind == ActionKind::Call; }

// Every list of a scene in the order the callers and callees are gathered.
template <typename Visit>
void ForEachEntry(const Scene& scene, Visit visit) {
  for (const ActionList* list : {&scene.init, &scene.term, &scene.glob}) {
    for (const auto& entry : *list) visit(*entry);
  }
  for (const auto& surface : scene.surfaces) {
    for (const auto& entry : surface->actions) visit(*entry);
  }
}

// Sorted by the list itself; then, from the first item, an item equal to the
// next one is deleted.
void FillSortedOnce(QListWidget* list, const std::vector<ShortString>& names) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (const ShortString& name : names) list->addItem(QStringFrom1252(name));
  list->sortItems();
  // After a deletion i stays put, so a run of equals shrinks to one: B, A, B, B sorts to A, B, B,
  // B and ends as A, B. takeItem hands the item over to the caller, hence the delete. Lists of no
  // item or one never enter the loop.
  for (int i = 0; i + 1 < list->count();) {
    if (list->item(i)->text() == list->item(i + 1)->text()) {
      delete list->takeItem(i);
    } else {
      ++i;
    }
  }
  list->setCurrentRow(-1);
}

// Gives the first row with exactly this text, or -1. GoToCallee depends on the -1 to tell that a
// jump leads to no scene.
int RowOf(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == text) return i;
  }
  return -1;
}

}  // namespace

void MainWindow::RefreshVariables() {
  const QSignalBlocker blocker(variableList_);
  variableList_->clear();
  for (const auto& variable : arbo_.variables) {
    variableList_->addItem(QStringFrom1252((variable->name + "=") + variable->initialValue.View()));
  }
}

void MainWindow::RefreshEditor() {
  RefreshVariables();
  FillList(arboActionList_, arbo_.globalActions);
  {
    // A combo box makes the first item added to it current and signals the change. Unblocked,
    // filling the selector could pass for the author picking the first scene as the start scene.
    const QSignalBlocker comboBlocker(startSceneSelector_);
    const QSignalBlocker listBlocker(sceneList_);
    startSceneSelector_->clear();
    sceneList_->clear();
    for (const auto& scene : arbo_.scenes) {
      startSceneSelector_->addItem(QStringFrom1252(scene->name));
      sceneList_->addItem(QStringFrom1252(scene->name));
    }
    // Undoes the automatic choice of the first item. With no scenes it stays at -1; otherwise the
    // last line of the method sets the row of the real start scene.
    startSceneSelector_->setCurrentIndex(-1);
  }
  if (arbo_.scenes.empty()) {
    sceneBox_->hide();
    // Both pointers may still lead to scenes or surfaces that arbo_ no longer holds, and the other
    // methods test them only for null.
    SelectedScene = nullptr;
    SelectedSurface = nullptr;
    return;
  }
  sceneBox_->show();
  {
    const QSignalBlocker blocker(sceneList_);
    sceneList_->setCurrentRow(0);
  }
  SelectScene();
  const QSignalBlocker blocker(startSceneSelector_);
  startSceneSelector_->setCurrentIndex(StartSceneRow());
}

// Compares pointers, not names, so of two scenes with the same name the right row is found.
// Without a start scene the answer is -1, which leaves the selector blank.
int MainWindow::StartSceneRow() const {
  for (std::size_t i = 0; i < arbo_.scenes.size(); ++i) {
    if (arbo_.scenes[i].get() == arbo_.startScene) return static_cast<int>(i);
  }
  return -1;
}

void MainWindow::SelectScene() {
  const QListWidgetItem* item = sceneList_->currentItem();
  if (item == nullptr) return;
  // By the item's name: of two scenes of the same name, the first is shown.
  SelectedScene = arbo_.FindScene(ToWindows1252(item->text()));
  if (SelectedScene == nullptr) return;

  if (!SelectedScene->surfaces.empty()) {
    surfaceBox_->show();
    // The scroller is set before SelectSurface, which reads from it which surface to show and how
    // many there are.
    SetSurfaceScroller(static_cast<int>(SelectedScene->surfaces.size()), 1);
    SelectedSurface = SelectedScene->surfaces.front().get();
    SelectSurface();
  } else {
    surfaceBox_->hide();
    SelectedSurface = nullptr;
  }
  FillList(sceneActionList_, SelectedScene->glob);
  FillList(initList_, SelectedScene->init);
  FillList(finalList_, SelectedScene->term);
  RefreshJumps();
}

// A scene that jumps to itself is among both its callers and its callees. A scene with three jumps
// here is gathered three times and reduced to one row by FillSortedOnce.
void MainWindow::RefreshJumps() {
  if (SelectedScene == nullptr) return;
  std::vector<ShortString> callers;
  for (const auto& scene : arbo_.scenes) {
    ForEachEntry(*scene, [&](const ActionEntry& entry) {
      if (IsJump(entry) && entry.sceneName == SelectedScene->name) callers.push_back(scene->name);
    });
  }
  FillSortedOnce(callerList_, callers);

  std::vector<ShortString> callees;
  ForEachEntry(*SelectedScene, [&](const ActionEntry& entry) {
    if (IsJump(entry)) callees.push_back(entry.sceneName);
  });
  FillSortedOnce(calleeList_, callees);
}

void MainWindow::SelectSurface() {
  if (SelectedScene == nullptr) return;
  const int p = surfaceScroller_->value();
  const int n = surfaceScroller_->maximum();
  // The scroller counts from 1 and the vector from 0: value 2 of 5 shows surfaces[1] and the label
  // "2/5". A value outside the scene's surfaces leaves the selection and the fields as they are.
  if (p < 1 || p > static_cast<int>(SelectedScene->surfaces.size())) return;
  SelectedSurface = SelectedScene->surfaces[static_cast<std::size_t>(p - 1)].get();
  surfaceNumberLabel_->setText(QString::number(p) + QChar(u'/') + QString::number(n));
  surfaceNumberLabel_->adjustSize();
  // Each field stores back what it shows.
  Surface* shown = SelectedSurface;
  x1Field_->setText(QString::number(shown->x1));
  x2Field_->setText(QString::number(shown->x2));
  y1Field_->setText(QString::number(shown->y1));
  y2Field_->setText(QString::number(shown->y2));
  std::string name;
  if (SelectedScene->access != nullptr) {
    // Zone names are keyed by the surface's number from 1, not by its index. With no entry the
    // name stays empty and the field is cleared, so the name of the surface shown before does not
    // linger.
    const auto found = SelectedScene->access->zoneNames.find(p);
    if (found != SelectedScene->access->zoneNames.end()) name = found->second;
  }
  accessibleNameField_->setText(QStringFrom1252(name));
  FillList(surfaceActionList_, shown->actions);
}

void MainWindow::SetStartScene() {
  if (startSceneSelector_->currentIndex() < 0) return;
  Scene* picked = arbo_.FindScene(ToWindows1252(startSceneSelector_->currentText()));
  if (picked == nullptr) return;
  if (!SceneNameFits(arbo_, picked->name.View(), true)) {
    // The settings' line holds the start scene's name and the title.
    services_.messageBoxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Nom de scène de départ")), "", BoxButtons::Ok,
                                BoxIcon::Error);
    // The refused choice is taken back on screen: arbo_.startScene has not changed, and the
    // selector returns to its row without signalling another choice.
    const QSignalBlocker blocker(startSceneSelector_);
    startSceneSelector_->setCurrentIndex(StartSceneRow());
    return;
  }
  arbo_.startScene = picked;
}

void MainWindow::GoToCaller() {
  const QListWidgetItem* item = callerList_->currentItem();
  if (item == nullptr) return;
  const int row = RowOf(sceneList_, item->text());
  if (row < 0) return;
  {
    const QSignalBlocker blocker(sceneList_);
    sceneList_->setCurrentRow(row);
  }
  // SelectScene ends by refilling callerList_, which deletes the item read above, so item must not
  // be used after this call.
  SelectScene();
}

void MainWindow::GoToCallee() {
  const QListWidgetItem* item = calleeList_->currentItem();
  if (item == nullptr) return;
  const QString name = item->text();
  const int row = RowOf(sceneList_, name);
  if (row < 0) {
    services_.messageBoxes.Show(
        WithArguments(SELVARUNE_TEXT("MainWindow", "Scène inexistante:%1"), {ToWindows1252(name)}), "", BoxButtons::Ok,
        BoxIcon::None);
    return;
  }
  {
    const QSignalBlocker blocker(sceneList_);
    sceneList_->setCurrentRow(row);
  }
  SelectScene();
}

bool MainWindow::SelectSceneAt(int index, const std::string& name) {
  if (index < 0 || static_cast<std::size_t>(index) >= arbo_.scenes.size()) return false;
  // A place may have been noted before the scenes were changed. If the scene at this index now
  // bears another name, nothing is selected, rather than the wrong scene.
  if (arbo_.scenes[static_cast<std::size_t>(index)]->name.View() != name) return false;
  if (ScriptPageShown()) SelectTab(0);
  {
    const QSignalBlocker blocker(sceneList_);
    sceneList_->setCurrentRow(index);
  }
  SelectScene();
  return SelectedScene != nullptr;
}

// Scenes count from 0, with a negative number for the arbo itself, while surfaces and entries
// count from 1 and an entry of 0 means none. Such a place still selects its scene and surface, but
// no row, and the window is not brought forward.
void MainWindow::SelectPlace(const ChosenPlace& place) {
  QListWidget* list = nullptr;
  if (place.scene < 0) {
    if (ScriptPageShown()) SelectTab(0);
    if (place.entry > 0) list = arboActionList_;
  } else {
    if (!SelectSceneAt(place.scene, place.sceneName)) return;
    switch (place.list) {
      case ListKind::Init: list = initList_; break;
      case ListKind::Term: list = finalList_; break;
      case ListKind::Glob: list = sceneActionList_; break;
      case ListKind::Surface:
        if (place.surface >= 1 && static_cast<std::size_t>(place.surface) <= SelectedScene->surfaces.size()) {
          SetSurfaceScroller(static_cast<int>(SelectedScene->surfaces.size()), place.surface);
          SelectSurface();
          list = surfaceActionList_;
        }
        break;
      case ListKind::Global: list = arboActionList_; break;
    }
  }
  // Entry 3 is row 2. The upper bound is checked against the list as now filled, so an entry
  // removed since the place was noted is passed over.
  if (list == nullptr || place.entry < 1 || place.entry > list->count()) return;
  list->setCurrentRow(place.entry - 1);
  list->scrollToItem(list->currentItem());
  list->setFocus();
  activateWindow();
}

void MainWindow::ShowHint(const QString& hint) { helpLine_->setText(hint); }

void MainWindow::ShowMemoryFigures() {
  const MemoryFigures memory = services_.system.Memory();
  // Each arg() replaces the lowest-numbered marker left, so the order of the calls decides which
  // figure goes where.
  helpLine_->setText(tr("MemAvail=%1 octets MaxAvail=%2 octets").arg(memory.freeBytes).arg(memory.largestBlock));
}

}  // namespace selvarune
