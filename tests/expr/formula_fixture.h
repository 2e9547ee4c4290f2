#pragma once
// An arbo with variables and fake facts, for the formula tests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "expr/formula_context.h"
#include "model/arbo.h"
#include "support/fake_platform.h"

namespace selvarune::testing {

class FormulaTest : public ::testing::Test {
 protected:
  // Variables as the arbo holds them: current values set, names as stored.
  void SetVariables(const std::vector<std::pair<std::string, std::string>>& variables) {
    for (const auto& [name, value] : variables) arbo.AddVariable(name, value).currentValue = value;
  }

  Arbo arbo;
  FakeSystemFacts system;
  FakeDisplayFacts display;
  FormulaContext context{arbo, system, display};
};

}  // namespace selvarune::testing
