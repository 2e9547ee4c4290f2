// The evaluator against the plain statement of the rule, on many generated
// formulas over a small alphabet that makes every operator, space, sign, "$",
// digit and name likely.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "expr/evaluator.h"
#include "expr/formula_fixture.h"
#include "expr/formulas_in_text.h"
#include "expr/reference_formula.h"

namespace selvarune::testing {
namespace {

class EvaluatorAgreementTest : public FormulaTest {};

template <typename Compute>
std::string Outcome(Compute compute) {
  try {
    return compute().Str();
  } catch (const DivisionByZero&) {
    return "<division by zero>";
  }
}

TEST_F(EvaluatorAgreementTest, AgreesWithThePlainRule) {
  SetVariables({{"X", "-7"},
                {"Y", "12"},
                {"Z", "0"},
                {"T", "a+b"},
                {"X", "3"},
                {"AB", " 5"},
                {"BIG", "2147483647"},
                {"W", std::string(200, 'w')},
                {"COLORDEPTH", "7"}});
  display.bitsPerPixel = 8;
  system.parameters = {"12", "$FF"};
  const std::string alphabet = "+-%/*  0123456789$xyzXabtw";
  const std::vector<std::string> words = {"firstparam", "secondparam", "winver",    "big", "colordepth",
                                          "ab",         "2147483648",  "$FFFFFFFF", "W"};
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
    ASSERT_EQ(Outcome([&] { return Evaluate(formula, context); }),
              Outcome([&] { return ReferenceEvaluate(formula, context); }))
        << formula;
  }
}

// Enough variables for the text to be computed through an index of them, with
// names given twice and values that bring brackets back.
TEST_F(EvaluatorAgreementTest, SubstitutionAgreesWithThePlainRule) {
  for (int i = 0; i < 40; ++i) SetVariables({{"V" + std::to_string(i % 25), std::to_string(i)}});
  SetVariables({{"B", "[V3]"}, {"C", "]"}, {"D", "[[B]"}, {"X", "[X]"}, {"N", "V1"}, {"", "empty name"}});
  const std::string alphabet = "[[]]]+-*/%  012V3BCDXNabc";
  std::mt19937 random(1222);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 30);
    while (static_cast<int>(text.size()) < length) text += alphabet[random() % alphabet.size()];
    ASSERT_EQ(Outcome([&] { return SubstituteFormulas(text, context); }),
              Outcome([&] { return ReferenceSubstitute(text, context); }))
        << text;
  }
}

}  // namespace
}  // namespace selvarune::testing
