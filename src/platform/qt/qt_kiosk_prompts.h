#pragma once
// Kiosk mode's boxes on Qt: the idle warning over the run window (its
// countdown and the button "Continuer"), the PIN box (what is typed shows as
// dots), the locked box through the message boxes.

#include <QCoreApplication>
#include <QFrame>
#include <functional>

#include "platform/kiosk_prompts.h"

class QLabel;
class QPushButton;
class QWidget;

namespace selvarune {

class MessageBoxes;

class QtKioskPrompts : public KioskPrompts {
  Q_DECLARE_TR_FUNCTIONS(QtKioskPrompts)

 public:
  // `onContinue` runs when the visitor presses "Continuer".
  QtKioskPrompts(QWidget& window, MessageBoxes& boxes, std::function<void()> onContinue);
  ~QtKioskPrompts() override;

  void ShowIdleWarning(int secondsLeft) override;
  void HideIdleWarning() override;
  std::optional<std::string> AskPin() override;
  void ShowPinLocked(int secondsLeft) override;
  void CloseFrontBox() override;

  // For tests.
  QFrame* warning_ = nullptr;
  QLabel* countdown_ = nullptr;
  QPushButton* continueButton_ = nullptr;

 private:
  QWidget& window_;
  MessageBoxes& boxes_;
};

}  // namespace selvarune
