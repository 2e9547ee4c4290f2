#pragma once
// The about box: the program's picture, revealed column by column each time the
// box becomes the active window; a click on the picture is the only way out.

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;

namespace selvarune {

class AboutBox : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // The unfolding effect, W steps for a picture W columns wide.
  void Activated();
  void CloseOnClick();

  // The about picture: 320 x 240, 16 colours.
  const QImage& Picture() const { return picture_; }
  // What the window shows while pictureLabel_ is hidden.
  const QImage& Canvas() const { return canvas_; }
  // Called after each step of the effect (tests look at the canvas there).
  std::function<void(int step)> onStep;

  QLabel* pictureLabel_;

  void reject() override;  // Escape and the window system's close do nothing

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage picture_;
  QImage canvas_;
  bool closing_ = false;
  bool unfolding_ = false;
};

}  // namespace selvarune
