#pragma once
// Paths that resolve the names of a given set to themselves.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/paths.h"

namespace selvarune::testing {

class FakePaths : public Paths {
 public:
  void SetArboFolder(const std::string& newFolder) override { folder = newFolder; }
  std::optional<std::string> Resolve(std::string_view name) const override {
    if (existing.count(std::string(name)) == 0) return std::nullopt;
    return std::string(name);
  }

  std::string folder;
  std::set<std::string> existing;
};

}  // namespace selvarune::testing
