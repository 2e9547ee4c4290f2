#pragma once
// ReDefVar assignments and the variable conditions of entries.

#include <string_view>

#include "expr/formula_context.h"

namespace selvarune {

class Application;
class MessageBoxes;

// Carries out "name=formula"; shows "Erreur sur variable" and changes nothing
// when there is no "=" or no such variable.
void AssignVariable(std::string_view assignment, const FormulaContext& context, MessageBoxes& boxes,
                    const Application& application);
// An empty condition holds; one without a comparison operator does not.
bool TestVariableCondition(std::string_view condition, const FormulaContext& context);

}  // namespace selvarune
