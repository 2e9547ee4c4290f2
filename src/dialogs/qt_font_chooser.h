#pragma once
// The font dialog of the Text action on Qt: the platform's font dialog, which
// has no colour, with a colour button added.

#include "dialogs/font_chooser.h"

#include <QCoreApplication>
#include <QString>

namespace selvarune {

// A style as fontconfig names it ("Bold Italic"), in the interface's language
// ("Gras italique" in French).
QString StyleNameShown(const QString& style);

class QtFontChooser : public FontChooser {
  Q_DECLARE_TR_FUNCTIONS(QtFontChooser)

 public:
  explicit QtFontChooser(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}
  std::optional<Font> Choose(const Font& current) override;

 private:
  int pixelsPerInch_;
};

}  // namespace selvarune
