#pragma once
// The input query as a small QDialog: the prompt, one field holding the initial
// text, OK and Cancel. Its children are named "prompt", "field", "ok" and
// "cancel" so that a test can answer it.

#include "platform/input_query.h"

namespace selvarune {

class QtInputQuery : public InputQuery {
 public:
  std::optional<std::string> Ask(std::string_view caption, std::string_view prompt,
                                 std::string_view initial) override;
};

}  // namespace selvarune
