// The evaluator against the plain statement of the rule, on many generated
// formulas over a small alphabet that makes every operator, space, sign, "$",
// digit and name likely.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "expr/evaluator.h"
#include "expr/formula_fixture.h"
#include "expr/reference_formula.h"

namespace selvarune::testing {
namespace {

class EvaluatorAgreementTest : public FormulaTest {};

std::string Outcome(std::string_view formula, const FormulaContext& context, bool reference) {
  try {
    return (reference ? ReferenceEvaluate(formula, context) : Evaluate(formula, context)).Str();
  } catch (const DivisionByZero&) {
    return "<division by zero>";
  }
}

TEST_F(EvaluatorAgreementTest, AgreesWithThePlainRule) {
  SetVariables({{"X", "-7"}, {"Y", "12"}, {"Z", "0"}, {"T", "a+b"}, {"X", "3"}, {"AB", " 5"}, {"BIG", "2147483647"},
                {"W", std::string(200, 'w')}, {"COLORDEPTH", "7"}});
  display.bitsPerPixel = 8;
  system.parameters = {"12", "$FF"};
  const std::string alphabet = "+-%/*  0123456789$xyzXabtw";
  const std::vector<std::string> words = {"firstparam", "secondparam", "winver", "big", "colordepth", "ab",
                                          "2147483648", "$FFFFFFFF", "W"};
  std::mt19937 random(20261222);
  for (int round = 0; round < 20000; ++round) {
    std::string formula;
    const int length = static_cast<int>(random() % 40);
    while (static_cast<int>(formula.size()) < length) {
      if (random() % 8 == 0) {
        formula += words[random() % words.size()];
      } else {
        formula += alphabet[random() % alphabet.size()];
      }
    }
    if (round % 100 == 0) formula = std::string(255 - formula.size() % 50, '1') + formula;
    formula = formula.substr(0, 255);
    ASSERT_EQ(Outcome(formula, context, false), Outcome(formula, context, true)) << formula;
  }
}

}  // namespace
}  // namespace selvarune::testing
