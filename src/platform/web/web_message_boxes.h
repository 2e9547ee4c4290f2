#pragma once
// Message boxes as dialogs in the page. The run waits for the click as it does
// on the desktop; the page holds back mouse and keys meanwhile.

#include <optional>

#include "platform/application.h"
#include "platform/message_boxes.h"

namespace selvarune {

class WebMessageBoxes : public MessageBoxes {
 public:
  explicit WebMessageBoxes(const Application& application) : application_(application) {}
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  void ShowError(std::string_view text) override;
  // As Show; the box marks the `expected` answer's button for a test's hand to click.
  BoxAnswer Ask(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                std::optional<BoxAnswer> expected);

 private:
  const Application& application_;
};

}  // namespace selvarune
