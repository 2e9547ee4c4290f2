#include "model/entry_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "model/argument_list.h"
#include "model/entry_fields.h"
#include "model/entry_kinds.h"
#include "model/plain_entry_line.h"
#include "model/text_operations.h"
#include "platform/interface_texts.h"

namespace selvarune {
namespace {

// The line being read, consumed from the front.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}
  std::string_view Rest() const { return rest_; }
  bool Empty() const { return rest_.empty(); }
  bool StartsWith(char c) const { return !rest_.empty() && rest_.front() == c; }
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
  std::optional<std::string_view> TakeUntilClosing() {
    int depth = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      const char c = rest_[i];
      if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (depth == 0) {
          const std::string_view inside = rest_.substr(0, i);
          rest_.remove_prefix(i + 1);
          return inside;
        }
        --depth;
      }
    }
    return std::nullopt;
  }

 private:
  std::string_view rest_;
};

// The condition part: none when the line has no condition; an error when the
// line must yield nothing.
struct ConditionResult {
  // Null with `failed` false means that the line simply has no condition.
  std::unique_ptr<Condition> condition;
  bool failed = false;
};

ConditionResult ReadCondition(Cursor& s, std::vector<ReaderReport>& reports, RecordMaker<Condition>& conditions) {
  ConditionResult result;
  if (!EqualsIgnoringAsciiCase(s.Word(), kConditionWord)) return result;
  const auto failed = [] {
    ConditionResult failure;
    failure.failed = true;
    return failure;
  };
  result.condition = conditions.Make();
  Condition& condition = *result.condition;
  s.TakeWord();
  s.Trim();
  const std::string_view word = s.Word();
  const auto kind = ConditionKindNamed(word);
  if (!kind) {
    reports.push_back({0, ReportKind::UnknownCondition,
                       WithArguments(SELVARUNE_TEXT("Model", "Condition inconnue:%1"), {UpperCaseAscii(word).Str()})});
    return failed();
  }
  condition.kind = *kind;
  s.Drop(word.size());
  s.Trim();
  if (LayoutOf(condition.kind)->hasParameter) {
    if (!s.StartsWith('(')) return failed();
    s.Drop(1);
    s.Trim();
    condition.parameter = static_cast<std::uint16_t>(IntegerOr(s.TakeWord(), 0));
    s.Trim();
    if (!s.StartsWith(')')) return failed();
    s.Drop(1);
    s.Trim();
  }
  const std::string_view next = s.Word();
  bool hasTest = false;
  if (EqualsIgnoringAsciiCase(next, kTestWord)) {
    s.Drop(kTestWord.size());
    s.Trim();
    hasTest = true;
  } else if (next.empty() && s.StartsWith('(')) {
    hasTest = true;
  }
  if (hasTest) {
    if (!s.StartsWith('(')) return failed();
    s.Drop(1);
    auto test = s.TakeUntilClosing();
    if (!test) return failed();
    condition.variableCondition.Assign(TrimSpacesView(*test));
  }
  return result;
}

// Fills the entry from its argument list; gives what follows the list.
std::string_view FillFields(ActionEntry& entry, std::string_view s, const ModelServices& services,
                            RecordMaker<Font>& fonts) {
  // An action's list mostly opens right after its keyword.
  ArgumentList arguments(s, !s.empty() && s.front() == '(' ? 0 : s.find('('));
  EntryFiller filler(entry);
  for (const EntryField field : LayoutOf(entry.kind)->Arguments()) filler.Take(field, arguments.Next());
  filler.Finish(services, fonts);
  return arguments.Rest();
}

}  // namespace

EntryChain ReadEntryLine(std::string_view line, const ModelServices& services) {
  std::vector<ReaderReport> reports;
  EntryChain chain = ReadEntryLine(line, services, reports);
  ShowReports(reports, services);
  return chain;
}

EntryChain ReadEntryLine(std::string_view line, const ModelServices& services, std::vector<ReaderReport>& reports) {
  EntryChain chain;
  EntryMakers makers;
  AppendEntryLine(line, services, reports, chain, makers);
  return chain;
}

void AppendEntryLine(std::string_view line, const ModelServices& services, std::vector<ReaderReport>& reports,
                     EntryChain& chain, EntryMakers& makers) {
  if (!AppendPlainEntryLine(line, services, chain, makers)) AppendAnyEntryLine(line, services, reports, chain, makers);
}

void AppendAnyEntryLine(std::string_view line, const ModelServices& services, std::vector<ReaderReport>& reports,
                        EntryChain& chain, EntryMakers& makers) {
  // A line is a short string: whatever passes 255 bytes is not part of it.
  Cursor s(line.substr(0, ShortString::kMaxLength));
  ConditionResult condition = ReadCondition(s, reports, makers.conditions);
  if (condition.failed) return;
  const std::size_t first = chain.size();
  while (!s.Empty()) {
    s.Trim();
    const std::string_view word = s.TakeWord();
    if (EqualsIgnoringAsciiCase(word, kOrWord)) continue;
    const auto kind = ActionKindNamed(word);
    if (!kind) break;
    auto entry = makers.entries.Make();
    entry->kind = *kind;
    s = Cursor(FillFields(*entry, s.Rest(), services, makers.fonts));
    chain.push_back(std::move(entry));
    s.Trim();
  }
  if (chain.size() > first) chain[first]->condition = std::move(condition.condition);
}

}  // namespace selvarune
