// Formulas at the sizes arbos reach: a 255-byte formula with 60 operators and a
// 255-byte text with 20 bracketed formulas, over arbos of 30 and 300 variables (the argument).

#include <benchmark/benchmark.h>

#include <string>

#include "expr/evaluator.h"
#include "expr/formula_context.h"
#include "expr/formulas_in_text.h"
#include "expr/variables.h"
#include "model/arbo.h"
#include "platform/display_facts.h"
#include "platform/system_facts.h"

namespace selvarune {
namespace {

// Times Evaluate, SubstituteFormulas and TestVariableCondition against an arbo whose variables V0,
// V1 and so on each stand for their own index. The system and display classes answer with
// constants, so what a formula could ask of the machine stays the same. Each benchmark builds its
// Fixture before the timed loop, which leaves only the call under test inside it.
class BenchSystemFacts : public SystemFacts {
 public:
  bool CanPlay(MediaFileType) const override { return true; }
  int VersionMajor() const override { return 4; }
  int VersionMinor() const override { return 0; }
  std::vector<std::string> ProgramParameters() const override { return {}; }
  std::string ProgramPath() const override { return "/bin/selvarune"; }
  MemoryFigures Memory() const override { return {}; }
};

class BenchDisplayFacts : public DisplayFacts {
 public:
  int ScreenWidth() const override { return 1024; }
  int ScreenHeight() const override { return 768; }
  int BitsPerPixel() const override { return 8; }
  int Planes() const override { return 1; }
  int CaptionHeight() const override { return 20; }
  int PixelsPerInch() const override { return 96; }
};

struct Fixture {
  explicit Fixture(int variableCount) {
    for (int i = 0; i < variableCount; ++i) {
      auto& variable = arbo.AddVariable("V" + std::to_string(i), std::to_string(i));
      variable.currentValue = variable.initialValue;
    }
  }
  Arbo arbo;
  BenchSystemFacts system;
  BenchDisplayFacts display;
  // Must stay below the three members it is built from: members are initialised in the order they
  // are declared.
  FormulaContext context{arbo, system, display};
};

// Terms alternate between variables (early, middle and late in the list) and
// numbers, joined by every operator in turn.
std::string LongFormula() {
  const char operators[] = {'+', '-', '*', '/', '%'};
  std::string formula = "v29";
  // The formula begins v29+v0-2*v14/4%v28. The variable indexes are even and come round to 0 only
  // at i = 0 and i = 30, where the operator is +, so no / or % gets v0 as its right operand.
  for (int i = 0; i < 60; ++i) {
    formula += operators[i % 5];
    formula += (i % 2 == 0) ? "v" + std::to_string((i * 7) % 30) : std::to_string(i % 9 + 1);
  }
  while (formula.size() < 255) formula += '1';
  // The terms take 173 bytes, so the padding puts 82 ones after the last number, a 6, and the
  // count stays at 60 operators.
  return formula.substr(0, 255);
}

std::string BracketedText() {
  std::string text;
  // Ten formulas of 6 bytes, such as [v0*2], and ten of 7, such as [v10*2], make 130 bytes; 125
  // dots fill the rest.
  for (int i = 0; i < 20; ++i) text += "[v" + std::to_string(i) + "*2]";
  while (text.size() < 255) text += '.';
  return text.substr(0, 255);
}

void BM_EvaluateLongFormula(benchmark::State& state) {
  Fixture fixture(static_cast<int>(state.range(0)));
  const std::string formula = LongFormula();
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(formula, fixture.context));
  state.SetLabel(std::to_string(formula.size()) + " bytes");
}
BENCHMARK(BM_EvaluateLongFormula)->Arg(30)->Arg(300);

void BM_SubstituteTwentyFormulas(benchmark::State& state) {
  Fixture fixture(static_cast<int>(state.range(0)));
  const std::string text = BracketedText();
  for (auto _ : state) benchmark::DoNotOptimize(SubstituteFormulas(text, fixture.context));
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_SubstituteTwentyFormulas)->Arg(30)->Arg(300);

void BM_TestVariableCondition(benchmark::State& state) {
  Fixture fixture(static_cast<int>(state.range(0)));
  // With these variables the two sides are 50 and 24.
  for (auto _ : state) benchmark::DoNotOptimize(TestVariableCondition("v10*3+v20>=v29-5", fixture.context));
}
BENCHMARK(BM_TestVariableCondition)->Arg(300);

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
