/*
 * Carries out assignments to variables and tests conditions on them, leaving the formulas on
 * either side to Evaluate. An assignment that cannot be made is reported in a message box and
 * changes nothing, while a malformed condition is simply false. Both cut their input at the short
 * string's length first, and both let DivisionByZero pass to the caller.
 */
#include "expr/variables.h"

#include <string>

#include "expr/evaluator.h"
#include "model/arbo.h"
#include "model/text_operations.h"
#include "platform/application.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

bool IsComparisonCharacter(char c) noexcept { return c == '<' || c == '=' || c == '>'; }

void ReportVariableError(std::string_view assignment, MessageBoxes& boxes, const Application& application) {
  boxes.Show(WithArguments(SELVARUNE_TEXT("Player", "Erreur sur variable\n\r%1"), {assignment}), application.Title(),
             BoxButtons::Ok, BoxIcon::None);
}

// Text order: byte by byte by unsigned value; a beginning sorts first.
int CompareTexts(std::string_view a, std::string_view b) noexcept {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

void AssignVariable(std::string_view assignment, const FormulaContext& context, MessageBoxes& boxes,
                    const Application& application) {
  // Assignments are short strings: what lies beyond 255 bytes was never part of one.
  assignment = assignment.substr(0, ShortString::kMaxLength);
  // The first "=" separates; later ones belong to the formula, so "A=B=C" gives A the value of
  // "B=C".
  const auto equals = assignment.find('=');
  if (equals == std::string_view::npos) {
    ReportVariableError(assignment, boxes, application);
    return;
  }
  // FindVariable compares exactly, so a variable is found only if its stored name is in upper
  // case.
  const ShortString name = UpperCaseAscii(TrimSpacesView(assignment.substr(0, equals)));
  Variable* variable = FindVariable(context.arbo, name);
  if (variable == nullptr) {
    ReportVariableError(assignment, boxes, application);
    return;
  }
  // The value is complete before the variable is touched: "N=N+1" reads the old N, and a division
  // by zero leaves it unchanged.
  ShortString value = Evaluate(assignment.substr(equals + 1), context);
  variable->currentValue = std::move(value);
}

bool TestVariableCondition(std::string_view condition, const FormulaContext& context) {
  condition = condition.substr(0, ShortString::kMaxLength);
  // No condition at all holds, but a text without a comparison character does not.
  if (condition.empty()) return true;
  std::size_t at = 0;
  while (at < condition.size() && !IsComparisonCharacter(condition[at])) ++at;
  if (at == condition.size()) return false;
  std::size_t operatorLength = 1;
  // Any two comparison characters in a row are taken as one operator, so that "A<=5" splits into
  // "A", "<=" and "5"; pairs without a meaning fall through to the end.
  if (at + 1 < condition.size() && IsComparisonCharacter(condition[at + 1])) operatorLength = 2;
  const std::string_view op = condition.substr(at, operatorLength);

  const ShortString left = Evaluate(condition.substr(0, at), context);
  const ShortString right = Evaluate(condition.substr(at + operatorLength), context);

  // Equality is of texts, even between numbers: two spellings of one number are unequal here,
  // though "<=" and ">=" both hold for them.
  if (op == "=") return left.View() == right.View();
  if (op == "<>") return left.View() != right.View();

  int order = 0;
  const auto leftNumber = ReadInteger(left);
  const auto rightNumber = leftNumber ? ReadInteger(right) : std::nullopt;
  // Order is numeric only when both sides read as integers: 10 comes after 9, whereas as texts
  // "10" would come before "9".
  if (leftNumber && rightNumber) {
    order = *leftNumber < *rightNumber ? -1 : (*leftNumber > *rightNumber ? 1 : 0);
  } else {
    order = CompareTexts(left, right);
  }
  if (op == "<") return order < 0;
  if (op == ">") return order > 0;
  if (op == "<=" || op == "=<") return order <= 0;
  if (op == ">=" || op == "=>") return order >= 0;
  return false;  // "==", "<<", ">>", "><": never
}

}  // namespace selvarune
