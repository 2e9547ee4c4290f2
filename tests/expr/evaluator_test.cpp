/*
 * Checks how a formula becomes a text, mostly through tables of formulas and expected values run
 * against one shared context. The context joins the fixture's arbo, system facts and display
 * facts; a test sets these first and may change them between two evaluations. Integer results,
 * joined texts, the 255-byte cut and division by zero each have their cases, and the helpers that
 * recognise numbers, find variables and work out the colour depth are tested directly.
 */
#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/built_in_variables.h"
#include "expr/division_by_zero.h"
#include "expr/formula_fixture.h"

namespace selvarune::testing {
namespace {

struct Case {
  std::string formula;
  std::string value;
};

class EvaluateTest : public FormulaTest {};

TEST_F(EvaluateTest, SplitsAtTheFirstOperatorInTheFixedOrder) {
  // The operators are tried in the order + - % / *, and the formula splits at the first one found.
  // So "10-3-2" is 10-(3-2) = 9, "100/10/5" is 100/(10/5) = 50 and "8/2*2" is 8/(2*2) = 2. If a
  // side is no number, + joins the texts and the other operators give an empty one: "-5" has an
  // empty left side, and "99999999999+1" is joined because its left side exceeds 32 bits.
  const std::vector<Case> cases = {
      {"2*3+4", "10"},
      {"16/2-3", "5"},
      {"10-3-2", "9"},
      {"100/10/5", "50"},
      {"8/2*2", "2"},
      {"10-2+3", "11"},
      {"-5", ""},
      {"0-5", "-5"},
      {"+5", "5"},
      {"(1+2)*3", "(1"},
      {"jean-paul", ""},
      {"a+b", "ab"},
      {"3 + 4", "7"},
      {"", ""},
      {"   ", ""},
      {"007", "007"},
      {"007+0", "7"},
      {"2147483647+1", "-2147483648"},
      {"65536*65536", "0"},
      {"$10+1", "17"},
      {"99999999999+1", "999999999991"},
      {"7%3", "1"},
      {"7/2", "3"},
      {"2/3", "0"},
      {"bonjour", "bonjour"},
      {"Bonjour", "Bonjour"},
      {"  deux mots  ", "deux mots"},
      {"\tx", "\tx"},
      {"0-2147483647-1", "-2147483646"},
      {"$FFFFFFFF*1", "-1"},
      {"1+ 2", "3"},
      {"12a*2", ""},
      {"1.5*2", ""},
      {"2+3 ", "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.formula, context).Str(), c.value) << c.formula;
}

TEST_F(EvaluateTest, ReadsVariablesWithoutParsingTheirValues) {
  // Formula names are looked up in upper case while stored names stay as given, so "low" cannot be
  // reached and reads as plain text. The second D hides the first, and WINVER hides the built-in
  // of that name.
  SetVariables({{"X", "-3"},
                {"M", "-7"},
                {"MIN", "-2147483648"},
                {"N", "-1"},
                {"TOTO$", "abc"},
                {"WINVER", "99"},
                {"D", "1"},
                {"D", "2"},
                {"E", "2*3"},
                {"low", "hidden"}});
  // A value is taken whole: E holds "2*3", which is no number, so "e+0" joins it with "0" into
  // "2*30". Quotients round towards zero (-7/2 is -3), and results past 32 bits wrap, as "min/n"
  // shows.
  const std::vector<Case> cases = {
      {"x*2", "-6"},
      {"m%2", "-1"},
      {"m/2", "-3"},
      {"toto$", "abc"},
      {"TOTO$+1", "abc1"},
      {"min/n", "-2147483648"},
      {"min%n", "0"},
      {"min*n", "-2147483648"},
      {"min-1", "2147483647"},
      {"winver", "99"},
      {"d", "2"},
      {"e", "2*3"},
      {"e+0", "2*30"},
      {"low", "low"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.formula, context).Str(), c.value) << c.formula;
}

TEST_F(EvaluateTest, CutsLongTextsAt255Bytes) {
  SetVariables({{"A", std::string(200, 'a')}, {"B", std::string(200, 'b')}});
  EXPECT_EQ(Evaluate("a+b", context).Str(), std::string(200, 'a') + std::string(55, 'b'));
  // The right side "b+1" is 201 bytes long; joined after 200 bytes of a, only its first 55 fit, so
  // the final 1 is lost.
  EXPECT_EQ(Evaluate("a+b+1", context).Str(), std::string(200, 'a') + std::string(55, 'b'));
  // A formula is a short string: what lies beyond 255 bytes is not read.
  EXPECT_EQ(Evaluate(std::string(255, '1') + "+1", context).Str(), std::string(255, '1'));
}

TEST_F(EvaluateTest, ZeroDivisorIsAnErrorForRemainderAndQuotient) {
  SetVariables({{"Z", "0"}});
  // The zero comes as a digit, as a variable, in hexadecimal and inside the right side of another
  // operator: "0-5%$0" splits at the minus, and the error rises from "5%$0".
  for (const char* formula : {"1%0", "1/0", "5/z", "1+2%z", "0-5%$0"}) {
    SCOPED_TRACE(formula);
    try {
      Evaluate(formula, context);
      // ADD_FAILURE does not leave the test, so the remaining formulas are still tried.
      ADD_FAILURE() << "no error";
    } catch (const DivisionByZero& error) {
      EXPECT_EQ(error.Text(), "Division par z\xE9ro");
    }
  }
  // A non-numeric side means no division at all.
  EXPECT_EQ(Evaluate("x/0", context).Str(), "");
}

TEST_F(EvaluateTest, IsNumberReadsWholeSigned32BitIntegers) {
  for (const char* yes :
       {"0", "-2147483648", "2147483647", "+5", "  12", "007", "$7FFFFFFF", "$ffffffff", "-$10", "$000000001"}) {
    EXPECT_TRUE(IsNumber(yes)) << yes;
  }
  // Spaces may lead but not follow, nor stand between sign and digits. The decimal and hexadecimal
  // overflows here lie just one past the accepted limits.
  for (const char* no :
       {"", "-", "+", "$", "12a", "1.5", "1 ", "2147483648", "-2147483649", "$100000000", "- 1", "$g"}) {
    EXPECT_FALSE(IsNumber(no)) << no;
  }
}

TEST_F(EvaluateTest, FindVariableComparesExactlyAndTakesTheLast) {
  // FindVariable neither trims nor changes case; a caller must pass the name as it is stored.
  SetVariables({{"A", "1"}, {"B", "2"}, {"A", "3"}});
  ASSERT_NE(FindVariable(arbo, "A"), nullptr);
  EXPECT_EQ(FindVariable(arbo, "A")->currentValue, "3");
  EXPECT_EQ(FindVariable(arbo, "a"), nullptr);
  EXPECT_EQ(FindVariable(arbo, "A "), nullptr);
}

TEST_F(EvaluateTest, BuiltInsReportTheFactsAtEachUse) {
  system.playable = {MediaFileType::Wav, MediaFileType::Avi};
  system.versionMajor = 3;
  system.versionMinor = 10;
  system.parameters = {"/NOINST", "deux"};
  display.planes = 1;
  display.bitsPerPixel = 8;
  const std::vector<Case> cases = {
      {"WAVDRV", "1"},
      {"middrv", "0"},
      {"AviDrv", "1"},
      {"MOVDRV", "0"},
      {"WINVER", "3"},
      {"winverminor", "10"},
      {"COLORDEPTH", "8"},
      {"COLORDEPTH*3+2", "26"},
      {"firstparam", "/NOINST"},
      {"SECONDPARAM", "deux"},
      {"THIRDPARAM", "THIRDPARAM"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.formula, context).Str(), c.value) << c.formula;

  // The same context is used again after the facts change, so a built-in value remembered from the
  // evaluations above would fail here.
  system.parameters = {};
  display.bitsPerPixel = 24;
  EXPECT_EQ(Evaluate("FIRSTPARAM+SECONDPARAM", context).Str(), "");
  EXPECT_EQ(Evaluate("COLORDEPTH", context).Str(), "24");
}

TEST(ColourDepthTest, MapsPlanesPlusBitsPerPixel) {
  struct Depth {
    int planes, bits, depth;
  };
  // The sum of planes and bits decides: 4+1 and 1+4 both give 5 and so depth 4. Sums without a
  // depth, such as 16 from 1+15, give -1.
  const std::vector<Depth> table = {
      {1, 1, 1},   {1, 0, 1},   {1, 2, 2},   {4, 1, 4},   {1, 4, 4},   {1, 7, 8},   {1, 8, 8},  {1, 9, 16},
      {1, 16, 16}, {1, 10, 24}, {1, 13, 24}, {1, 24, 24}, {1, 15, -1}, {1, 32, -1}, {0, 0, -1}, {1, 5, -1},
  };
  for (const auto& d : table) EXPECT_EQ(ColourDepthOf(d.planes, d.bits), d.depth) << d.planes << "+" << d.bits;
}

}  // namespace
}  // namespace selvarune::testing
