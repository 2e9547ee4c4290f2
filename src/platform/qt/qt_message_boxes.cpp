/*
 * Shows modal message boxes and translates between the program's button sets and answers and those
 * of Qt. Show and ShowError both end in AskSafely, which builds the box, waits for it and maps the
 * button pressed back to an answer. One table, ButtonsOf, decides the buttons, their answers and
 * what closing the box means, so a new set of buttons starts there.
 */
#include "platform/qt/qt_message_boxes.h"
#include "platform/interface_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

using Std = QMessageBox::StandardButton;

// The list must not be empty, as its first button is the default one, and `escape` must be one of
// its buttons so that closing the box has an answer.
struct ButtonSet {
  std::vector<std::pair<Std, BoxAnswer>> buttons;
  Std escape;  // what closing the box answers
};

ButtonSet ButtonsOf(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return {{{Std::Ok, BoxAnswer::Ok}}, Std::Ok};
    case BoxButtons::OkCancel: return {{{Std::Ok, BoxAnswer::Ok}, {Std::Cancel, BoxAnswer::Cancel}}, Std::Cancel};
    case BoxButtons::YesNo: return {{{Std::Yes, BoxAnswer::Yes}, {Std::No, BoxAnswer::No}}, Std::No};
    case BoxButtons::YesNoCancel:
      return {{{Std::Yes, BoxAnswer::Yes}, {Std::No, BoxAnswer::No}, {Std::Cancel, BoxAnswer::Cancel}}, Std::Cancel};
    // There is no Cancel here, so closing the box answers Ignore and never Abort.
    case BoxButtons::AbortIgnore:
      return {{{Std::Abort, BoxAnswer::Abort}, {Std::Ignore, BoxAnswer::Ignore}}, Std::Ignore};
    case BoxButtons::AbortRetryIgnore:
      return {{{Std::Abort, BoxAnswer::Abort}, {Std::Retry, BoxAnswer::Retry}, {Std::Ignore, BoxAnswer::Ignore}},
              Std::Ignore};
    case BoxButtons::RetryCancel:
      return {{{Std::Retry, BoxAnswer::Retry}, {Std::Cancel, BoxAnswer::Cancel}}, Std::Cancel};
    // Qt has no standard button for Recover, so Yes stands in for it; AskSafely replaces its
    // label.
    case BoxButtons::RecoverIgnore:
      return {{{Std::Yes, BoxAnswer::Recover}, {Std::Ignore, BoxAnswer::Ignore}}, Std::Ignore};
  }
  // Reached only by a value outside the enumeration, which gets a plain OK box.
  return {{{Std::Ok, BoxAnswer::Ok}}, Std::Ok};
}

QMessageBox::Icon IconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::None: return QMessageBox::NoIcon;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The boxes speak the language of their texts, as the dialogs' own buttons do.
QString ButtonText(Std button) {
  switch (button) {
    case Std::Ok: return QStringLiteral("OK");
    case Std::Cancel: return QtMessageBoxes::tr("Annuler");
    case Std::Yes: return QtMessageBoxes::tr("&Oui");
    case Std::No: return QtMessageBoxes::tr("&Non");
    case Std::Abort: return QtMessageBoxes::tr("&Abandonner");
    case Std::Retry: return QtMessageBoxes::tr("&Réessayer");
    case Std::Ignore: return QtMessageBoxes::tr("&Ignorer");
    default: return {};
  }
}

// The texts break their own lines. Qt would wrap again any line wider than
// about 500 pixels and cut it in two ragged ones; lines of a sensible length
// are kept whole by joining their words with non-breaking spaces. Longer ones
// are left to Qt's wrapping, which keeps the box on the screen.
QString KeepLinesWhole(QString text) {
  constexpr int kShortEnough = 60;
  constexpr int kLongestKeptWhole = 110;
  qsizetype longest = 0;
  for (const QString& line : text.split(QChar(u'\n'))) longest = std::max(longest, line.size());
  // The longest line decides for the whole text. At 80 characters every space in the text is
  // replaced; at 60 or at 111 the text is returned as it came.
  if (longest <= kShortEnough || longest > kLongestKeptWhole) return text;
  text.replace(QChar(u' '), QChar(0x00A0));
  return text;
}

}  // namespace

// The first button of the set serves as the default, so a YesNo box shown this way answers Yes on
// Enter.
BoxAnswer QtMessageBoxes::Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
  const ButtonSet set = ButtonsOf(buttons);
  return AskSafely(text, caption, buttons, icon, set.buttons.front().second);
}

// `safe` only chooses the button that Enter presses; closing the box still answers the set's
// escape button. With YesNo and `safe` No, both give No. With OkCancel and `safe` Ok, Enter gives
// Ok and closing gives Cancel.
BoxAnswer QtMessageBoxes::AskSafely(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                                    BoxAnswer safe) {
  const ButtonSet set = ButtonsOf(buttons);
  QMessageBox box(QApplication::activeWindow());
  box.setIcon(IconOf(icon));
  box.setWindowTitle(caption.empty() ? QStringFrom1252(application_.Title()) : QStringFrom1252(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(KeepLinesWhole(QStringFrom1252WithLineBreaks(text)));
  // These are flags and carry no order: Qt places the buttons by its own layout rules, whatever
  // their order in the set.
  QMessageBox::StandardButtons standard;
  for (const auto& [button, answer] : set.buttons) standard |= button;
  box.setStandardButtons(standard);
  // The label is chosen by answer as well as by button, since a borrowed Yes must read as Recover.
  for (const auto& [button, answer] : set.buttons) {
    box.button(button)->setText(answer == BoxAnswer::Recover ? tr("&R\xC3\xA9"
                                                                  "cup\xC3\xA9rer")
                                                             : ButtonText(button));
  }
  // Set first as a fallback: if `safe` is not among the answers, the loop below changes nothing
  // and the first button stays the default.
  box.setDefaultButton(set.buttons.front().first);
  for (const auto& [button, answer] : set.buttons) {
    if (answer == safe) box.setDefaultButton(button);
  }
  box.setEscapeButton(set.escape);
  box.exec();
  // Null when the box ended without a button; that counts as closing it.
  QAbstractButton* clicked = box.clickedButton();
  const Std chosen = clicked != nullptr ? box.standardButton(clicked) : set.escape;
  for (const auto& [button, answer] : set.buttons) {
    if (button == chosen) return answer;
  }
  // Covers a button that is not in the set by giving the answer for closing.
  for (const auto& [button, answer] : set.buttons) {
    if (button == set.escape) return answer;
  }
  return BoxAnswer::Cancel;
}

// Returns once the box is dismissed; with OK alone there is no answer to pass on.
void QtMessageBoxes::ShowError(std::string_view text) {
  Show(text, application_.Title(), BoxButtons::Ok, BoxIcon::Error);
}

}  // namespace selvarune
