#include "editor/gathered_reports.h"

namespace selvarune {

BoxAnswer GatheredReports::Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
  if (shown_ < kShownAlone) {
    ++shown_;
    return boxes_.Show(text, caption, buttons, icon);
  }
  ++held_;
  // The reader's reports have an Ok button only; reading goes on.
  return buttons == BoxButtons::YesNo || buttons == BoxButtons::YesNoCancel ? BoxAnswer::Yes : BoxAnswer::Ok;
}

void GatheredReports::ShowError(std::string_view text) {
  if (shown_ < kShownAlone) {
    ++shown_;
    boxes_.ShowError(text);
    return;
  }
  ++held_;
}

}  // namespace selvarune
