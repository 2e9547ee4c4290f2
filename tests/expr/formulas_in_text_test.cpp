/*
 * Checks how bracketed formulas in a message are replaced by their values, and that the replacing
 * ends at the 255-byte limit or when a value keeps bringing brackets back.
 */
#include "expr/formulas_in_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/division_by_zero.h"
#include "expr/formula_fixture.h"

namespace selvarune::testing {
namespace {

class SubstituteFormulasTest : public FormulaTest {};

TEST_F(SubstituteFormulasTest, ReplacesBracketedFormulasInnermostFirst) {
  SetVariables({{"X", "3"}, {"NOM", "X"}, {"CLOSE", "a]b"}, {"OPEN", "[X"}, {"LIST", "[X][X]"}});
  display.planes = 1;
  display.bitsPerPixel = 8;
  struct Case {
    std::string message, shown;
  };
  // The first closing bracket pairs with the nearest opening one before it. In "[CLOSE] [X]" the
  // value a]b puts a closing bracket with no opening one in front, so [X] stays. "[OPEN]]" becomes
  // "[X]" and then 3.
  const std::vector<Case> cases = {
      {"Score: [X]", "Score: 3"},
      {"[X]/[X]", "3/3"},
      {"[COLORDEPTH*[X]]", "24"},
      {"[[NOM]]", "3"},
      {"[]", ""},
      {"prix [10*X] francs", "prix 30 francs"},
      {"sans crochets", "sans crochets"},
      {"[bonjour]", "bonjour"},
      {"a [X", "a [X"},
      {"a] [X]", "a] [X]"},
      {"]x[X]", "]x[X]"},
      {"[CLOSE] [X]", "a]b [X]"},
      {"[OPEN]]", "3"},
      {"[LIST]", "33"},
      {"[[X]", "[3"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SubstituteFormulas(c.message, context).Str(), c.shown) << c.message;
}

TEST_F(SubstituteFormulasTest, CutsTheResultAt255Bytes) {
  SetVariables({{"LONG", std::string(200, 'v')}});
  const std::string message = "[LONG]" + std::string(100, 't');
  EXPECT_EQ(SubstituteFormulas(message, context).Str(), std::string(200, 'v') + std::string(55, 't'));
}

TEST_F(SubstituteFormulasTest, SelfReproducingValueEnds) {
  // X gives itself back unchanged, so a limit has to end it; Y grows by one a per pass until the
  // text is full.
  SetVariables({{"X", "[X]"}, {"Y", "a[Y]"}});
  EXPECT_EQ(SubstituteFormulas("[X]", context).Str(), "[X]");
  const auto grown = SubstituteFormulas("[Y]", context);
  EXPECT_EQ(grown.Size(), 255u);
  EXPECT_EQ(grown[0], 'a');
}

TEST_F(SubstituteFormulasTest, ZeroDivisorIsAnError) {
  EXPECT_THROW(SubstituteFormulas("total [1/0]", context), DivisionByZero);
}

}  // namespace
}  // namespace selvarune::testing
