#pragma once
// File names for core tests: a name resolves to itself prefixed by the arbo's
// folder when it is listed as existing.

#include <optional>
#include <set>
#include <string>

#include "platform/paths.h"

namespace selvarune::testing {

class FakePaths : public Paths {
 public:
  void SetArboFolder(const std::string& newFolder) override { folder = newFolder; }
  std::optional<std::string> Resolve(std::string_view name) const override {
    if (existing.count(std::string(name)) == 0) return std::nullopt;
    return folder + "/" + std::string(name);
  }
  std::string folder = "/arbo";
  std::set<std::string> existing;
};

}  // namespace selvarune::testing
