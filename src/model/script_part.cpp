#include "model/script_part.h"

#include <optional>
#include <utility>

#include "model/entry_reader.h"
#include "model/text_operations.h"

namespace selvarune {
namespace {

// The section a section line opens; none for any other line.
std::optional<ListKind> SectionOf(std::string_view t) {
  // Every section keyword ends with its colon.
  if (t.empty() || t.back() != ':') return std::nullopt;
  constexpr std::pair<std::string_view, ListKind> kSections[] = {
      {"Init:", ListKind::Init}, {"Term:", ListKind::Term}, {"Glob:", ListKind::Glob}, {"Surface:", ListKind::Surface}};
  // The line is trimmed: its first byte is the keyword's first letter.
  for (const auto& [keyword, list] : kSections) {
    if (UpperAscii(t.front()) == UpperAscii(keyword.front()) && IsKeywordIgnoringSpaces(t, keyword)) return list;
  }
  return std::nullopt;
}

bool IsSceneHeader(std::string_view t) { return t.size() >= 2 && t.front() == '[' && t.back() == ']'; }

bool IsDefinition(std::string_view t) {
  const std::string_view word = LeadingWordView(t);
  return EqualsIgnoringAsciiCase(word, "DEFARBO") || EqualsIgnoringAsciiCase(word, "DEFVAR") ||
         EqualsIgnoringAsciiCase(word, "DEFSURFACE");
}

}  // namespace

ScriptLineKind ScriptPart::Line(std::string_view line) {
  ++lineCount;
  const std::string_view t = TrimSpacesView(line);
  if (t.empty()) return ScriptLineKind::Blank;
  if (t[0] == '#') return ScriptLineKind::Comment;
  if (const std::optional<ListKind> section = SectionOf(t)) {
    NewStep(ScriptStep::Kind::Section).section = *section;
    return ScriptLineKind::Section;
  }
  if (IsSceneHeader(t)) {
    NewStep(ScriptStep::Kind::Scene).scene = std::make_unique<Scene>(UpperCaseAscii(t.substr(1, t.size() - 2)));
    return ScriptLineKind::SceneHeader;
  }
  const std::size_t reported = reports.size();
  const std::size_t held = pending_.size();
  AppendEntryLine(t, *services_, reports, pending_, makers_);
  for (std::size_t i = reported; i < reports.size(); ++i) reports[i].line = lineCount;
  if (pending_.size() > held) {
    // Entries of consecutive lines go to one list: one step for them all.
    if (steps.empty() || steps.back().kind != ScriptStep::Kind::Entries) steps.emplace_back();
    return ScriptLineKind::Entries;
  }
  if (!IsDefinition(t)) return ScriptLineKind::Unread;
  NewStep(ScriptStep::Kind::Definition).text = t;
  return ScriptLineKind::Definition;
}

void ScriptPart::Seal() {
  if (pending_.empty()) return;
  ActionList& list = steps.back().entries;
  list.reserve(pending_.size());
  for (auto& entry : pending_) list.push_back(std::move(entry));
  pending_.clear();
}

ScriptStep& ScriptPart::NewStep(ScriptStep::Kind kind) {
  // The entries before it are complete: their list is made here, on the
  // part's own thread.
  Seal();
  ScriptStep& step = steps.emplace_back();
  step.kind = kind;
  return step;
}

void ScriptPart::Clear() {
  steps.clear();
  pending_.clear();
  reports.clear();
  lineCount = 0;
}

}  // namespace selvarune
