/*
 * Reads a line from front to back through one Cursor that the helpers share. ReadEntryLine lets
 * ReadCondition take the optional "si" part, then loops over action words and makes one entry for
 * each. FillFields looks at the arguments without moving the cursor, so the loop itself has to
 * step over them afterwards. The condition goes to the first entry of the chain, and a refused
 * condition gives an empty chain. For example "si ClicG Goto(A,B) ou End(1)" gives a Goto that
 * holds the ClicG condition, then an End without one.
 */
#include "model/entry_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "model/text_operations.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

struct Keyword {
  std::string_view word;
  int code;
};

// The codes are cast to ConditionKind, so they must follow that enum's values. The empty word
// shares code 16 with ALWAYS: in "si (X>3)" no word stands before the parenthesis, and the line
// still gets a kind to carry its test.
constexpr std::array<Keyword, 18> kConditionWords = {{
    {"EVERY", 0},     {"CLAVIER", 1}, {"CLICGDOWN", 2}, {"CLICG", 3},    {"CLICGUP", 4},  {"CLICCDOWN", 5},
    {"CLICCUP", 6},   {"CLICDDOWN", 7}, {"CLICDUP", 8}, {"DBLCLIC", 9},  {"MOVEIN", 10},  {"MOVE", 11},
    {"MOVEOUT", 12},  {"FINWAV", 13}, {"FINMID", 14},   {"FINANIM", 15}, {"ALWAYS", 16},  {"", 16},
}};

// The codes are cast to ActionKind and also index kArgumentCounts, so a new action needs its place
// in the enum, in this table and in the counts.
constexpr std::array<Keyword, 16> kActionWords = {{
    {"NOP", 0},   {"END", 1},  {"GOTO", 2},  {"CALL", 3},  {"RETURN", 4},   {"CURSEUR", 5}, {"REDEFVAR", 6},
    {"BMP", 7},   {"WAV", 8},  {"MID", 9},   {"ANIM", 10}, {"EXEC", 11},    {"TEXT", 12},   {"ROUTINE", 13},
    {"CD", 14},   {"PRINT", 15},
}};

// Keywords are recognised in any letter case (a-z).
template <std::size_t N>
std::optional<int> CodeOf(const std::array<Keyword, N>& table, std::string_view word) {
  for (const auto& keyword : table) {
    if (EqualsIgnoringCase(keyword.word, word)) return keyword.code;
  }
  return std::nullopt;
}

// The line being read, consumed from the front.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}
  std::string_view Rest() const { return rest_; }
  bool Empty() const { return rest_.empty(); }
  bool StartsWith(char c) const { return !rest_.empty() && rest_.front() == c; }
  // The count is held to what is left, because remove_prefix past the end is undefined.
  void Drop(std::size_t count) { rest_.remove_prefix(count < rest_.size() ? count : rest_.size()); }
  void Trim() { rest_ = TrimSpacesView(rest_); }
  // The leading word as it stands; keywords compare without regard to case.
  std::string_view Word() const { return LeadingWordView(rest_); }
  // Drops the word and gives it.
  std::string_view TakeWord() {
    const std::string_view word = Word();
    Drop(word.size());
    return word;
  }
  // After an opening parenthesis: collects up to the parenthesis that closes
  // it, nesting counted, and drops both; none when the line ends first.
  std::optional<std::string> TakeUntilClosing() {
    // With "X>(1+2)) Nop" left, the inner "(" raises the depth to 1 and its ")" brings it back to
    // 0. The next ")" then meets depth 0 and ends the text: "X>(1+2)" is returned and " Nop"
    // stays.
    int depth = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      const char c = rest_[i];
      if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (depth == 0) {
          std::string inside(rest_.substr(0, i));
          rest_.remove_prefix(i + 1);
          return inside;
        }
        --depth;
      }
    }
    // The cursor has not moved here: text is consumed once the closing parenthesis is found.
    return std::nullopt;
  }
  // Drops up to and including the ")" that closes the first "(", quoted
  // arguments read as ArgumentAt reads them; without one, the rest of the line goes.
  void DropArgumentList() { rest_ = AfterArgumentList(rest_); }

 private:
  std::string_view rest_;
};

