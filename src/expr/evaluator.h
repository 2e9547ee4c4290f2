#pragma once
// Formulas: split at the first operator character found in the fixed order
// "+", "-", "%", "/", "*", right side first; 32-bit wrap-around arithmetic;
// names are variables, then built-ins, then text constants.

#include <string_view>

#include "expr/formula_context.h"
#include "model/short_string.h"

namespace selvarune {

struct Variable;

class VariableIndex;

// Throws DivisionByZero (an ArboError) for a zero right side of "%" or "/".
// A formula longer than 255 bytes is read as its first 255.
ShortString Evaluate(std::string_view formula, const FormulaContext& context);
// The same, finding variables through an index of the arbo's unchanged list.
ShortString Evaluate(std::string_view formula, const FormulaContext& context, const VariableIndex& index);
bool IsNumber(std::string_view value) noexcept;
// The last variable of exactly that name, or none.
Variable* FindVariable(const Arbo& arbo, std::string_view name) noexcept;

}  // namespace selvarune
