// Adding, removing, moving and rewriting the entries of the five action lists,
// and the zone picker button.
//
// STUBS: these routines belong to the condition and action dialogs' work and
// are filled there. Until then the "+" buttons do nothing, the "-" buttons do
// nothing, the Init list's keys get their ordinary handling and the picker
// button does nothing.

#include "editor/tform1.h"

namespace selvarune {

void TForm1::Button17Click() {}  // STUB: add to the arbo's global list (mask 7)
void TForm1::Button18Click() {}  // STUB: remove from the arbo's global list
void TForm1::Button7Click() {}   // STUB: add to the Init list (mask 8)
void TForm1::Button8Click() {}   // STUB: remove from the Init list
void TForm1::Button13Click() {}  // STUB: add to the Term list (mask 8)
void TForm1::Button14Click() {}  // STUB: remove from the Term list
void TForm1::Button15Click() {}  // STUB: add to the Glob list (mask 7)
void TForm1::Button16Click() {}  // STUB: remove from the Glob list
void TForm1::Button9Click() {}   // STUB: add to the surface's list (mask 4)
void TForm1::Button10Click() {}  // STUB: remove from the surface's list

void TForm1::ListBox4KeyDown(int /*key*/, bool& handled) { handled = false; }  // STUB: move an Init entry
void TForm1::ListBox4DblClick() {}                                          // STUB: rewrite an Init entry
void TForm1::SpeedButton7Click() {}                                         // STUB: zone picker

}  // namespace selvarune
