// Names that formulas, tests and texts read, against the variables the arbo
// defines; formulas that can never be computed; brackets that do not pair.
// Formulas are split as the evaluator splits them: at the first operator
// found in the order "+", "-", "%", "/", "*", at its first occurrence.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "expr/built_in_variables.h"
#include "lint/lint.h"
#include "model/text_operations.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Compares the names that entries read with the names the arbo defines, and computes constant
// formulas to find zero divisors. VariableLint first collects the defined names, then CheckEntry
// takes tests, assignments and texts apart and hands each formula to CheckFormula, which notes
// every name read. Variables that nothing reads can be told only after that walk, so Run reports
// them last. The set of reported keys, shared by both stages, keeps repeated findings out.
constexpr std::string_view kOperators = "+-%/*";

bool LooksLikeName(std::string_view operand) noexcept {
  if (operand.empty() || (operand[0] >= '0' && operand[0] <= '9')) return false;
  return std::all_of(operand.begin(), operand.end(), [](char c) { return IsWordCharacter(c); });
}

// The operator's rank in kOperators counts before its position: "2*3+4" is split at the "+", not
// at the earlier "*".
std::size_t SplitPoint(std::string_view formula) noexcept {
  for (const char op : kOperators) {
    const auto at = formula.find(op);
    if (at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}

// The value of a part made of numbers only; none when it reads a name or a text.
// A zero divisor among numbers is reported through `zeroDivisor`.
std::optional<std::int64_t> Constant(std::string_view formula, bool& zeroDivisor) {
  // Splits and recurses on both sides, so a repeated operator groups to the right: "10-4-3" gives
  // 10-(4-3) = 9.
  const std::string_view trimmed = TrimSpacesView(formula);
  const std::size_t at = SplitPoint(trimmed);
  if (at == std::string_view::npos) {
    const auto number = ReadInteger(trimmed);
    if (!number) return std::nullopt;
    return *number;
  }
  // Both sides are computed even if one turns out to hold a name, so that the zero divisor in
  // "A+5/0" is still noticed.
  const auto right = Constant(trimmed.substr(at + 1), zeroDivisor);
  const auto left = Constant(trimmed.substr(0, at), zeroDivisor);
  const char op = trimmed[at];
  if ((op == '/' || op == '%') && right && *right == 0) zeroDivisor = true;
  if (!left || !right) return std::nullopt;
  // Brings each result back to 32 bits: 2147483647+1 becomes -2147483648. This can create a zero
  // divisor, as in "1/65536*65536", where the right side wraps to 0.
  const auto wrap = [](std::int64_t v) {
    return static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
  };
  switch (op) {
    case '+': return wrap(*left + *right);
    case '-': return wrap(*left - *right);
    case '*': return wrap(*left * *right);
    default:
      // Integer division by zero is undefined in C++, so no value is given; zeroDivisor was
      // already set above.
      if (*right == 0) return std::nullopt;
      return wrap(op == '/' ? *left / *right : *left % *right);
  }
}

// Every operand of the formula that reads like a name, upper-cased as looked up.
void NamesOf(std::string_view formula, std::vector<std::string>& names) {
  std::size_t start = 0;
  // Runs one step past the last character so that the end of the formula closes the final operand
  // just as an operator would.
  for (std::size_t i = 0; i <= formula.size(); ++i) {
    if (i < formula.size() && kOperators.find(formula[i]) == std::string_view::npos) continue;
    const std::string_view operand = TrimSpacesView(formula.substr(start, i - start));
    if (LooksLikeName(operand) && !ReadInteger(operand)) names.push_back(UpperCaseAscii(operand).Str());
    start = i + 1;
  }
}

// Edit distance by insertion, deletion and replacement, kept in a single row. "SCOER" and "SCORE"
// are 2 apart, since a swap counts as two replacements.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saves the old value before it is overwritten; it is the diagonal neighbour of the next
      // column.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Holds references to the arbo and the findings, so both must outlive it. The sets build up over
// one Run.
class VariableLint {
 public:
  VariableLint(const Arbo& arbo, std::vector<Finding>& findings) : arbo_(arbo), findings_(findings) {
    // Stored exactly as the arbo spells them; lookups use upper-cased names, and the comparison is
    // case-sensitive.
    for (const auto& variable : arbo.variables) defined_.insert(variable->name.Str());
  }

  void Run() {
    ForEachEntry(arbo_, [this](const ActionEntry& entry, const Place& place) { CheckEntry(entry, place); });
    for (const auto& variable : arbo_.variables) {
      const std::string name = variable->name.Str();
      // The "defined " prefix keeps these keys apart from those of Report, and a variable defined
      // twice is told once.
      if (read_.count(name) != 0 || !reported_.insert("defined " + name).second) continue;
      findings_.push_back(
          {"SL502", Place{}, {}, WithArguments(SELVARUNE_TEXT("Lint", "Variable %1 définie mais jamais lue"), {name})});
    }
  }

 private:
  void CheckEntry(const ActionEntry& entry, const Place& place) {
    if (entry.condition != nullptr && !entry.condition->variableCondition.Empty()) {
      const std::string_view test = entry.condition->variableCondition.View();
      const auto at = test.find_first_of("<=>");
      if (at == std::string_view::npos) {
        Report(
            "SL506", place, entry,
            WithArguments(SELVARUNE_TEXT("Lint", "Test %1 sans comparaison (<, =, >) : il n'est jamais vrai"), {test}));
      } else {
        // A second comparison sign right after the first belongs to the operator. "SCORE>=10" has
        // its sign at 5 with length 2, which leaves the formulas "SCORE" and "10".
        std::size_t length =
            at + 1 < test.size() && std::string_view("<=>").find(test[at + 1]) != std::string_view::npos ? 2 : 1;
        CheckFormula(test.substr(0, at), entry, place);
        CheckFormula(test.substr(at + length), entry, place);
      }
    }
    if (entry.kind == ActionKind::ReDefVar) {
      const std::string_view assignment = entry.text.View();
      const auto equals = assignment.find('=');
      if (equals == std::string_view::npos) {
        Report("SL505", place, entry,
               SELVARUNE_TEXT("Lint", "ReDefVar sans \"=\" : l'exécution montrera \"Erreur sur variable\""));
        return;
      }
      // The target is written, not read, so it does not enter read_; a variable that is only
      // assigned still gets SL502.
      const std::string target = UpperCaseAscii(TrimSpacesView(assignment.substr(0, equals))).Str();
      if (defined_.count(target) == 0)
        Report("SL505", place, entry,
               WithArguments(SELVARUNE_TEXT("Lint",
                                            "ReDefVar de %1, que nul DefVar ne définit%2 : l'exécution montrera "
                                            "\"Erreur sur variable\""),
                             {target, Hint(target)}));
      // The right side is checked even when the target is unknown, since its names count as read
      // either way.
      CheckFormula(assignment.substr(equals + 1), entry, place);
    }
    if (entry.kind == ActionKind::Text) CheckText(entry.text.View(), entry, place);
  }

  // Formulas in brackets, innermost first as they are replaced; brackets that do not pair.
  void CheckText(std::string_view text, const ActionEntry& entry, const Place& place) {
    // Positions of "[" still waiting for their partner; a "]" closes the most recent one.
    std::vector<std::size_t> open;
    bool stray = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '[') {
        open.push_back(i);
      } else if (text[i] == ']') {
        if (open.empty()) {
          stray = true;
          continue;
        }
        const std::size_t start = open.back();
        open.pop_back();
        const std::string_view inner = text.substr(start + 1, i - start - 1);
        // Only a pair with no bracket inside is passed on as a formula.
        if (inner.find_first_of("[]") == std::string_view::npos) CheckFormula(inner, entry, place);
      }
    }
    if (stray)
      Report("SL504", place, entry,
             SELVARUNE_TEXT("Lint", "Crochet \"]\" sans \"[\" : les formules qui le suivent ne sont pas calculées"));
    // However many brackets remain open, the text gets one finding.
    if (!open.empty()) {
      Report("SL504", place, entry, SELVARUNE_TEXT("Lint", "Crochet \"[\" jamais fermé : le texte le montre tel quel"));
    }
  }

  void CheckFormula(std::string_view formula, const ActionEntry& entry, const Place& place) {
    bool zeroDivisor = false;
    // Called only for the zeroDivisor flag; the value itself is dropped.
    Constant(formula, zeroDivisor);
    if (zeroDivisor)
      Report("SL503", place, entry,
             WithArguments(SELVARUNE_TEXT("Lint", "Division par zéro dans %1 : la formule ne peut pas être calculée"),
                           {formula}));
    std::vector<std::string> names;
    NamesOf(formula, names);
    for (const std::string& name : names) {
      // Recorded before the lookup, so the closing pass in Run sees every name read.
      read_.insert(name);
      if (defined_.count(name) != 0 || IsBuiltInName(name)) continue;
      Report("SL501", place, entry,
             WithArguments(
                 SELVARUNE_TEXT("Lint", "Nom %1 inconnu : ni DefVar ni variable intégrée, il est lu comme un texte%2"),
                 {name, Hint(name)}));
    }
  }

  std::string Hint(const std::string& name) const {
    std::string best;
    // The strict comparison below makes 3 the first distance refused. On a tie, the first
    // candidate in the set's sorted order wins.
    std::size_t bestDistance = 3;  // at most two edits away
    for (const std::string& candidate : defined_) {
      const std::size_t d = Distance(name, candidate);
      if (d < bestDistance) {
        bestDistance = d;
        best = candidate;
      }
    }
    // An empty result simply vanishes from the message it is inserted into.
    return best.empty() ? std::string() : WithArguments(SELVARUNE_TEXT("Lint", " (voulu %1 ?)"), {best});
  }

  void Report(const char* code, const Place& place, const ActionEntry& entry, std::string text) {
    // One finding per entry and text: a name read twice in one line is told once.
    if (!reported_.insert(PlaceText(place) + text).second) return;
    findings_.push_back(EntryFinding(code, place, entry, std::move(text)));
  }

  const Arbo& arbo_;
  std::vector<Finding>& findings_;
  std::set<std::string> defined_;
  // Upper-cased names found in formulas, whether defined or not.
  std::set<std::string> read_;
  // Holds two sorts of key: place plus text from Report, and "defined " plus name from Run.
  std::set<std::string> reported_;
};

}  // namespace

// A fresh object for each call, so nothing read or reported in one arbo carries over to the next.
void LintVariables(const Arbo& arbo, std::vector<Finding>& findings) { VariableLint(arbo, findings).Run(); }

}  // namespace selvarune
