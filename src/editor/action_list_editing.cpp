// Adding, removing, moving and editing the entries of the five action lists,
// and the zone picker button of the surface box.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/condition_dialog.h"
#include "dialogs/zone_picker.h"
#include "editor/action_list_commands.h"
#include "editor/main_window.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr int kEveryKeyMediaAndMouse = AllowEvery | AllowKeyAndMediaEnd | AllowMouse;

}  // namespace

// The "+" routines: the list, its box and the triggers it allows.

void MainWindow::AddArboAction() {
  if (windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  AddEntry(arbo_.globalActions, *arboActionList_, kEveryKeyMediaAndMouse, *windows_.condition_dialog,
           *windows_.action_dialog, arbo_, services_.messageBoxes);
}

void MainWindow::AddInitAction() {
  if (SelectedScene == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(SelectedScene->init, *initList_, AllowAlways, *windows_.condition_dialog,
                              *windows_.action_dialog, arbo_, services_.messageBoxes);
  if (added) RefreshJumps();
}

void MainWindow::AddFinalAction() {
  if (SelectedScene == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(SelectedScene->term, *finalList_, AllowAlways, *windows_.condition_dialog,
                              *windows_.action_dialog, arbo_, services_.messageBoxes);
  if (added) RefreshJumps();
}

void MainWindow::AddSceneAction() {
  if (SelectedScene == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(SelectedScene->glob, *sceneActionList_, kEveryKeyMediaAndMouse,
                              *windows_.condition_dialog, *windows_.action_dialog, arbo_, services_.messageBoxes);
  if (added) RefreshJumps();
}

void MainWindow::AddSurfaceAction() {
  if (SelectedSurface == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(SelectedSurface->actions, *surfaceActionList_, AllowMouse, *windows_.condition_dialog,
                              *windows_.action_dialog, arbo_, services_.messageBoxes);
  if (added) RefreshJumps();
}

// The "-" routines.

void MainWindow::RemoveArboAction() {
  RemoveSelectedEntry(arbo_.globalActions, *arboActionList_, services_.messageBoxes,
                      "Aucune action (globale à l'application) à enlever n'est sélectionnée"_cp1252);
}

void MainWindow::RemoveInitAction() {
  if (SelectedScene == nullptr) return;
  RemoveSelectedEntry(SelectedScene->init, *initList_, services_.messageBoxes,
                      "Aucune action initiale à enlever n'est sélectionnée"_cp1252);
  RefreshJumps();
}

void MainWindow::RemoveFinalAction() {
  if (SelectedScene == nullptr) return;
  RemoveSelectedEntry(SelectedScene->term, *finalList_, services_.messageBoxes,
                      "Aucune action terminale à enlever n'est sélectionnée"_cp1252);
  RefreshJumps();
}

void MainWindow::RemoveSceneAction() {
  if (SelectedScene == nullptr) return;
  RemoveSelectedEntry(SelectedScene->glob, *sceneActionList_, services_.messageBoxes,
                      "Aucune action à enlever, globale à la scène, n'est sélectionnée"_cp1252);
  RefreshJumps();
}

void MainWindow::RemoveSurfaceAction() {
  if (SelectedSurface == nullptr) return;
  RemoveSelectedEntry(SelectedSurface->actions, *surfaceActionList_, services_.messageBoxes,
                      "Aucune action à enlever n'est sélectionnée"_cp1252);
  RefreshJumps();
}

// The Init list's own commands.

void MainWindow::MoveInitEntry(int key, bool& handled) {
  handled = SelectedScene != nullptr && MoveSelectedEntry(SelectedScene->init, *initList_, key);
}

void MainWindow::RewriteInitEntry() {
  if (SelectedScene == nullptr) return;
  RewriteSelectedEntry(SelectedScene->init, *initList_, services_.inputQuery, Model());
  RefreshJumps();
}

// The other lists' entries open the dialogs that made them, filled; without
// those dialogs, their line is rewritten as the Init list's is.

void MainWindow::EditEntryOf(ActionList& list, QListWidget& box, int mask) {
  if (windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) {
    RewriteSelectedEntry(list, box, services_.inputQuery, Model());
  } else {
    EditSelectedEntry(list, box, mask, *windows_.condition_dialog, *windows_.action_dialog, arbo_,
                      services_.messageBoxes);
  }
  RefreshJumps();
}

void MainWindow::RewriteFinalEntry() {
  if (SelectedScene != nullptr) EditEntryOf(SelectedScene->term, *finalList_, AllowAlways);
}

void MainWindow::RewriteSceneEntry() {
  if (SelectedScene != nullptr) EditEntryOf(SelectedScene->glob, *sceneActionList_, kEveryKeyMediaAndMouse);
}

void MainWindow::RewriteSurfaceEntry() {
  if (SelectedSurface != nullptr) EditEntryOf(SelectedSurface->actions, *surfaceActionList_, AllowMouse);
}

void MainWindow::RewriteArboEntry() { EditEntryOf(arbo_.globalActions, *arboActionList_, kEveryKeyMediaAndMouse); }

// The surface's rectangle picked on the scene's picture, and the picture button.

void MainWindow::PickZoneOrPlacePicture() {
  ZonePicker* picker = windows_.zone_picker;
  if (picker == nullptr || SelectedScene == nullptr || SelectedSurface == nullptr) return;
  picker->LoadPickerBackground(SelectedScene->init);
  picker->SetArboFile(arbo_.fileName.Str());
  Surface& surface = *SelectedSurface;
  const int x1 = surface.x1;
  const int y1 = surface.y1;
  const int x2 = surface.x2;
  const int y2 = surface.y2;
  // Inverted twice: the frame of the rectangle in force shows only while picking.
  picker->DrawFocusFrame(x1, y1, x2, y2);
  const bool picked = picker->PickZone(ModeRectangle);
  picker->DrawFocusFrame(x1, y1, x2, y2);
  if (!picked) return;
  // Through their change routines these become the surface's corners, as picked.
  x1Field_->setText(QString::number(picker->x1));
  x2Field_->setText(QString::number(picker->x2));
  y1Field_->setText(QString::number(picker->y1));
  y2Field_->setText(QString::number(picker->y2));
  if (picker->PressedPicture.Empty()) return;
  PlacePictureButton(*SelectedScene, surface, *picker);
  FillList(surfaceActionList_, surface.actions);
  FillList(initList_, SelectedScene->init);
}

}  // namespace selvarune
