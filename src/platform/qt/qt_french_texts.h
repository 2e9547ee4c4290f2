#pragma once
// Qt's own texts (the buttons and labels of the file, font and colour dialogs)
// in French, like the rest of the program, when the system has them.

#include <memory>

class QTranslator;

namespace selvarune {

// The loaded translation, to install on the application; none when the system
// has no French texts for Qt (the dialogs then speak Qt's English).
std::unique_ptr<QTranslator> FrenchQtTexts();

}  // namespace selvarune
