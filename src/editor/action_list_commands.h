#pragma once
// The commands on the editor's action lists, each on one list and the list box
// that shows it (item i of the box is entry i of the list): add through the
// condition and action dialogs, remove the selected entry, move an Init entry
// with the arrow keys, rewrite an Init entry as text. Also the picture button
// that the zone picker's "Bouton" places on a surface.

#include <string_view>

#include "model/arbo.h"
#include "model/model_services.h"

class QListWidget;

namespace selvarune {

class InputQuery;
class MessageBoxes;
class ActionDialog;
class ConditionDialog;
class ZonePicker;

// Fills the box with the lines of the list, nothing selected.
void FillEntryList(QListWidget& box, const ActionList& list);
// Gives each line that the box's width cuts a tip that shows it whole, and
// none to the others (after the box changed width).
void RefreshEntryTips(QListWidget& box);

// The condition dialog with `mask`, then the action dialog; the entry is
// appended and the box refilled. False when either dialog was cancelled
// (nothing is added then) or when the entry's line would pass 255 bytes (said in a box).
bool AddEntry(ActionList& list, QListWidget& box, int mask, ConditionDialog& conditions, ActionDialog& actions,
              const Arbo& arbo, MessageBoxes& boxes);

// The selected entry edited in the same dialogs, shown filled with it; on OK in
// both, the entry made replaces it in place and stays selected. False when
// nothing is selected, either dialog was cancelled or the line would pass 255
// bytes (said in a box): the entry is then left as it was.
bool EditSelectedEntry(ActionList& list, QListWidget& box, int mask, ConditionDialog& conditions, ActionDialog& actions,
                       const Arbo& arbo, MessageBoxes& boxes);

// Removes the selected entry, or shows `nothingSelected` when there is none.
void RemoveSelectedEntry(ActionList& list, QListWidget& box, MessageBoxes& boxes, std::string_view nothingSelected);

// The Up and Down arrow keys on the Init list: the selected entry changes place
// with its neighbour and stays selected. True when the key was used.
bool MoveSelectedEntry(ActionList& list, QListWidget& box, int key);

// Rewrites the selected entry as text through the input query and the line reader:
// exactly one entry replaces it in place.
void RewriteSelectedEntry(ActionList& list, QListWidget& box, InputQuery& query, const ModelServices& services);

// After a "Bouton" pick: the pressed picture on a left press and the raised one
// on the release, in the surface's list, and the raised one in the scene's
// Init list, all at the picker's first corner.
void PlacePictureButton(Scene& scene, Surface& surface, const ZonePicker& picker);

}  // namespace selvarune
