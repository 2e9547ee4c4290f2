#pragma once
// Fields that refuse, as they are typed or pasted, the characters windows-1252
// lacks, and name them in a box: they would otherwise become "?" in the arbo.

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace selvarune {

class MessageBoxes;

void RefuseCharactersOutside1252(QLineEdit& edit, MessageBoxes& boxes);
void RefuseCharactersOutside1252(QPlainTextEdit& edit, MessageBoxes& boxes);
// Every line edit and plain-text edit of the window.
void RefuseCharactersOutside1252In(QWidget& window, MessageBoxes& boxes);

}  // namespace selvarune
