/*
 * Checks the two uses a script makes of formulas: storing a result in a variable and testing a
 * condition. Assignments run through a fixture that keeps the arbo, the message boxes and the
 * application title, so a test can look at both the stored value and the error shown. Conditions
 * need only the formula context and answer true or false. In both, a division by zero leaves as an
 * exception.
 */
#include "expr/variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/division_by_zero.h"
#include "expr/evaluator.h"
#include "expr/formula_fixture.h"

namespace selvarune::testing {
namespace {

class AssignVariableTest : public FormulaTest {
 protected:
  void SetUp() override {
    SetVariables({{"X", "0"}, {"Y", "5"}, {"K", ""}, {"TOTO$", ""}});
    application.title = "Mon arbo";
  }
  void Assign(std::string_view text) { AssignVariable(text, context, boxes, application); }
  // The variable must exist: FindVariable returns null for an unknown name, and the result is used
  // unchecked.
  std::string Value(std::string_view name) { return FindVariable(arbo, name)->currentValue.Str(); }

  FakeMessageBoxes boxes;
  FakeApplication application;
};

TEST_F(AssignVariableTest, StoresTheValueOfTheFormula) {
  struct Case {
    std::string assignment, name, value;
  };
  // The rows run in order on the same variables, so moving one can change another. "k=x*y+16/2-3"
  // relies on the row before it leaving X at 2: with Y at 5 it is 2*5 + (16/2-3) = 10 + 5 = 15. In
  // "x=y=3" only the first equals sign assigns; the rest is kept as text.
  const std::vector<Case> cases = {
      {"x=3", "X", "3"},    {"x = 3", "X", "3"},         {"toto$=bonjour", "TOTO$", "bonjour"},
      {"x=2", "X", "2"},    {"k=x*y+16/2-3", "K", "15"}, {"x=-3", "X", ""},
      {"x=0-3", "X", "-3"}, {"x=y=3", "X", "y=3"},       {" X =", "X", ""},
  };
  for (const auto& c : cases) {
    Assign(c.assignment);
    EXPECT_EQ(Value(c.name), c.value) << c.assignment;
  }
  EXPECT_TRUE(boxes.shown.empty());
  // Assigning touches only the current value; the initial one stays as SetVariables gave it.
  EXPECT_EQ(FindVariable(arbo, "X")->initialValue, "0");
}

TEST_F(AssignVariableTest, IncrementsFromTheCurrentValue) {
  Assign("x=x+1");
  Assign("x=x+1");
  EXPECT_EQ(Value("X"), "2");
}

TEST_F(AssignVariableTest, ReportsAMissingEqualsOrVariableAndChangesNothing) {
  // Two names that no variable has, an empty name and a text without an equals sign: all four get
  // the same message.
  for (const char* assignment : {"y1=1", "=3", "x", "w=1"}) {
    boxes.shown.clear();
    Assign(assignment);
    ASSERT_EQ(boxes.shown.size(), 1u) << assignment;
    EXPECT_EQ(boxes.shown[0].text, std::string("Erreur sur variable\n\r") + assignment);
    EXPECT_EQ(boxes.shown[0].caption, "Mon arbo");
    EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::None);
    EXPECT_FALSE(boxes.shown[0].isErrorBox);
  }
  // The four variables of SetUp: an unknown name is not created by assigning to it.
  EXPECT_EQ(arbo.variables.size(), 4u);
  EXPECT_EQ(Value("X"), "0");
}

TEST_F(AssignVariableTest, AnAssignmentIsAShortString) {
  // The 302 bytes are cut to 255 before the split, and "x=" takes two of them, leaving 253.
  Assign("x=" + std::string(300, 'a'));
  EXPECT_EQ(Value("X"), std::string(253, 'a'));
}

TEST_F(AssignVariableTest, ZeroDivisorLeavesTheValue) {
  EXPECT_THROW(Assign("y=1/0"), DivisionByZero);
  // The formula fails before anything is stored.
  EXPECT_EQ(Value("Y"), "5");
}

class TestVariableConditionTest : public FormulaTest {};

TEST_F(TestVariableConditionTest, ComparesNumbersOrTexts) {
  struct Case {
    std::string x, condition;
    bool holds;
  };
  // Equality compares texts while the orderings compare numbers when both sides are numbers: with
  // X at "03", x=3 is false yet x<=3 and x>=3 hold. Otherwise order goes by bytes, so "9a" comes
  // after "10". An empty condition holds, and one without an operator does not.
  const std::vector<Case> cases = {
      {"9", "", true},        {"9", "x", false},      {"3", "x==3", false},     {"9", "x<10", true},
      {"9", "x>=10", false},  {"9a", "x>=10", true},  {"03", "x=3", false},     {"03", "x<>3", true},
      {"03", "x<=3", true},   {"03", "x>=3", true},   {"03", "x=<3", true},     {"03", "x=>3", true},
      {"5", "x<-1", false},   {"", "x<-1", false},    {"3", "x=3, y=4", false}, {"3", "x=3", true},
      {"3", "abc<abd", true}, {"3", "Abc<abc", true}, {"3", "x<<4", false},     {"3", "x>>2", false},
      {"3", "x><4", false},   {"3", "x<>3", false},   {"-2", "x<1", true},      {"-2", "x>$FFFFFFFF", false},
      {"10", "x>9", true},    {"10", "x>9 ", true},   {"abc", "x<abcd", true},  {"\xE9", "x>z", true},
      {"3", "x+1=4", true},   {"3", "x=", false},     {"", "x=", true},         {"3", "<5", true},
      {"3", "x=>=3", false},  {"3", " 3 = x ", true}, {"3", "x>2", true},       {"3", "x<=2", false},
  };
  for (const auto& c : cases) {
    // Without this the X of each earlier row would stay in the arbo.
    arbo.ClearVariables();
    SetVariables({{"X", c.x}});
    EXPECT_EQ(TestVariableCondition(c.condition, context), c.holds) << "X=" << c.x << " " << c.condition;
  }
}

TEST_F(TestVariableConditionTest, AConditionIsAShortString) {
  // The operator past the 255th byte is not part of the condition.
  EXPECT_FALSE(TestVariableCondition(std::string(255, 'a') + "<b", context));
  // 253 bytes and "<b" make exactly 255, so the operator is still read.
  EXPECT_TRUE(TestVariableCondition(std::string(253, 'a') + "<b", context));
}

TEST_F(TestVariableConditionTest, ZeroDivisorIsAnError) {
  EXPECT_THROW(TestVariableCondition("1/0=1", context), DivisionByZero);
}

}  // namespace
}  // namespace selvarune::testing
