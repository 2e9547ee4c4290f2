/*
 * Resolves a name by walking its parts from the arbo's folder, or from the root if it is absolute,
 * and matching each part against the folder's listing. SetArboFolder has to come before a relative
 * name is resolved.
 */
#pragma once
// A small resolver for the gathering tests: DOS separators, names matched
// without regard to letter case, relative names from the arbo's folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/short_string.h"
#include "platform/paths.h"

namespace selvarune::testing {

class FolderPaths : public Paths {
 public:
  void SetArboFolder(const std::string& folder) override { arboFolder = folder; }
  std::optional<std::string> Resolve(std::string_view name) const override {
    std::string slashed(name);
    for (char& c : slashed) {
      if (c == '\\') c = '/';
    }
    std::filesystem::path path = slashed;
    std::filesystem::path found = path.is_absolute() ? std::filesystem::path("/") : arboFolder;
    for (const auto& part : path.relative_path()) {
      const std::string wanted = Upper(part.string());
      // A listing leaves out the ".." entry, so it could not be matched below.
      if (wanted == "..") {
        found = found.parent_path();
        continue;
      }
      // With the error code, a folder that cannot be listed yields no items instead of throwing,
      // and the name is then not found.
      std::error_code error;
      bool matched = false;
      for (const auto& item : std::filesystem::directory_iterator(found, error)) {
        if (Upper(item.path().filename().string()) == wanted) {
          found = item.path();
          matched = true;
          break;
        }
      }
      if (!matched) return std::nullopt;
    }
    return found.string();
  }

  std::filesystem::path arboFolder;

 private:
  // Folds a to z alone; the bytes of accented letters must match exactly.
  static std::string Upper(std::string text) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
  }
};

}  // namespace selvarune::testing
