/*
 * Prints each box as one escaped line, counts it and returns at once with an answer chosen from
 * its buttons alone. Show and ShowError share Print, so errors are counted too; caption and icon
 * are not printed.
 */
#include "platform/headless/printing_message_boxes.h"

#include "platform/windows1252.h"

namespace selvarune {
namespace {

// Sets with a Cancel button give Cancel, YesNo gives No, and the sets with Ignore give Ignore, so
// a run goes on without a retry or an abort.
BoxAnswer ClosingAnswer(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return BoxAnswer::Ok;
    case BoxButtons::OkCancel:
    case BoxButtons::YesNoCancel:
    case BoxButtons::RetryCancel: return BoxAnswer::Cancel;
    case BoxButtons::YesNo: return BoxAnswer::No;
    case BoxButtons::AbortIgnore:
    case BoxButtons::AbortRetryIgnore:
    case BoxButtons::RecoverIgnore: return BoxAnswer::Ignore;
  }
  return BoxAnswer::Ok;
}

}  // namespace

std::string PrintingMessageBoxes::Escape(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      case '\t': line += "\\t"; break;
      case '\\': line += "\\\\"; break;
      default: line += c;
    }
  }
  // Converting last is harmless to the escapes, which are plain ASCII.
  return Windows1252ToUtf8(line);
}

void PrintingMessageBoxes::Print(std::string_view text) {
  ++count_;
  out_ << "MESSAGE: " << Escape(text) << '\n';
  out_.flush();
}

BoxAnswer PrintingMessageBoxes::Show(std::string_view text, std::string_view /*caption*/, BoxButtons buttons,
                                     BoxIcon /*icon*/) {
  Print(text);
  return ClosingAnswer(buttons);
}

void PrintingMessageBoxes::ShowError(std::string_view text) { Print(text); }

}  // namespace selvarune
