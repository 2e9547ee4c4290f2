/*
 * Shows the kiosk's idle warning, PIN box and locked notice over the run window. The warning is a
 * plain frame built once, hidden, and then shown or hidden without blocking the run. The PIN box
 * is made anew for each question and blocks in its own event loop, from which CloseFrontBox can
 * end it.
 */
#include "platform/qt/qt_kiosk_prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {

QtKioskPrompts::QtKioskPrompts(QWidget& window, MessageBoxes& boxes, std::function<void()> onContinue)
    : window_(window), boxes_(boxes) {
  warning_ = new QFrame(&window_);
  warning_->setFrameShape(QFrame::Box);
  warning_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(warning_);
  auto* question = new QLabel(QStringFrom1252(StillThereText()), warning_);
  QFont larger = question->font();
  // A font sized in pixels reports a point size of -1, so whichever unit is in use gets doubled: 9
  // points become 18.
  if (larger.pointSizeF() > 0) {
    larger.setPointSizeF(larger.pointSizeF() * 2);
  } else {
    larger.setPixelSize(larger.pixelSize() * 2);
  }
  question->setFont(larger);
  question->setAlignment(Qt::AlignCenter);
  countdown_ = new QLabel(warning_);
  countdown_->setAlignment(Qt::AlignCenter);
  continueButton_ = new QPushButton(QStringFrom1252(ContinueText()), warning_);
  continueButton_->setFont(larger);
  continueButton_->setMinimumHeight(64);  // a finger's size on a touch screen
  layout->addWidget(question);
  layout->addWidget(countdown_);
  layout->addWidget(continueButton_);
  QObject::connect(continueButton_, &QPushButton::clicked, warning_, [onContinue] { onContinue(); });
  warning_->hide();
}

QtKioskPrompts::~QtKioskPrompts() = default;  // the frame is the window's child

// Can be called again for each new count. The text is set before the frame is measured, and
// measured before it is centred: a frame 400 wide in a window 1024 wide goes to x = 312.
void QtKioskPrompts::ShowIdleWarning(int secondsLeft) {
  countdown_->setText(QStringFrom1252(CountdownText(secondsLeft)));
  warning_->adjustSize();
  warning_->move((window_.width() - warning_->width()) / 2, (window_.height() - warning_->height()) / 2);
  warning_->show();
  warning_->raise();
}

void QtKioskPrompts::HideIdleWarning() { warning_->hide(); }

// Returns no value on cancel, but an empty string when OK is pressed with nothing typed. The PIN
// is returned as UTF-8, unlike the windows-1252 texts shown around it.
std::optional<std::string> QtKioskPrompts::AskPin() {
  QInputDialog dialog(&window_);
  dialog.setWindowTitle(QStringFrom1252(KioskCaption()));
  dialog.setLabelText(QStringFrom1252(PinPromptText()));
  dialog.setTextEchoMode(QLineEdit::Password);
  dialog.setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QtKioskPrompts::tr("Annuler"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QByteArray typed = dialog.textValue().toUtf8();
  dialog.setTextValue(QString());
  return std::string(typed.constData(), static_cast<std::size_t>(typed.size()));
}

// Does nothing when no modal box is open. Closing a dialog rejects it, so an AskPin still waiting
// returns no value.
void QtKioskPrompts::CloseFrontBox() {
  // A box without a way to close it (no Cancel, no single button) stays.
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

void QtKioskPrompts::ShowPinLocked(int secondsLeft) {
  boxes_.Show(PinLockedText(secondsLeft), KioskCaption(), BoxButtons::Ok, BoxIcon::Warning);
}

}  // namespace selvarune
