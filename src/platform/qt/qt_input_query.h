#pragma once
// The input query as a small QDialog: the prompt, one field holding the initial
// text, OK and Cancel. Its children are named "prompt", "field", "ok" and
// "cancel" so that a test can answer it.

#include <QCoreApplication>
#include "platform/input_query.h"

namespace selvarune {

class MessageBoxes;

class QtInputQuery : public InputQuery {
  Q_DECLARE_TR_FUNCTIONS(QtInputQuery)

 public:
  // `boxes` names the characters windows-1252 lacks when they are typed.
  explicit QtInputQuery(MessageBoxes& boxes) : boxes_(boxes) {}
  std::optional<std::string> Ask(std::string_view caption, std::string_view prompt, std::string_view initial) override;

 private:
  MessageBoxes& boxes_;
};

}  // namespace selvarune
