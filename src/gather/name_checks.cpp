/*
 * Checks names against the strict CD form and turns the typed player name into a file name. Both
 * checks upper-case first, so lower-case letters pass, while spaces, hyphens and accented letters
 * fail.
 */
#include "gather/name_checks.h"

namespace selvarune {
namespace {

bool IsIsoCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

bool AllIso(std::string_view text) {
  for (const char c : text) {
    if (!IsIsoCharacter(c)) return false;
  }
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

}  // namespace

bool FitsIso9660Level1(std::string_view name) {
  const std::string upper = UpperAscii(name);
  const std::size_t dot = upper.find('.');
  // The views point into upper, which must therefore stay alive until the return.
  const std::string_view whole(upper);
  const std::string_view base = whole.substr(0, dot);
  // The split is at the first dot, so "A.B.C" gives the extension "B.C", whose own dot fails
  // AllIso. "README.TXT" gives 6 and 3 characters and fits.
  const std::string_view extension = dot == std::string::npos ? std::string_view() : whole.substr(dot + 1);
  return !base.empty() && base.size() <= 8 && extension.size() <= 3 && AllIso(base) && AllIso(extension);
}

bool FitsIso9660Level1Folder(std::string_view name) {
  const std::string upper = UpperAscii(name);
  return !upper.empty() && upper.size() <= 8 && AllIso(upper);
}

std::optional<ExecutableName> ParseExecutableName(std::string_view typed) {
  std::string_view name = typed;
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // The length test comes first because size() - 4 would wrap round on a shorter name. " Go.Exe "
  // becomes "Go"; ".EXE" alone becomes empty and is refused below.
  const bool typedExe = name.size() >= 4 && EqualsNoCase(name.substr(name.size() - 4), ".EXE");
  if (typedExe) name.remove_suffix(4);
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  ExecutableName result;
  result.fileName = std::string(name);
  result.conventional = name.size() <= 8 && AllIso(UpperAscii(name));
  return result;
}

}  // namespace selvarune
