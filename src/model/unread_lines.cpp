/*
 * Runs lines through a ScriptReader that fills a scratch Arbo, and keeps only the kind it returns
 * for each line. Blank and Unread both count as not read, but only Unread lines are listed. When a
 * ScriptReading already exists, its recorded kinds are used and nothing is read again.
 */
#include "model/unread_lines.h"

#include "model/script_reader.h"

namespace selvarune {
namespace {

bool Reads(ScriptLineKind kind) { return kind != ScriptLineKind::Blank && kind != ScriptLineKind::Unread; }

}  // namespace

bool ReadsAsScript(std::string_view line, const ModelServices& services) {
  Arbo scratch;
  return Reads(ScriptReader(scratch, services).Line(line));
}

std::vector<UnreadLine> UnreadLines(const std::vector<ShortString>& lines, const ModelServices& services) {
  Arbo scratch;
  ScriptReader reader(scratch, services);
  std::vector<UnreadLine> unread;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (reader.Line(lines[i].View()) == ScriptLineKind::Unread) unread.push_back({i + 1, lines[i]});
  }
  return unread;
}

std::vector<UnreadLine> UnreadLines(const std::vector<ShortString>& lines, const ScriptReading& reading) {
  std::vector<UnreadLine> unread;
  // Stops at the shorter of the two, so lines without a recorded kind are not reported.
  for (std::size_t i = 0; i < lines.size() && i < reading.lineKinds.size(); ++i) {
    if (reading.lineKinds[i] == ScriptLineKind::Unread) unread.push_back({i + 1, lines[i]});
  }
  return unread;
}

bool HoldsNoScript(const std::vector<ShortString>& lines, const ModelServices& services) {
  if (lines.empty()) return false;
  Arbo scratch;
  ScriptReader reader(scratch, services);
  for (const ShortString& line : lines) {
    // The first line that reads settles the answer; a list of blank lines alone gives true.
    if (Reads(reader.Line(line.View()))) return false;
  }
  return true;
}

}  // namespace selvarune