void ReportUnknownCondition(std::string_view word, const ModelServices& services) {
  const std::string text = "Condition inconnue:" + UpperCaseAscii(word).Str();
  services.messageBoxes.Show(text, services.application.Title(), BoxButtons::Ok, BoxIcon::Error);
}

// The condition part: none when the line has no condition; an error when the
// line must yield nothing.
struct ConditionResult {
  // Null with `failed` false means that the line simply has no condition.
  std::unique_ptr<Condition> condition;
  bool failed = false;
};

// A line that does not begin with SI leaves the cursor untouched, so the action loop starts on
// that same word. A failure can leave it half way through the line, which does not matter because
// ReadEntryLine then stops at once.
ConditionResult ReadCondition(Cursor& s, const ModelServices& services) {
  ConditionResult result;
  if (!EqualsIgnoringCase(s.Word(), "SI")) return result;
  const auto failed = [] {
    ConditionResult failure;
    failure.failed = true;
    return failure;
  };
  auto condition = std::make_unique<Condition>();
  s.TakeWord();
  s.Trim();
  const std::string_view word = s.Word();
  const auto code = CodeOf(kConditionWords, word);
  // This failure shows a message; the parenthesis errors further down give the same empty result
  // silently.
  if (!code) {
    ReportUnknownCondition(word, services);
    return failed();
  }
  condition->kind = static_cast<ConditionKind>(*code);
  s.Drop(word.size());
  s.Trim();
  // These two kinds require a number in parentheses; for the others a parenthesis here would open
  // the variable test.
  if (condition->kind == ConditionKind::Every || condition->kind == ConditionKind::Clavier) {
    if (!s.StartsWith('(')) return failed();
    s.Drop(1);
    s.Trim();
    // A word that is no number counts as 0. The cast keeps the low 16 bits, so 70000 would become
    // 4464.
    condition->parameter = static_cast<std::uint16_t>(IntegerOr(s.TakeWord(), 0));
    s.Trim();
    if (!s.StartsWith(')')) return failed();
    s.Drop(1);
    s.Trim();
  }
  // The test follows "et", or stands directly as a parenthesis. Any other word is left in place as
  // the first action: in "si ClicG Nop" the cursor stays on "Nop".
  const std::string_view next = s.Word();
  bool hasTest = false;
  if (EqualsIgnoringCase(next, "ET")) {
    s.Drop(2);
    s.Trim();
    hasTest = true;
  } else if (next.empty() && s.StartsWith('(')) {
    hasTest = true;
  }
  if (hasTest) {
    // After "et" a parenthesis is compulsory, otherwise the whole line is refused.
    if (!s.StartsWith('(')) return failed();
    s.Drop(1);
    auto test = s.TakeUntilClosing();
    if (!test) return failed();
    // The test is kept as text and not evaluated here. "si Every(5) et (X>3) Nop" gives parameter
    // 5 and the test "X>3".
    condition->variableCondition = TrimSpaces(*test);
  }
  result.condition = std::move(condition);
  return result;
}

// Arguments 4 to 8 of a Text action.
void ReadTextFont(ActionEntry& entry, const std::string_view* argument, const ModelServices& services) {
  auto font = std::make_unique<Font>();
  // A face that is not installed leaves the new Font's own face name in place.
  if (services.fonts.IsInstalled(argument[3])) font->faceName = argument[3];
  // Height and size are two views of one measure, so the order counts: the size is set last and
  // must stay last.
  font->SetHeight(Low16(IntegerOr(argument[4], 12)), services.pixelsPerInch);
  font->SetSize(Low16(IntegerOr(argument[5], 12)), services.pixelsPerInch);
  font->colour = IntegerOr(argument[6], 0);
  const std::int32_t style = IntegerOr(argument[7], 0);
  // A style outside 0 to 15 is ignored and the font keeps the one it was created with.
  if (style >= 0 && style <= 15) font->style = static_cast<std::uint8_t>(style);
  entry.font = std::move(font);
}

