#pragma once
// The subcommands of selvarune-arb. Each group lives in its own file and
// returns its commands; main finds a command by name, runs it and turns its
// result into the exit code: 0 done, 1 done with findings (check), 2 bad
// command line or a file that cannot be read or written.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/model_services.h"
#include "platform/fonts.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/static_application.h"

namespace selvarune {

// What a command works with. Standard output carries only what a command says
// it prints and the MESSAGE lines of the message boxes (windows-1252 bytes,
// unchanged); standard error carries the errors.
struct ArbContext {
  std::ostream& out;
  std::ostream& err;
  PrintingMessageBoxes& boxes;  // prints on `out`
  StaticApplication& application;
  const FontCatalog& fonts;

  ModelServices Services() const { return {boxes, application, fonts}; }
};

// The reader puts the default face in place of a face this machine lacks; the
// commands that tell the author about faces, or write the arbo again, read it
// keeping every face as written.
class EveryFontCatalog : public FontCatalog {
 public:
  bool IsInstalled(std::string_view) const override { return true; }
};

// Thrown by a command whose arguments do not fit: exit code 2, the message and
// the command's usage on standard error.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError unless there are exactly `count` arguments.
void RequireArguments(const std::vector<std::string>& arguments, std::size_t count);
// The value of the option at arguments[i], which moves `i` onto it; UsageError
// when the option ends the line.
const std::string& OptionValue(const std::vector<std::string>& arguments, std::size_t& i);

struct ArbCommand {
  std::string name;
  std::string usage;    // the arguments, e.g. "FILE.arb"
  std::string summary;  // one line for --help
  std::function<int(ArbContext&, const std::vector<std::string>& arguments)> run;
};

std::vector<ArbCommand> FileCommands();       // unscramble, scramble, rewrite, check
std::vector<ArbCommand> FormulaCommands();    // formulas and variables
std::vector<ArbCommand> GatherCommands();     // gathering an arbo's files
std::vector<ArbCommand> AuthorCommands();     // lint, graph, coverage
std::vector<ArbCommand> WebExportCommands();  // export-web
std::vector<ArbCommand> TranslateCommands();  // texts, translate

}  // namespace selvarune
