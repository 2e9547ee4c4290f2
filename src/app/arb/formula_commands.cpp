// eval, test and subst: formulas, variable conditions and formulas in text
// computed as a running arbo computes them.

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/arb/arbo_io.h"
#include "app/arb/commands.h"
#include "expr/division_by_zero.h"
#include "expr/evaluator.h"
#include "expr/formula_context.h"
#include "expr/formulas_in_text.h"
#include "expr/variables.h"
#include "model/arbo.h"
#include "model/text_operations.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/display_facts.h"
#include "platform/windows1252.h"

#include "app/arb/lazy_modules.h"

namespace selvarune {
namespace {

// Exit code when a formula divides by zero, kept apart from 2 for a wrong command line.
constexpr int kDivisionByZeroExit = 1;
constexpr const char* kOptionsUsage =
    "[--var NAME=VALUE]... [--arbo FILE] [--param VALUE]... [--depth BITS] [--winver MAJOR.MINOR]";

// The display a formula sees from the command line: one plane of the bits per
// pixel asked for.
class FixedDisplayFacts : public DisplayFacts {
 public:
  // Only the depth varies. The other facts are constants, so a formula that asks for the screen
  // size gives the same value on every machine.
  explicit FixedDisplayFacts(int bitsPerPixel) : bitsPerPixel_(bitsPerPixel) {}
  int ScreenWidth() const override { return 640; }
  int ScreenHeight() const override { return 480; }
  int BitsPerPixel() const override { return bitsPerPixel_; }
  int Planes() const override { return 1; }
  int CaptionHeight() const override { return 20; }
  int PixelsPerInch() const override { return 96; }

 private:
  int bitsPerPixel_;
};

// What the command line asked for, with texts already in windows-1252, except the file name, which
// stays as typed. Variables keep their order, which decides between two of the same name. An empty
// `version` leaves the choice to the environment.
struct FormulaOptions {
  std::string text;  // the formula, condition or text
  std::vector<std::pair<std::string, std::string>> variables;
  std::optional<std::string> arboFile;
  std::vector<std::string> parameters;
  int bitsPerPixel = 24;
  std::optional<CompatibilityVersion> version;
};

// Accepts options before or after the one text. A word that matches no option is the text even if
// it begins with a dash, so -5 is a formula; a second such word is refused.
FormulaOptions ReadOptions(const std::vector<std::string>& arguments) {
  FormulaOptions options;
  // Optional, so that an empty text given on the command line differs from no text at all.
  std::optional<std::string> text;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // Each call moves `i` forward, so an option must call it just once.
    const auto value = [&]() -> const std::string& { return OptionValue(arguments, i); };
    // After a first "--" no word is an option any more: "-- --var" makes "--var" the text.
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && word == "--var") {
      const std::string& assignment = value();
      // Splits at the first equals sign: "A=B=C" gives A the value "B=C", and "A=" an empty value.
      // "=5" has no name and is refused.
      const auto equals = assignment.find('=');
      if (equals == std::string::npos || equals == 0) throw UsageError("--var wants NAME=VALUE, not " + assignment);
      // The terminal's UTF-8 becomes the arbo's windows-1252, as in selvarune-run.
      options.variables.emplace_back(Utf8ToWindows1252(assignment.substr(0, equals)),
                                     Utf8ToWindows1252(assignment.substr(equals + 1)));
    } else if (!optionsEnded && word == "--arbo") {
      options.arboFile = value();
    } else if (!optionsEnded && word == "--param") {
      options.parameters.push_back(Utf8ToWindows1252(value()));
    } else if (!optionsEnded && word == "--depth") {
      const auto bits = ReadInteger(value());
      if (!bits || *bits < 1 || *bits > 32) throw UsageError("--depth wants bits per pixel from 1 to 32");
      options.bitsPerPixel = *bits;
    } else if (!optionsEnded && word == "--winver") {
      options.version = ParseCompatibilityVersion(value());
      if (!options.version) throw UsageError("--winver wants MAJOR.MINOR, each 0 to 255");
    } else if (text) {
      throw UsageError("too many arguments");
    } else {
      text = word;
    }
  }
  if (!text) throw UsageError("missing argument");
  options.text = Utf8ToWindows1252(*text);
  return options;
}

