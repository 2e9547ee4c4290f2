#include "model/plain_entry_line.h"

#include <cstdint>
#include <optional>
#include <span>

#include "model/byte_search.h"
#include "model/entry_fields.h"
#include "model/entry_kinds.h"
#include "model/text_operations.h"

namespace selvarune {
namespace {

// The condition as read, made into a record once the line has an entry.
struct PlainCondition {
  ConditionKind kind = ConditionKind::Always;
  std::uint16_t parameter = 0;
  std::string_view test;
};

// The line, read from the front.
class PlainLine {
 public:
  explicit PlainLine(std::string_view text) noexcept : text_(text) {}

  bool AtEnd() const noexcept { return at_ == text_.size(); }
  bool Take(char c) noexcept {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool At(char c) const noexcept { return at_ < text_.size() && text_[at_] == c; }
  void SkipSpaces() noexcept {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  std::string_view PeekWord() const noexcept { return LeadingWordView(text_.substr(at_)); }
  std::string_view TakeWord() noexcept {
    const std::string_view word = PeekWord();
    at_ += word.size();
    return word;
  }
  void Drop(std::size_t count) noexcept { at_ += count; }

  // After an opening parenthesis: up to the one that closes it, nesting
  // counted; none when the line ends first.
  std::optional<std::string_view> Enclosed() noexcept {
    int depth = 0;
    for (std::size_t i = at_; i < text_.size(); ++i) {
      if (text_[i] == '(') {
        ++depth;
      } else if (text_[i] == ')' && depth-- == 0) {
        const std::string_view inside = text_.substr(at_, i - at_);
        at_ = i + 1;
        return inside;
      }
    }
    return std::nullopt;
  }

  // One argument of a list, without its spaces, and whether the list closes
  // after it; false for a quoted argument, a parenthesis inside or a list that
  // never closes.
  bool Argument(std::string_view& argument, bool& closes) noexcept {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    if (At('\'') || At('"')) return false;
    const std::size_t start = at_;
    at_ = FindFirstOf<',', ')', '('>(text_.data(), at_, text_.size());
    if (at_ == text_.size() || text_[at_] == '(') return false;
    argument = TrimSpacesView(text_.substr(start, at_ - start));
    closes = text_[at_] == ')';
    ++at_;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// "si", the kind, its parameter, its test; false for a line the reader of any
// line must take (an unknown kind is reported there).
bool ReadCondition(PlainLine& line, std::optional<PlainCondition>& condition) {
  if (!EqualsIgnoringAsciiCase(line.PeekWord(), kConditionWord)) return true;
  line.Drop(kConditionWord.size());
  line.SkipSpaces();
  const std::optional<ConditionKind> kind = ConditionKindNamed(line.TakeWord());
  if (!kind) return false;
  PlainCondition& read = condition.emplace();
  read.kind = *kind;
  line.SkipSpaces();
  if (LayoutOf(read.kind)->hasParameter) {
    if (!line.Take('(')) return false;
    line.SkipSpaces();
    read.parameter = static_cast<std::uint16_t>(IntegerOr(line.TakeWord(), 0));
    line.SkipSpaces();
    if (!line.Take(')')) return false;
    line.SkipSpaces();
  }
  const std::string_view next = line.PeekWord();
  bool hasTest = next.empty() && line.At('(');
  if (EqualsIgnoringAsciiCase(next, kTestWord)) {
    line.Drop(kTestWord.size());
    line.SkipSpaces();
    hasTest = true;
  }
  if (!hasTest) return true;
  if (!line.Take('(')) return false;
  const std::optional<std::string_view> test = line.Enclosed();
  if (!test) return false;
  read.test = TrimSpacesView(*test);
  return true;
}

// The action's list into the entry. A list that closes before the action's
// last argument reads, in the reader of any line, into what follows it: taken
// here only at the line's end, where every missing argument is the last one.
bool ReadArguments(PlainLine& line, ActionEntry& entry, const ModelServices& services, RecordMaker<Font>& fonts) {
  if (!line.Take('(')) return false;
  const std::span<const EntryField> fields = LayoutOf(entry.kind)->Arguments();
  EntryFiller filler(entry);
  std::size_t read = 0;
  std::string_view argument;
  bool closes = false;
  while (!closes) {
    if (!line.Argument(argument, closes)) return false;
    if (read < fields.size()) filler.Take(fields[read++], argument);
  }
  if (read < fields.size() && !line.AtEnd()) return false;
  while (read < fields.size()) filler.Take(fields[read++], argument);
  filler.Finish(services, fonts);
  return true;
}

bool ReadActions(PlainLine& line, const ModelServices& services, EntryChain& chain, EntryMakers& makers) {
  while (!line.AtEnd()) {
    line.SkipSpaces();
    const std::string_view word = line.TakeWord();
    if (EqualsIgnoringAsciiCase(word, kOrWord)) continue;
    const std::optional<ActionKind> kind = ActionKindNamed(word);
    if (!kind) break;  // what follows is no action: the line ends here
    chain.push_back(makers.entries.Make());
    ActionEntry& entry = *chain.back();
    entry.kind = *kind;
    if (!ReadArguments(line, entry, services, makers.fonts)) return false;
    line.SkipSpaces();
  }
  return true;
}

}  // namespace

bool AppendPlainEntryLine(std::string_view text, const ModelServices& services, EntryChain& chain,
                          EntryMakers& makers) {
  PlainLine line(text.substr(0, ShortString::kMaxLength));
  std::optional<PlainCondition> condition;
  if (!ReadCondition(line, condition)) return false;
  const std::size_t first = chain.size();
  if (!ReadActions(line, services, chain, makers)) {
    chain.resize(first);
    return false;
  }
  if (condition && chain.size() > first) {
    auto record = makers.conditions.Make();
    record->kind = condition->kind;
    record->parameter = condition->parameter;
    record->variableCondition.Assign(condition->test);
    chain[first]->condition = std::move(record);
  }
  return true;
}

}  // namespace selvarune
