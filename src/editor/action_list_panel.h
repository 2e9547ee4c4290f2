#pragma once
// One of the main window's five action lists, as one kind of panel: the list
// of the arbo it shows, its header, box and buttons, the triggers its entries
// may have, what "-" says with nothing selected, and how it follows an
// enlarged window.

#include "model/arbo_places.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace selvarune {

struct ActionListPanel {
  ListKind list;
  QLabel* header;
  QListWidget* box;
  QPushButton* addButton;
  QPushButton* removeButton;
  int mask;                     // of the condition dialog's Allow... kinds
  const char* nothingSelected;  // UTF-8
  bool wider;                   // the box takes added width (its buttons move right)
  bool taller;                  // the box takes added height
};

}  // namespace selvarune
