/*
 * Turns entries back into script text, the reverse of the entry reader. An entry's line is its
 * condition part, if it has one, followed by its action part, both spelled from the layouts in
 * entry_kinds so that writer and reader agree on keywords and argument order. The parts are built
 * as ordinary strings and cut to a ShortString only at the end.
 */
#include "model/entry_lines.h"

#include <cstdint>
#include <string>

#include "model/entry_kinds.h"
#include "model/text_operations.h"

namespace selvarune {
namespace {

// Appends the condition with the space that separates it from the action. Every with parameter 5
// and the test X>3 gives "si Every(5) et (X>3) ".
void AppendConditionPart(std::string& out, const Condition& condition) {
  const bool hasTest = !condition.variableCondition.Empty();
  const bool always = condition.kind == ConditionKind::Always;
  std::string part;
  if (!always || hasTest) {
    part += kConditionWord;
    part += ' ';
  }
  // Always writes no keyword.
  if (const ConditionLayout* layout = LayoutOf(condition.kind); layout != nullptr && !always) {
    part += layout->keyword;
    if (layout->hasParameter) {
      part += '(';
      part += std::to_string(condition.parameter);
      part += ')';
    }
  }
  part += ' ';
  if (hasTest) {
    if (!always) {
      part += kTestWord;
      part += ' ';
    }
    part += '(';
    part += condition.variableCondition.View();
    part += ") ";
  }
  // For Always without a test only the separating space was added; removing it leaves the line to
  // start at the action.
  if (!part.empty() && part.front() == ' ') part.erase(0, 1);
  out += part;
}

std::string Number(std::int32_t value) { return std::to_string(value); }

std::string Argument(const ActionEntry& entry, const Font& font, EntryField field) {
  switch (field) {
    case EntryField::Number1: return Number(entry.number1);
    case EntryField::Number2: return Number(entry.number2);
    case EntryField::Number3: return Number(entry.number3);
    case EntryField::Number4: return Number(entry.number4);
    case EntryField::Text: return WrittenArgument(entry.text.View());
    case EntryField::SceneName: return WrittenArgument(entry.sceneName.View());
    case EntryField::FontFace: return WrittenArgument(font.faceName.View());
    case EntryField::FontHeight: return Number(font.height);
    case EntryField::FontSize: return Number(font.size);
    case EntryField::FontColour: return Number(font.colour);
    // Keeps the low four bits, so the number written is within the 0 to 15 that the reader
    // accepts.
    case EntryField::FontStyle: return Number(font.style & 0x0F);
  }
  return {};
}

void AppendActionPart(std::string& out, const ActionEntry& entry) {
  const ActionLayout* layout = LayoutOf(entry.kind);
  // A kind without a layout writes nothing, so the line may hold a condition alone.
  if (layout == nullptr) return;
  // An entry made without a font writes the font a new Text action gets.
  static const Font kNewTextFont;
  const Font& font = entry.font ? *entry.font : kNewTextFont;
  out += layout->keyword;
  out += '(';
  bool first = true;
  // The reader walks this same list, so the order holds both ways: ANIM writes number2, number3,
  // number1, then its text.
  for (const EntryField field : layout->Arguments()) {
    if (!first) out += ',';
    first = false;
    out += Argument(entry, font, field);
  }
  out += ')';
}

}  // namespace

ShortString EntryLine(const ActionEntry& entry) {
  std::string line;
  if (entry.condition) AppendConditionPart(line, *entry.condition);
  AppendActionPart(line, entry);
  return ShortString(line);  // cut at 255
}

ShortString ActionText(const ActionEntry& entry) {
  std::string line;
  AppendActionPart(line, entry);
  return ShortString(line);
}

ShortString ConditionText(const Condition& condition) {
  std::string part;
  AppendConditionPart(part, condition);
  // The prefix is absent when the part is empty, so it is checked before being cut. "si
  // Clavier(13) " becomes "Clavier(13)" once the trailing space goes too.
  if (part.rfind("si ", 0) == 0) part.erase(0, 3);
  while (!part.empty() && part.back() == ' ') part.pop_back();
  return ShortString(part);
}

std::vector<ShortString> EntryLines(const ActionList& list) {
  std::vector<ShortString> lines;
  lines.reserve(list.size());
  // One line per entry, in list order, so an index is valid in both. The list must hold no null
  // entry.
  for (const auto& entry : list) lines.push_back(EntryLine(*entry));
  return lines;
}

}  // namespace selvarune
