#pragma once
// The formula rule written as plainly as possible: split at the first operator
// in the fixed order, recurse, right side first. The evaluator is checked
// against it on many formulas; it is not fast and need not be.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "expr/built_in_variables.h"
#include "expr/division_by_zero.h"
#include "expr/formula_context.h"
#include "model/arbo.h"
#include "model/text_operations.h"

namespace selvarune::testing {

inline ShortString ReferenceEvaluate(std::string_view formula, const FormulaContext& context) {
  const std::string_view s = TrimSpacesView(formula);
  for (const char op : {'+', '-', '%', '/', '*'}) {
    const auto at = s.find(op);
    if (at == std::string_view::npos) continue;
    const ShortString right = ReferenceEvaluate(s.substr(at + 1), context);
    const ShortString left = ReferenceEvaluate(s.substr(0, at), context);
    const auto r = ReadInteger(right);
    const auto l = ReadInteger(left);
    if (r && l) {
      const std::int64_t a = *l;
      const std::int64_t b = *r;
      std::int64_t outcome = 0;
      if ((op == '/' || op == '%') && b == 0) throw DivisionByZero();
      switch (op) {
        case '+': outcome = a + b; break;
        case '-': outcome = a - b; break;
        case '*': outcome = a * b; break;
        case '/': outcome = a / b; break;
        default: outcome = a % b; break;
      }
      return ShortString(std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(outcome))));
    }
    if (op == '+') return left + right;
    return {};
  }
  if (s.empty()) return {};
  const ShortString name = UpperCaseAscii(s);
  const Variable* found = nullptr;
  for (const auto& variable : context.arbo.variables) {
    if (variable->name.View() == name.View()) found = variable.get();
  }
  if (found) return found->currentValue;
  if (auto value = BuiltInValue(name, context.system, context.display)) return *value;
  return ShortString(s);
}

}  // namespace selvarune::testing

namespace selvarune::testing {

// Bracketed formulas replaced one at a time, innermost first, starting over
// after each; at most 255 passes.
inline ShortString ReferenceSubstitute(std::string_view input, const FormulaContext& context) {
  ShortString text(input);
  for (int pass = 0; pass < 255; ++pass) {
    const std::string_view s = text.View();
    const auto close = s.find(']');
    if (close == std::string_view::npos || close == 0) break;
    const auto open = s.rfind('[', close - 1);
    if (open == std::string_view::npos) break;
    const ShortString value = ReferenceEvaluate(s.substr(open + 1, close - open - 1), context);
    text = (ShortString(s.substr(0, open)) + value.View()) + s.substr(close + 1);
  }
  return text;
}

}  // namespace selvarune::testing
