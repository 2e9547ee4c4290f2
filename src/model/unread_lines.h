#pragma once
// The lines of a script that the reader can make nothing of, as the reader
// itself classifies them (nothing shown): for telling a file that is no arbo,
// for gathering the reader's reports and for marking lines on the Script page.

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/model_services.h"
#include "model/short_string.h"

namespace selvarune {

// Whether the reader takes something from the line: a comment, a section
// keyword, a scene header, a definition or at least one entry. Blank lines
// hold nothing.
bool ReadsAsScript(std::string_view line, const ModelServices& services);

struct UnreadLine {
  std::size_t number;  // from 1
  ShortString text;
};

// The lines, neither blank nor read, in order.
std::vector<UnreadLine> UnreadLines(const std::vector<ShortString>& lines, const ModelServices& services);

// The same, from a reading of those lines.
struct ScriptReading;
std::vector<UnreadLine> UnreadLines(const std::vector<ShortString>& lines, const ScriptReading& reading);

// True when no line of the lines reads as script (and there is at least one).
bool HoldsNoScript(const std::vector<ShortString>& lines, const ModelServices& services);

}  // namespace selvarune
