/*
 * Writes action entries back as script text. EntryLine puts the optional condition part in front
 * of the action part, EntryLines does so for a whole list, and ConditionText reuses the condition
 * part alone, without its leading "si". The pieces are built in a std::string and cut to
 * ShortString length only at the end.
 */
#include "model/entry_lines.h"

#include <cstdint>
#include <string>

#include "model/text_operations.h"

namespace selvarune {
namespace {

// Keywords of the condition kinds in code order; Every and Clavier carry their
// parameter, Always writes nothing.
constexpr const char* kConditionKeywords[] = {
    "Every",   "Clavier",   "ClicGDown", "ClicG",  "ClicGUp", "ClicCDown", "ClicCUp", "ClicDDown", "ClicDUp",
    "DblClic", "MoveIn",    "Move",      "MoveOut", "FinWav", "FinMid",    "FinAnim", "",
};

// Appends the condition with a trailing blank, ready for the action. Every with period 5 and the
// test x=1 gives "si Every(5) et (x=1) "; without the test it gives "si Every(5) ".
void AppendConditionPart(std::string& out, const Condition& condition) {
  const bool hasTest = !condition.variableCondition.Empty();
  const bool always = condition.kind == ConditionKind::Always;
  std::string part;
  if (!always || hasTest) part += "si ";
  switch (condition.kind) {
    case ConditionKind::Every:
    case ConditionKind::Clavier:
      part += kConditionKeywords[static_cast<int>(condition.kind)];
      part += '(';
      part += std::to_string(condition.parameter);
      part += ')';
      break;
    default: {
      const auto code = static_cast<std::size_t>(condition.kind);
      // The keyword table is indexed by the kind's code, so its order must follow ConditionKind. A
      // code past the table writes no keyword.
      if (code < std::size(kConditionKeywords)) part += kConditionKeywords[code];
      break;
    }
  }
  part += ' ';
  if (hasTest) {
    if (!always) part += "et ";
    part += '(';
    part += condition.variableCondition.View();
    part += ") ";
  }
  // Always without a test leaves only the separating blank; removing it makes the whole part
  // empty, so the line starts with the action.
  if (!part.empty() && part.front() == ' ') part.erase(0, 1);
  out += part;
}

std::string Number(std::int32_t value) { return std::to_string(value); }

// The order of the written arguments is the script's, not that of the fields: ANIM writes number2
// and number3 before number1, and BMP puts the text between numbers. A kind outside the
// enumeration appends nothing.
void AppendActionPart(std::string& out, const ActionEntry& entry) {
  const std::string text = WrittenArgument(entry.text.View());
  const std::string scene = WrittenArgument(entry.sceneName.View());
  const auto n1 = Number(entry.number1);
  const auto n2 = Number(entry.number2);
  const auto n3 = Number(entry.number3);
  const auto n4 = Number(entry.number4);
  // The views must outlive the call only; temporaries such as Number(font.height) last until the
  // full statement ends.
  const auto join = [&out](std::initializer_list<std::string_view> parts) {
    for (const auto part : parts) out += part;
  };
  switch (entry.kind) {
    case ActionKind::Nop:
      out += "Nop()";
      break;
    case ActionKind::End:
      join({"End(", n1, ")"});
      break;
    case ActionKind::Goto:
      join({"Goto(", scene, ",", text, ")"});
      break;
    case ActionKind::Call:
      join({"Call(", scene, ",", text, ",", n1, ",", n2, ",", n3, ",", n4, ")"});
      break;
    case ActionKind::Return:
      out += "Return()";
      break;
    case ActionKind::Curseur:
      join({"Curseur(", n1, ")"});
      break;
    case ActionKind::ReDefVar:
      join({"ReDefVar(", text, ")"});
      break;
    case ActionKind::BMP:
      join({"BMP(", n1, ",", n2, ",", text, ",", n3, ")"});
      break;
    case ActionKind::WAV:
      join({"WAV(", text, ",", n1, ")"});
      break;
    case ActionKind::MID:
      join({"MID(", text, ",", n1, ")"});
      break;
    case ActionKind::ANIM:
      join({"ANIM(", n2, ",", n3, ",", n1, ",", text, ")"});
      break;
    case ActionKind::Exec:
      join({"Exec(", text, ",", n1, ")"});
      break;
    case ActionKind::Text: {
      // An entry made without a font writes the font a new Text action gets.
      const Font font = entry.font ? *entry.font : Font{};
      // The mask keeps the four FontStyle bits, so a style byte of 0x13 is written as 3.
      join({"Text(", n1, ",", n2, ",", text, ",", WrittenArgument(font.faceName.View()), ",", Number(font.height), ",",
            Number(font.size), ",", Number(font.colour), ",", Number(font.style & 0x0F), ")"});
      break;
    }
    case ActionKind::Routine:
      join({"Routine(", text, ")"});
      break;
    case ActionKind::CD:
      join({"CD(", n1, ",", n2, ")"});
      break;
    case ActionKind::Print:
      join({"Print(", n1, ")"});
      break;
  }
}

}  // namespace

// An End entry with number1 = 0 under a ClicG condition becomes "si ClicG End(0)"; with no
// condition it is just "End(0)".
ShortString EntryLine(const ActionEntry& entry) {
  std::string line;
  if (entry.condition) AppendConditionPart(line, *entry.condition);
  AppendActionPart(line, entry);
  return ShortString(line);  // cut at 255
}

// For Clavier with parameter 13, "si Clavier(13) " loses its first three characters and the
// trailing blank, leaving "Clavier(13)". Always without a test gives an empty text.
ShortString ConditionText(const Condition& condition) {
  std::string part;
  AppendConditionPart(part, condition);
  // Searching backwards from position 0 can match only at the very start, so a "si " inside the
  // test is left alone.
  if (part.rfind("si ", 0) == 0) part.erase(0, 3);
  while (!part.empty() && part.back() == ' ') part.pop_back();
  return ShortString(part);
}

// Line i belongs to entry i, and no slot of the list may be null, since each is dereferenced.
std::vector<ShortString> EntryLines(const ActionList& list) {
  std::vector<ShortString> lines;
  lines.reserve(list.size());
  for (const auto& entry : list) lines.push_back(EntryLine(*entry));
  return lines;
}

}  // namespace selvarune
