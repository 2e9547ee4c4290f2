#pragma once
// The font dialog of the Text action on Qt: the platform's font dialog, which
// has no colour, with a colour button added.

#include "dialogs/font_chooser.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace selvarune {

// A style as fontconfig names it ("Bold Italic"), in the interface's language
// ("Gras italique" in French).
QString StyleNameShown(const QString& style);

class QtFontChooser : public FontChooser {
  Q_DECLARE_TR_FUNCTIONS(QtFontChooser)

 public:
  explicit QtFontChooser(int pixelsPerInch, QWidget* parent = nullptr)
      : pixelsPerInch_(pixelsPerInch), parent_(parent) {}
  std::optional<Font> Choose(const Font& current) override;

 private:
  int pixelsPerInch_;
  QWidget* parent_;
};

}  // namespace selvarune
