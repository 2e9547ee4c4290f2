// Formulas, variable conditions and formulas in text on arbitrary bytes: no
// crash, no hang, results within 255 bytes, and the evaluator agreeing with the
// plain statement of the splitting rule.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "expr/division_by_zero.h"
#include "expr/evaluator.h"
#include "expr/formula_context.h"
#include "expr/formulas_in_text.h"
#include "expr/reference_formula.h"
#include "expr/variables.h"
#include "model/arbo.h"
#include "platform/display_facts.h"
#include "platform/system_facts.h"

namespace {

using namespace selvarune;

// Fixed answers, whatever the machine, so that an input that fails does so again when replayed.
class FuzzSystemFacts : public SystemFacts {
 public:
  bool CanPlay(MediaFileType type) const override { return type != MediaFileType::Mov; }
  int VersionMajor() const override { return 3; }
  int VersionMinor() const override { return 10; }
  std::vector<std::string> ProgramParameters() const override { return {"/NOINST", "[X]"}; }
  std::string ProgramPath() const override { return "/bin/selvarune"; }
  MemoryFigures Memory() const override { return {}; }
};

class FuzzDisplayFacts : public DisplayFacts {
 public:
  int ScreenWidth() const override { return 640; }
  int ScreenHeight() const override { return 480; }
  int BitsPerPixel() const override { return 8; }
  int Planes() const override { return 1; }
  int CaptionHeight() const override { return 20; }
  int PixelsPerInch() const override { return 96; }
};

// Aborts rather than asserts, so the checks hold in builds with NDEBUG too.
void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Values chosen for edge cases: X names itself and is given twice, T holds a closing bracket,
  // and W is 250 bytes long, so both halves of L in full would make 500, past the 255 a result may
  // hold.
  static const std::vector<std::pair<std::string, std::string>> kVariables = {
      {"X", "[X]"},    {"Y", "-7"},  {"Z", "0"},        {"T", "a]b"}, {"N", "X"}, {"W", std::string(250, 'w')},
      {"L", "[W][W]"}, {"X", "[Y]"}, {"WINVER", "$10"}, {"E", ""}};
  Arbo arbo;
  for (const auto& [name, value] : kVariables) arbo.AddVariable(name, value).currentValue = value;
  FuzzSystemFacts system;
  FuzzDisplayFacts display;
  const FormulaContext context{arbo, system, display};
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string fast;
  std::string plain;
  try {
    fast = Evaluate(text, context).Str();
  } catch (const DivisionByZero&) {
    // Division by zero becomes a text like any result, so the comparison below also fails when
    // only one evaluator throws.
    fast = "<division by zero>";
  }
  try {
    // Only the reference gets the text cut to its first 255 bytes. For an input of 300, agreement
    // thus also requires that the last 45 change nothing in what Evaluate gives.
    plain = testing::ReferenceEvaluate(text.substr(0, ShortString::kMaxLength), context).Str();
  } catch (const DivisionByZero&) {
    plain = "<division by zero>";
  }
  Check(fast == plain);

  try {
    // The answer is ignored; any exception but DivisionByZero would still end the run.
    TestVariableCondition(text, context);
  } catch (const DivisionByZero&) {}
  try {
    const ShortString shown = SubstituteFormulas(text, context);
    Check(shown.Size() <= ShortString::kMaxLength);
    // Without a closing bracket no formula can be complete, so the text must come out as it went
    // in, up to the length limit.
    if (text.find(']') == std::string_view::npos) Check(shown.View() == text.substr(0, ShortString::kMaxLength));
  } catch (const DivisionByZero&) {}
  return 0;
}
