#pragma once
// An arbo read from script text, and the services the analysis looks through.

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/arbo.h"
#include "model/script_reader.h"
#include "platform/paths.h"
#include "support/fake_platform.h"

namespace selvarune::testing {

// Names resolve only to the files they are mapped to.
class MappedPaths : public Paths {
 public:
  void SetArboFolder(const std::string&) override {}
  std::optional<std::string> Resolve(std::string_view name) const override {
    const auto found = files.find(std::string(name));
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> files;
};

// Keeps every face name as written, as selvarune-arb lint reads arbos.
class AnyFontCatalog : public FontCatalog {
 public:
  bool IsInstalled(std::string_view) const override { return true; }
};

// Reads script text, one line per "\n".
inline void ReadScriptText(Arbo& arbo, const std::string& script) {
  std::vector<ShortString> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) lines.emplace_back(line);
  FakeMessageBoxes boxes;
  FakeApplication application;
  AnyFontCatalog fonts;
  ReadScript(arbo, lines, ModelServices{boxes, application, fonts});
}

}  // namespace selvarune::testing
