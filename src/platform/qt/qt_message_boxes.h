#pragma once
// Message boxes as QMessageBox. A box without a caption gets the application's title.

#include <QCoreApplication>
#include "platform/message_boxes.h"

namespace selvarune {

class Application;

class QtMessageBoxes : public MessageBoxes {
  Q_DECLARE_TR_FUNCTIONS(QtMessageBoxes)

 public:
  explicit QtMessageBoxes(const Application& application) : application_(application) {}
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  BoxAnswer AskSafely(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                      BoxAnswer safe) override;
  // An error icon, an OK button and the application's title.
  void ShowError(std::string_view text) override;

 private:
  const Application& application_;
};

}  // namespace selvarune
