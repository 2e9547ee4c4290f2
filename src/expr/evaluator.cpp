#include "expr/evaluator.h"

#include <array>
#include <cstdint>
#include <string>

#include "expr/built_in_variables.h"
#include "expr/division_by_zero.h"
#include "model/arbo.h"
#include "model/text_operations.h"

namespace selvarune {
namespace {

// Searched in this order: the first of them found in a formula splits it.
constexpr std::array<char, 5> kOperators = {'+', '-', '%', '/', '*'};

ShortString DecimalText(std::int32_t value) { return ShortString(std::to_string(value)); }

std::int32_t Wrap(std::int64_t value) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

ShortString Compute(char op, std::int32_t left, std::int32_t right) {
  const std::int64_t l = left;
  const std::int64_t r = right;
  switch (op) {
    case '+':
      return DecimalText(Wrap(l + r));
    case '-':
      return DecimalText(Wrap(l - r));
    case '*':
      return DecimalText(Wrap(l * r));
    case '/':
      if (r == 0) throw DivisionByZero();
      return DecimalText(Wrap(l / r));  // exact in 64 bits, so -2147483648/-1 wraps
    default:  // '%'
      if (r == 0) throw DivisionByZero();
      return DecimalText(Wrap(l % r));
  }
}

}  // namespace

bool IsNumber(std::string_view value) noexcept { return ReadInteger(value).has_value(); }

Variable* FindVariable(const Arbo& arbo, std::string_view name) noexcept {
  Variable* found = nullptr;
  for (const auto& variable : arbo.variables) {
    if (variable->name.View() == name) found = variable.get();
  }
  return found;
}

ShortString Evaluate(std::string_view formula, const FormulaContext& context) {
  const std::string_view s = TrimSpacesView(formula);
  for (const char op : kOperators) {
    const auto at = s.find(op);
    if (at == std::string_view::npos) continue;
    const ShortString right = Evaluate(s.substr(at + 1), context);
    const ShortString left = Evaluate(s.substr(0, at), context);
    const auto rightNumber = ReadInteger(right);
    const auto leftNumber = rightNumber ? ReadInteger(left) : std::nullopt;
    if (rightNumber && leftNumber) return Compute(op, *leftNumber, *rightNumber);
    if (op == '+') return left + right;
    return {};
  }
  if (s.empty()) return {};
  const ShortString name = UpperCaseAscii(s);
  if (const Variable* variable = FindVariable(context.arbo, name)) return variable->currentValue;
  if (auto builtIn = BuiltInValue(name, context.system, context.display)) return *std::move(builtIn);
  return ShortString(s);
}

}  // namespace selvarune