std::set<MediaFileType> PlayableHere() { return ProbeMediaThroughModule(); }

// The arbo, the facts and the context of one command.
class FormulaSetting {
 public:
  // A version from --winver wins over SELVARUNE_WINVER. The arbo is read before the --var values
  // are added, so that those can hide its own variables.
  FormulaSetting(ArbContext& context, const FormulaOptions& options)
      : system_(options.parameters, PlayableHere(),
                options.version.value_or(CompatibilityVersionFromSetting(std::getenv("SELVARUNE_WINVER")))),
        display_(options.bitsPerPixel) {
    if (options.arboFile) {
      ReadArboFrom(arbo_, *options.arboFile, context.Services(), context.err);
      // As when a run starts: every variable begins at its initial value.
      for (const auto& variable : arbo_.variables) variable->currentValue = variable->initialValue;
    }
    // Names as the editor stores them, upper-cased; later ones hide earlier ones.
    for (const auto& [name, value] : options.variables) {
      // The current value is set here as well, because the loop that copies initial values has
      // already run, and runs only with --arbo.
      arbo_.AddVariable(UpperCaseAscii(name).View(), value).currentValue = value;
    }
  }
  FormulaContext Context() { return {arbo_, system_, display_}; }

 private:
  Arbo arbo_;
  DesktopSystemFacts system_;
  FixedDisplayFacts display_;
};

// Runs `compute` and prints its line; a zero divisor prints "ERROR: " and the
// error text instead.
template <typename Compute>
int PrintResult(ArbContext& context, const std::vector<std::string>& arguments, Compute compute) {
  // Outside the try block, as is the setting: a usage error or an unreadable arbo goes up to the
  // caller, and only a zero divisor becomes a printed result.
  const FormulaOptions options = ReadOptions(arguments);
  FormulaSetting setting(context, options);
  const FormulaContext formulas = setting.Context();
  try {
    // The whole line is computed before anything is printed, so a division by zero halfway through
    // a text leaves no partial output before the error line.
    const std::string line = compute(options.text, formulas);
    context.out << Windows1252ToUtf8(line) << '\n';
    return 0;
  } catch (const DivisionByZero& error) {
    context.out << "ERROR: " << Windows1252ToUtf8(error.Text()) << '\n';
    return kDivisionByZeroExit;
  }
}

int Eval(ArbContext& context, const std::vector<std::string>& arguments) {
  return PrintResult(context, arguments, [](std::string_view formula, const FormulaContext& formulas) {
    return Evaluate(formula, formulas).Str();
  });
}

// The answer is in the printed word alone: a condition that does not hold still exits with 0.
int Test(ArbContext& context, const std::vector<std::string>& arguments) {
  return PrintResult(context, arguments, [](std::string_view condition, const FormulaContext& formulas) {
    return std::string(TestVariableCondition(condition, formulas) ? "true" : "false");
  });
}

// One zero divisor in any of the text's formulas that reaches PrintResult replaces the whole line
// with the error.
int Subst(ArbContext& context, const std::vector<std::string>& arguments) {
  return PrintResult(context, arguments, [](std::string_view text, const FormulaContext& formulas) {
    return SubstituteFormulas(text, formulas).Str();
  });
}

}  // namespace

std::vector<ArbCommand> FormulaCommands() {
  // A std::string, because two character literals cannot be joined with +.
  const std::string options = kOptionsUsage;
  return {
      {"eval", "FORMULA " + options, "prints the value of a formula", Eval},
      {"test", "CONDITION " + options, "prints true or false: whether a variable condition holds", Test},
      {"subst", "TEXT " + options, "prints a text with its [formulas] replaced by their values", Subst},
  };
}

}  // namespace selvarune
