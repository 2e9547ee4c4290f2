#pragma once
// Bracketed formulas in displayed text, replaced by their values innermost first.

#include <string_view>

#include "expr/formula_context.h"
#include "model/short_string.h"

namespace selvarune {

ShortString SubstituteFormulas(std::string_view text, const FormulaContext& context);

}  // namespace selvarune
