#pragma once
// A media device's control bar over the run window: nine buttons (play,
// pause, stop, previous, next, step, back, record, eject), each enabled only
// while the device can do what it stands for, and operating that device.

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class QToolButton;

namespace selvarune {

class MediaDevice;
enum class MediaButton;

class QtMediaBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(QtMediaBar)

 public:
  // `pressed` hears of each press before the device does it.
  QtMediaBar(MediaDevice& device, QWidget* parent, std::function<void(MediaButton)> pressed = {});

  // Enables the buttons from what the device can do now.
  void Refresh();
  QToolButton* Button(MediaButton button) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Clicked(MediaButton button);

  MediaDevice& device_;
  std::function<void(MediaButton)> pressed_;
  std::array<QToolButton*, 9> buttons_{};
  QTimer refresh_;  // the device's state changes on its own as plays end
};

}  // namespace selvarune
