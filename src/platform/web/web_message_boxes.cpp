/*
 * Shows a message box as a page dialog and turns the index of the button clicked into an answer.
 * The button set fixes both the labels sent to the page and the answers they stand for, in the
 * same order, so the index fits both. Show and ShowError end up in Ask, which converts the texts
 * from windows-1252 to the page's UTF-8; the labels are UTF-8 already.
 */
#include "platform/web/web_message_boxes.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/web/web_page.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

struct ButtonSet {
  std::vector<std::pair<const char*, BoxAnswer>> buttons;  // labels in UTF-8
  BoxAnswer escape;                                        // what closing the box answers
};

// Closing the box answers Cancel where that button exists, otherwise No or Ignore, and Ok when it
// is the sole button.
ButtonSet ButtonsOf(BoxButtons buttons) {
  const std::pair ok{"OK", BoxAnswer::Ok};
  const std::pair cancel{"Annuler", BoxAnswer::Cancel};
  const std::pair yes{"Oui", BoxAnswer::Yes};
  const std::pair no{"Non", BoxAnswer::No};
  const std::pair abort{"Abandonner", BoxAnswer::Abort};
  // The literal is split because a hexadecimal escape takes in every hex digit after it: the "e"
  // that follows would become part of \xA9. The "c" in the label of `recover` calls for the same.
  const std::pair retry{
      "R\xC3\xA9"
      "essayer",
      BoxAnswer::Retry};
  const std::pair ignore{"Ignorer", BoxAnswer::Ignore};
  const std::pair recover{
      "R\xC3\xA9"
      "cup\xC3\xA9rer",
      BoxAnswer::Recover};
  switch (buttons) {
    case BoxButtons::Ok: return {{ok}, BoxAnswer::Ok};
    case BoxButtons::OkCancel: return {{ok, cancel}, BoxAnswer::Cancel};
    case BoxButtons::YesNo: return {{yes, no}, BoxAnswer::No};
    case BoxButtons::YesNoCancel: return {{yes, no, cancel}, BoxAnswer::Cancel};
    case BoxButtons::AbortIgnore: return {{abort, ignore}, BoxAnswer::Ignore};
    case BoxButtons::AbortRetryIgnore: return {{abort, retry, ignore}, BoxAnswer::Ignore};
    case BoxButtons::RetryCancel: return {{retry, cancel}, BoxAnswer::Cancel};
    case BoxButtons::RecoverIgnore: return {{recover, ignore}, BoxAnswer::Ignore};
  }
  return {{ok}, BoxAnswer::Ok};
}

const char* IconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return "information";
    case BoxIcon::Warning: return "warning";
    case BoxIcon::Error: return "error";
    case BoxIcon::Question: return "question";
    case BoxIcon::None: break;
  }
  return "";
}

}  // namespace

BoxAnswer WebMessageBoxes::Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
  return Ask(text, caption, buttons, icon, std::nullopt);
}

BoxAnswer WebMessageBoxes::Ask(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                               std::optional<BoxAnswer> expected) {
  const ButtonSet set = ButtonsOf(buttons);
  std::vector<std::string> labels;
  int expectedIndex = -1;
  for (const auto& button : set.buttons) {
    // The label is not added yet, so the count so far is this button's index: for YesNo with No
    // expected, one label is there and the index is 1. With nothing expected, no button matches
    // and it stays -1.
    if (expected == button.second) expectedIndex = static_cast<int>(labels.size());
    labels.emplace_back(button.first);
  }
  const std::string title = caption.empty() ? application_.Title() : std::string(caption);
  const int chosen =
      page::ShowBox(Windows1252ToUtf8(text), Windows1252ToUtf8(title), labels, IconName(icon), expectedIndex);
  // An index that fits no button, such as a negative one, counts as closing the box.
  if (chosen < 0 || chosen >= static_cast<int>(set.buttons.size())) return set.escape;
  return set.buttons[static_cast<std::size_t>(chosen)].second;
}

void WebMessageBoxes::ShowError(std::string_view text) {
  Show(text, application_.Title(), BoxButtons::Ok, BoxIcon::Error);
}

}  // namespace selvarune
