#pragma once
// The reader's reports while a script is read into the arbo: the first few
// boxes show as they come; the rest are held, so that thirty bad lines do not
// give thirty boxes in a row, and the caller shows them together afterwards.

#include <cstddef>

#include "platform/message_boxes.h"

namespace selvarune {

class GatheredReports : public MessageBoxes {
 public:
  static constexpr std::size_t kShownAlone = 3;

  explicit GatheredReports(MessageBoxes& boxes) : boxes_(boxes) {}
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  void ShowError(std::string_view text) override;
  // How many boxes were held back.
  std::size_t Held() const { return held_; }

 private:
  MessageBoxes& boxes_;
  std::size_t shown_ = 0;
  std::size_t held_ = 0;
};

}  // namespace selvarune
