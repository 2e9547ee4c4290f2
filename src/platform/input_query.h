#pragma once
// The input query: a small modal dialog with a caption, a prompt, one field and
// OK and Cancel. Texts are windows-1252.

#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

class InputQuery {
 public:
  virtual ~InputQuery() = default;
  // The edited text on OK; none on Cancel.
  virtual std::optional<std::string> Ask(std::string_view caption, std::string_view prompt,
                                         std::string_view initial) = 0;
};

}  // namespace selvarune
