/*
 * Sorts script lines into those the reader takes something from and those it does not. Each public
 * function copies the caller's services with the message boxes replaced by silent ones, then asks
 * ReadsQuietly line by line. That function recognises the fixed line shapes itself and leaves the
 * rest to ReadEntryLine.
 */
#include "model/unread_lines.h"

#include <array>

#include "model/entry_reader.h"
#include "model/text_operations.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

// Takes every box and shows none: the check must not repeat the reader's reports.
class SilentBoxes : public MessageBoxes {
 public:
  // Questions with a No button get No and the others Ok, so the reader has an answer without
  // anyone being asked.
  BoxAnswer Show(std::string_view, std::string_view, BoxButtons buttons, BoxIcon) override {
    return buttons == BoxButtons::YesNo || buttons == BoxButtons::YesNoCancel ? BoxAnswer::No : BoxAnswer::Ok;
  }
  void ShowError(std::string_view) override {}
};

bool IsBlank(std::string_view line) { return TrimSpacesView(line).empty(); }

bool ReadsQuietly(std::string_view line, const ModelServices& quiet) {
  const std::string_view t = TrimSpacesView(line);
  if (t.empty()) return false;
  if (t[0] == '#') return true;
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return true;
  if (t.back() == ':') {
    for (const std::string_view keyword : std::array<std::string_view, 4>{"Init:", "Term:", "Glob:", "Surface:"}) {
      if (IsKeywordIgnoringSpaces(t, keyword)) return true;
    }
  }
  // The whole word must match: DEFVARS does not count as DEFVAR and goes on to the entry reader.
  const std::string_view word = LeadingWordView(t);
  for (const std::string_view definition : std::array<std::string_view, 3>{"DEFARBO", "DEFVAR", "DEFSURFACE"}) {
    if (EqualsIgnoringCase(word, definition)) return true;
  }
  // Last resort, for lines of no shape above: a single entry is enough.
  return !ReadEntryLine(t, quiet).empty();
}

}  // namespace

bool ReadsAsScript(std::string_view line, const ModelServices& services) {
  SilentBoxes silent;
  const ModelServices quiet{silent, services.application, services.fonts, services.pixelsPerInch};
  return ReadsQuietly(line, quiet);
}

std::vector<UnreadLine> UnreadLines(const std::vector<ShortString>& lines, const ModelServices& services) {
  SilentBoxes silent;
  const ModelServices quiet{silent, services.application, services.fonts, services.pixelsPerInch};
  std::vector<UnreadLine> unread;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // ReadsQuietly gives false for blank lines too, so they are kept out first.
    if (!IsBlank(lines[i].View()) && !ReadsQuietly(lines[i].View(), quiet)) unread.push_back({i + 1, lines[i]});
  }
  return unread;
}

// Blank lines do not count as script, so a list of blank lines alone gives true, while an empty
// list gives false.
bool HoldsNoScript(const std::vector<ShortString>& lines, const ModelServices& services) {
  if (lines.empty()) return false;
  SilentBoxes silent;
  const ModelServices quiet{silent, services.application, services.fonts, services.pixelsPerInch};
  for (const ShortString& line : lines) {
    if (ReadsQuietly(line.View(), quiet)) return false;
  }
  return true;
}

}  // namespace selvarune
