#pragma once
// A condition for an entry built in a test.

#include <cstdint>
#include <memory>

#include "model/arbo.h"

namespace selvarune::testing {

inline std::unique_ptr<Condition> MakeCondition(ConditionKind kind, std::uint16_t parameter = 0,
                                                const char* test = "") {
  auto condition = std::make_unique<Condition>();
  condition->kind = kind;
  condition->parameter = parameter;
  condition->variableCondition = test;
  return condition;
}

}  // namespace selvarune::testing
