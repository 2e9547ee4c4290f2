#pragma once
// An input query that answers from a script and records what it was asked.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_query.h"

namespace selvarune::testing {

class FakeInputQuery : public InputQuery {
 public:
  struct Asked {
    std::string caption;
    std::string prompt;
    std::string initial;
  };
  std::optional<std::string> Ask(std::string_view caption, std::string_view prompt, std::string_view initial) override {
    asked.push_back({std::string(caption), std::string(prompt), std::string(initial)});
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<Asked> asked;
  std::deque<std::optional<std::string>> answers;  // taken in order; without one, Cancel
};

}  // namespace selvarune::testing
