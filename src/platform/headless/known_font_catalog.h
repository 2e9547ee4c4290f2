#pragma once
// Installed fonts: the one catalogue of the editor, the player and the tool, so
// that the analysis, rewrite and a run agree on every face. Five Windows faces always count:
// Arial, Times New Roman, Courier New, MS Sans Serif and System (fontconfig
// maps each to a metric-compatible or fallback family). Beyond them count the
// family names given, normally those fontconfig lists (InstalledFamilies).
// Names are windows-1252 and compared byte for byte.

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace selvarune {

class KnownFontCatalog : public FontCatalog {
 public:
  explicit KnownFontCatalog(const std::vector<std::string>& moreFamilies = {});
  // The five faces and fontconfig's families, asked for only when a name that
  // is not one of the five is first looked up.
  static KnownFontCatalog WithFontconfig();

  bool IsInstalled(std::string_view faceName) const override;

  // The family names that `fc-list : family` prints, in windows-1252; none when
  // fontconfig's tool is not there.
  static std::vector<std::string> InstalledFamilies();
  // The names of fc-list's output: one line per font, several names of one
  // family separated by commas; "\-" and "\," escapes undone.
  static std::vector<std::string> ParseFamilies(std::string_view fcListOutput);

 private:
  std::set<std::string, std::less<>> faces_;
  // Filled once, at the first name not among faces_; readers on several
  // threads may ask at once.
  struct Fontconfig {
    std::once_flag asked;
    std::set<std::string, std::less<>> faces;
  };
  std::shared_ptr<Fontconfig> fontconfig_;  // none: fontconfig is not asked
};

}  // namespace selvarune
