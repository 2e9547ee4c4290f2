#pragma once
// The progress box: two centred lines of text above every other window, for a
// long operation to show while it works.

#include <QCoreApplication>
#include <QDialog>

class QLabel;

namespace selvarune {

class ProgressBox : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ProgressBox)

 public:
  explicit ProgressBox(QWidget* parent = nullptr);
  QLabel* firstLine_;
  QLabel* secondLine_;
};

}  // namespace selvarune
