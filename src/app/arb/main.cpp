// selvarune-arb: the arbo as text, for authors, scripts and diffs.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/arb/commands.h"
#include "platform/errors.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/windows1252.h"

#ifndef SELVARUNE_VERSION
// Stands in when the build defines no version.
#define SELVARUNE_VERSION "unknown"
#endif

namespace selvarune {
namespace {

// Also the code for any exception a command lets out, as the help text promises.
constexpr int kBadCommandLine = 2;

// The order of the groups is the order of the help.
std::vector<ArbCommand> AllCommands() {
  std::vector<ArbCommand> commands = FileCommands();
  // Each group is taken by value because the elements of a braced list are const: the copy is what
  // lets its commands be moved out.
  for (auto group : {FormulaCommands(), GatherCommands(), AuthorCommands(), TranslateCommands(), WebExportCommands()}) {
    for (auto& command : group) commands.push_back(std::move(command));
  }
  return commands;
}

void PrintHelp(std::ostream& out, const std::vector<ArbCommand>& commands) {
  out << "usage: selvarune-arb COMMAND ARGUMENTS...\n"
         "       selvarune-arb --help | --version\n\n"
         "Files and script text are windows-1252 bytes (unscramble, scramble and rewrite\n"
         "take --utf8 for script text in UTF-8); everything else is UTF-8: arguments,\n"
         "results, errors, and every message box, printed on standard output as one line\n"
         "\"MESSAGE: \" + its text (\\n, \\r, \\t, \\\\ escaped).\n"
         "Exit code: 0 done, 1 check or lint found something, 2 bad command line or file error.\n\n"
         "Commands:\n";
  for (const auto& command : commands) {
    out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
  }
}

// Picks the command named by the first word, runs it with the remaining words and returns its exit
// code. Exceptions derived from std::exception, and ArboError, end here as a message and code 2.
int Run(const std::vector<std::string>& words) {
  const std::vector<ArbCommand> commands = AllCommands();
  if (words.empty()) {
    // Help nobody asked for goes to the error stream with a failing code; --help prints the same
    // text as a result with code 0.
    PrintHelp(std::cerr, commands);
    return kBadCommandLine;
  }
  if (words[0] == "--help" || words[0] == "-h") {
    PrintHelp(std::cout, commands);
    return 0;
  }
  if (words[0] == "--version") {
    std::cout << "selvarune-arb " << SELVARUNE_VERSION << '\n';
    return 0;
  }
  // Points into commands, which is const and outlives the run, so the pointer stays valid.
  const ArbCommand* chosen = nullptr;
  for (const auto& command : commands) {
    if (command.name == words[0]) chosen = &command;
  }
  if (chosen == nullptr) {
    std::cerr << "selvarune-arb: unknown command '" << words[0] << "' (see selvarune-arb --help)\n";
    return kBadCommandLine;
  }
  // Message boxes share standard output with the results, so their lines appear in the order
  // things happen.
  PrintingMessageBoxes boxes(std::cout);
  StaticApplication application;
  const KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  ArbContext context{std::cout, std::cerr, boxes, application, fonts};
  try {
    const int code = chosen->run(context, std::vector<std::string>(words.begin() + 1, words.end()));
    std::cout.flush();
    return code;
  } catch (const UsageError& error) {
    // The chosen command's own usage follows the error, so a mistyped option need not be looked up
    // in the full help.
    std::cerr << "selvarune-arb " << chosen->name << ": " << error.what() << "\nusage: selvarune-arb " << chosen->name
              << ' ' << chosen->usage << '\n';
  } catch (const ArboError& error) {
    // An arbo's error text is windows-1252 and is converted for the terminal; the handler after
    // this one prints its text unchanged.
    std::cerr << "selvarune-arb: " << Windows1252ToUtf8(error.Text()) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "selvarune-arb: " << error.what() << '\n';
  }
  return kBadCommandLine;
}

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) {
  // Must come before the first input or output of the program.
  std::ios::sync_with_stdio(false);
  return selvarune::Run(std::vector<std::string>(argv + 1, argv + argc));
}
