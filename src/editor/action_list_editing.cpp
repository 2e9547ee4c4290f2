// The five action lists, each a panel of the same kind: adding, removing,
// moving and editing their entries, and the zone picker button of the surface box.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/condition_dialog.h"
#include "dialogs/zone_picker.h"
#include "editor/action_list_commands.h"
#include "editor/main_window.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The triggers offered for the application's and the scene's lists. Init and final entries get
// AllowAlways and surface entries AllowMouse; adding and editing must pass the same mask for a
// given list, or an entry could be edited with other triggers than it was made with.
constexpr int kEveryKeyMediaAndMouse = AllowEvery | AllowKeyAndMediaEnd | AllowMouse;

}  // namespace

void MainWindow::NoteActionLists() {
  actionLists_ = {
      {ListKind::Global, arboActionsHeader_, arboActionList_, addArboActionButton_, removeArboActionButton_,
       kEveryKeyMediaAndMouse,
       QT_TRANSLATE_NOOP("MainWindow", "Aucune action (globale à l'application) à enlever n'est sélectionnée"), true,
       false},
      {ListKind::Init, initHeader_, initList_, addInitButton_, removeInitButton_, AllowAlways,
       QT_TRANSLATE_NOOP("MainWindow", "Aucune action initiale à enlever n'est sélectionnée"), false, false},
      {ListKind::Term, finalHeader_, finalList_, addFinalButton_, removeFinalButton_, AllowAlways,
       QT_TRANSLATE_NOOP("MainWindow", "Aucune action terminale à enlever n'est sélectionnée"), false, true},
      {ListKind::Glob, sceneActionsHeader_, sceneActionList_, addSceneActionButton_, removeSceneActionButton_,
       kEveryKeyMediaAndMouse,
       QT_TRANSLATE_NOOP("MainWindow", "Aucune action à enlever, globale à la scène, n'est sélectionnée"), true, true},
      {ListKind::Surface, surfaceActionsHeader_, surfaceActionList_, addSurfaceActionButton_,
       removeSurfaceActionButton_, AllowMouse,
       QT_TRANSLATE_NOOP("MainWindow", "Aucune action à enlever n'est sélectionnée"), true, false},
  };
}

const ActionListPanel* MainWindow::PanelOf(const QObject* control) const {
  for (const ActionListPanel& panel : actionLists_) {
    if (panel.box == control) return &panel;
  }
  return nullptr;
}

ActionList* MainWindow::ListShownBy(const ActionListPanel& panel) const {
  switch (panel.list) {
    case ListKind::Global: return &arbo_.globalActions;
    case ListKind::Init: return SelectedScene == nullptr ? nullptr : &SelectedScene->init;
    case ListKind::Term: return SelectedScene == nullptr ? nullptr : &SelectedScene->term;
    case ListKind::Glob: return SelectedScene == nullptr ? nullptr : &SelectedScene->glob;
    case ListKind::Surface: return SelectedSurface == nullptr ? nullptr : &SelectedSurface->actions;
  }
  return nullptr;
}

// The scene's callers and callees follow its lists; the global list holds none of them.

void MainWindow::AddAction(const ActionListPanel& panel) {
  ActionList* list = ListShownBy(panel);
  if (list == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(*list, *panel.box, panel.mask, *windows_.condition_dialog, *windows_.action_dialog, arbo_,
                              services_.messageBoxes);
  if (added && panel.list != ListKind::Global) RefreshJumps();
}

void MainWindow::RemoveAction(const ActionListPanel& panel) {
  ActionList* list = ListShownBy(panel);
  if (list == nullptr) return;
  RemoveSelectedEntry(*list, *panel.box, services_.messageBoxes, ToWindows1252(tr(panel.nothingSelected)));
  if (panel.list != ListKind::Global) RefreshJumps();
}

// An Init entry is rewritten as text; the others open the dialogs that made
// them, filled (without those dialogs, their line is rewritten as text too).
void MainWindow::RewriteAction(const ActionListPanel& panel) {
  ActionList* list = ListShownBy(panel);
  if (list == nullptr) return;
  if (panel.list == ListKind::Init || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) {
    RewriteSelectedEntry(*list, *panel.box, services_.inputQuery, Model());
  } else {
    EditSelectedEntry(*list, *panel.box, panel.mask, *windows_.condition_dialog, *windows_.action_dialog, arbo_,
                      services_.messageBoxes);
  }
  RefreshJumps();
}

void MainWindow::MoveInitEntry(int key, bool& handled) {
  // handled is written in every case, and the scene is tested first so that a null one is never
  // dereferenced. It stays false at either end of the list and for keys other than Up and Down.
  handled = SelectedScene != nullptr && MoveSelectedEntry(SelectedScene->init, *initList_, key);
}

// The surface's rectangle picked on the scene's picture, and the picture button.

void MainWindow::PickZoneOrPlacePicture() {
  ZonePicker* picker = windows_.zone_picker;
  if (picker == nullptr || SelectedScene == nullptr || SelectedSurface == nullptr) return;
  // Comes before the frame is drawn: the load can throw ArboError, and no frame is then left
  // behind in the picker.
  picker->LoadPickerBackground(SelectedScene->init);
  picker->SetArboFile(arbo_.fileName.Str());
  Surface& surface = *SelectedSurface;
  // Kept in locals so that both DrawFocusFrame calls get the same four numbers. The picker finds a
  // frame by its exact corners; with a different one, the second call would add a frame instead of
  // removing the first.
  const int x1 = surface.x1;
  const int y1 = surface.y1;
  const int x2 = surface.x2;
  const int y2 = surface.y2;
  // Inverted twice: the frame of the rectangle in force shows only while picking.
  picker->DrawFocusFrame(x1, y1, x2, y2);
  const bool picked = picker->PickZone(ModeRectangle);
  // Stands before the test of picked so that a cancelled pick removes the frame too. If the author
  // changed the background meanwhile, SetBackground has drawn the frame on the new one, and this
  // call still removes it.
  picker->DrawFocusFrame(x1, y1, x2, y2);
  if (!picked) return;
  // Through their change routines these become the surface's corners, as picked.
  x1Field_->setText(QString::number(picker->x1));
  x2Field_->setText(QString::number(picker->x2));
  y1Field_->setText(QString::number(picker->y1));
  y2Field_->setText(QString::number(picker->y2));
  // Each pick starts with this name empty, so it is filled only when the button pictures were
  // chosen in this one. Otherwise only the rectangle changes.
  if (picker->PressedPicture.Empty()) return;
  PlacePictureButton(*SelectedScene, surface, *picker);
  // One pick adds two entries to the surface's list and one to the scene's Init list, so both
  // boxes have to be filled again.
  FillList(surfaceActionList_, surface.actions);
  FillList(initList_, SelectedScene->init);
}

}  // namespace selvarune
