#pragma once
// The small controls the action dialog's pages are made of, at the places of
// its layout (the page builders use them unqualified).

#include <QIcon>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

namespace selvarune::page_controls {

inline constexpr int kActionDialogWidth = 483;
inline constexpr int kActionPageHeight = 162;

QLabel* Text(QWidget* parent, const QString& text, int left, int top, int width, int height,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The centred explanatory label(s) at the top of a page.
QLabel* Explanation(QWidget* page, const QString& text, int top = 4, int height = 16);
QLineEdit* Edit(QWidget* parent, const char* initial, int left, int top, int width);
// A number field with its "X=" style label before it.
QLineEdit* NumberEdit(QWidget* parent, const QString& label, const char* initial, int left, int top,
                      int labelWidth = 20, int width = 50);
QCheckBox* Check(QWidget* parent, const QString& caption, int left, int top, int width = 110);
QToolButton* Glyph(QWidget* parent, const QIcon& glyph, const QString& hint, int left, int top, int size = 24);
QListWidget* List(QWidget* parent, int left, int top, int width, int height);

}  // namespace selvarune::page_controls
