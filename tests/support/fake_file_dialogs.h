#pragma once
// File dialogs that answer from a script and record what they were asked.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

namespace selvarune::testing {

class FakeFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> Open(const FileDialogRequest& request) override { return Answer(request); }
  std::optional<std::string> Save(const FileDialogRequest& request) override { return Answer(request); }
  std::optional<std::string> Folder(const FileDialogRequest& request) override { return Answer(request); }

  std::vector<FileDialogRequest> asked;
  std::deque<std::optional<std::string>> answers;  // taken in order; without one, Cancel

 private:
  std::optional<std::string> Answer(const FileDialogRequest& request) {
    asked.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace selvarune::testing
