// Adding, removing, moving and rewriting the entries of the five action lists,
// and the zone picker button of the surface box.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/condition_dialog.h"
#include "dialogs/zone_picker.h"
#include "editor/action_list_commands.h"
#include "editor/main_window.h"

namespace selvarune {
namespace {

constexpr int kEveryKeyMediaAndMouse = AllowEvery | AllowKeyAndMediaEnd | AllowMouse;

}  // namespace

// The "+" routines: the list, its box and the triggers it allows.

void MainWindow::Button17Click() {
  if (windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  AddEntry(arbo_.globalActions, *ListBox7, kEveryKeyMediaAndMouse, *windows_.condition_dialog, *windows_.action_dialog, arbo_);
}

void MainWindow::Button7Click() {
  if (SelectedScene == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(SelectedScene->init, *ListBox4, AllowAlways, *windows_.condition_dialog, *windows_.action_dialog, arbo_);
  if (added) RefreshJumps();
}

void MainWindow::Button13Click() {
  if (SelectedScene == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added = AddEntry(SelectedScene->term, *ListBox5, AllowAlways, *windows_.condition_dialog, *windows_.action_dialog, arbo_);
  if (added) RefreshJumps();
}

void MainWindow::Button15Click() {
  if (SelectedScene == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added =
      AddEntry(SelectedScene->glob, *ListBox3, kEveryKeyMediaAndMouse, *windows_.condition_dialog, *windows_.action_dialog, arbo_);
  if (added) RefreshJumps();
}

void MainWindow::Button9Click() {
  if (SelectedSurface == nullptr || windows_.condition_dialog == nullptr || windows_.action_dialog == nullptr) return;
  const bool added =
      AddEntry(SelectedSurface->actions, *ListBox6, AllowMouse, *windows_.condition_dialog, *windows_.action_dialog, arbo_);
  if (added) RefreshJumps();
}

// The "-" routines.

void MainWindow::Button18Click() {
  RemoveSelectedEntry(arbo_.globalActions, *ListBox7, services_.messageBoxes,
                      "Aucune action (globale \xE0 l'application) \xE0 enlever n'est s\xE9lectionn\xE9" "e");
}

void MainWindow::Button8Click() {
  if (SelectedScene == nullptr) return;
  RemoveSelectedEntry(SelectedScene->init, *ListBox4, services_.messageBoxes,
                      "Aucune action initiale \xE0 enlever n'est s\xE9lectionn\xE9" "e");
  RefreshJumps();
}

void MainWindow::Button14Click() {
  if (SelectedScene == nullptr) return;
  RemoveSelectedEntry(SelectedScene->term, *ListBox5, services_.messageBoxes,
                      "Aucune action terminale \xE0 enlever n'est s\xE9lectionn\xE9" "e");
  RefreshJumps();
}

void MainWindow::Button16Click() {
  if (SelectedScene == nullptr) return;
  RemoveSelectedEntry(SelectedScene->glob, *ListBox3, services_.messageBoxes,
                      "Aucune action \xE0 enlever, globale \xE0 la sc\xE8ne, n'est s\xE9lectionn\xE9" "e");
  RefreshJumps();
}

void MainWindow::Button10Click() {
  if (SelectedSurface == nullptr) return;
  RemoveSelectedEntry(SelectedSurface->actions, *ListBox6, services_.messageBoxes,
                      "Aucune action \xE0 enlever n'est s\xE9lectionn\xE9" "e");
  RefreshJumps();
}

// The Init list's own commands.

void MainWindow::ListBox4KeyDown(int key, bool& handled) {
  handled = SelectedScene != nullptr && MoveSelectedEntry(SelectedScene->init, *ListBox4, key);
}

void MainWindow::ListBox4DblClick() {
  if (SelectedScene == nullptr) return;
  RewriteSelectedEntry(SelectedScene->init, *ListBox4, services_.inputQuery, Model());
  RefreshJumps();
}

// The surface's rectangle picked on the scene's picture, and the picture button.

void MainWindow::SpeedButton7Click() {
  ZonePicker* picker = windows_.zone_picker;
  if (picker == nullptr || SelectedScene == nullptr || SelectedSurface == nullptr) return;
  picker->LoadPickerBackground(SelectedScene->init);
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
  Edit3->setText(QString::number(picker->x1));
  Edit4->setText(QString::number(picker->x2));
  Edit5->setText(QString::number(picker->y1));
  Edit6->setText(QString::number(picker->y2));
  if (picker->PressedPicture.Empty()) return;
  PlacePictureButton(*SelectedScene, surface, *picker);
  FillList(ListBox6, surface.actions);
  FillList(ListBox4, SelectedScene->init);
}

}  // namespace selvarune