// How many arguments each kind reads.
constexpr int kArgumentCounts[] = {0, 1, 2, 6, 0, 1, 1, 4, 2, 2, 4, 2, 8, 1, 2, 1};

void FillFields(ActionEntry& entry, std::string_view s, const ModelServices& services) {
  // Eight is the highest value in kArgumentCounts; a larger count there needs a larger array here,
  // since the span below is built without a check.
  std::array<std::string_view, 8> argument;
  const int count = kArgumentCounts[static_cast<int>(entry.kind)];
  if (count == 0) return;
  ArgumentViews(s, std::span(argument.data(), static_cast<std::size_t>(count)));
  // The number fields take 16 bits, with 0 as the value when the argument is no number.
  const auto integer = [&argument](int index) { return Low16(IntegerOr(argument[index], 0)); };
  switch (entry.kind) {
    case ActionKind::Nop:
    case ActionKind::Return:
      break;
    case ActionKind::End:
    case ActionKind::Curseur:
    case ActionKind::Print:
      entry.number1 = integer(0);
      break;
    case ActionKind::Goto:
      entry.sceneName = argument[0];
      entry.text = argument[1];
      break;
    case ActionKind::Call:
      entry.sceneName = argument[0];
      entry.text = argument[1];
      entry.number1 = integer(2);
      entry.number2 = integer(3);
      entry.number3 = integer(4);
      entry.number4 = integer(5);
      break;
    case ActionKind::ReDefVar:
    case ActionKind::Routine:
      entry.text = argument[0];
      break;
    // The text is the third argument, between the numbers: BMP(10,20,A,1) sets number1 to 10,
    // number2 to 20, text to A and number3 to 1.
    case ActionKind::BMP:
      entry.number1 = integer(0);
      entry.number2 = integer(1);
      entry.text = argument[2];
      entry.number3 = integer(3);
      break;
    case ActionKind::WAV:
    case ActionKind::MID:
    case ActionKind::Exec:
      entry.text = argument[0];
      entry.number1 = integer(1);
      break;
    // The fields are not filled in argument order: Anim(10,20,1,A) sets number2 to 10, number3 to
    // 20, number1 to 1 and text to A.
    case ActionKind::ANIM:
      entry.number2 = integer(0);
      entry.number3 = integer(1);
      entry.number1 = integer(2);
      entry.text = argument[3];
      break;
    case ActionKind::CD:
      entry.number1 = integer(0);
      entry.number2 = integer(1);
      break;
    case ActionKind::Text:
      entry.number1 = integer(0);
      entry.number2 = integer(1);
      entry.text = argument[2];
      ReadTextFont(entry, argument.data(), services);
      break;
  }
}

}  // namespace

EntryChain ReadEntryLine(std::string_view line, const ModelServices& services) {
  // A line is a short string: whatever passes 255 bytes is not part of it.
  Cursor s(line.substr(0, ShortString::kMaxLength));
  ConditionResult condition = ReadCondition(s, services);
  EntryChain chain;
  // Leaving here keeps the actions behind a refused condition from being stored as unconditional
  // ones.
  if (condition.failed) return chain;
  while (!s.Empty()) {
    s.Trim();
    const std::string_view word = s.TakeWord();
    // "ou" between two actions is skipped and yields nothing itself.
    if (EqualsIgnoringCase(word, "OU")) continue;
    const auto code = CodeOf(kActionWords, word);
    // An unknown or empty word ends the reading but keeps the entries made so far: "Goto(A,B) xyz
    // End(1)" gives the Goto alone.
    if (!code) break;
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = static_cast<ActionKind>(*code);
    FillFields(*entry, s.Rest(), services);
    chain.push_back(std::move(entry));
    s.Trim();
    s.DropArgumentList();
    s.Trim();
  }
  // The later entries of the chain get no condition of their own. When no action was read, the
  // condition is dropped with the line.
  if (!chain.empty()) chain.front()->condition = std::move(condition.condition);
  return chain;
}

}  // namespace selvarune
