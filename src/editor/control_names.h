#pragma once
// Names and descriptions for screen readers, given to every control of the
// editor's windows as the window shows: the text of the label beside or
// above it (the layout places labels, it does not tie them), else the short
// part of its hint; the description is the hint's long part. Controls that
// say their own text (buttons with words) keep it.

class QString;
class QWidget;

namespace selvarune {

// `hint`: the control's own hint, "short|long" or one text; may be empty.
void NameForScreenReaders(QWidget& control, const QString& hint);
// Every focusable control of the window, with its own hint.
void NameControlsForScreenReaders(QWidget& window);

}  // namespace selvarune
