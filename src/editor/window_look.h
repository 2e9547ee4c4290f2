#pragma once
// The editor windows' colours and font: the layout's pixel positions are made
// for lines 13 pixels high.

#include <QColor>

class QIcon;
class QWidget;

namespace selvarune {

inline const QColor kGrey(0x80, 0x80, 0x80);
inline const QColor kMaroon(0x80, 0x00, 0x00);
inline const QColor kNavy(0x00, 0x00, 0x80);

void ApplyEditorLook(QWidget& window);
// The program's icon, the desktop icon's drawing.
QIcon EditorIcon();
// Puts the window in the middle of the primary screen.
void CentreOnScreen(QWidget& window);

}  // namespace selvarune
