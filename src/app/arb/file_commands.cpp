#include <filesystem>

#include "app/arb/arbo_io.h"
#include "app/arb/commands.h"
#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "model/script_writer.h"

namespace selvarune {
namespace {

int Unscramble(ArbContext& context, const std::vector<std::string>& arguments) {
  RequireArguments(arguments, 1);
  for (const auto& line : ReadArboFile(arguments[0])) context.out << line.View() << '\n';
  return 0;
}

int Scramble(ArbContext& context, const std::vector<std::string>& arguments) {
  RequireArguments(arguments, 2);
  WriteArboFile(arguments[1], ReadPlainScript(arguments[0], context.err));
  return 0;
}

int Rewrite(ArbContext& context, const std::vector<std::string>& arguments) {
  RequireArguments(arguments, 2);
  Arbo arbo;
  ReadArboFrom(arbo, arguments[0], context.Services(), context.err);
  WriteScriptLines(arguments[1], WriteScript(arbo));
  return 0;
}

int Check(ArbContext& context, const std::vector<std::string>& arguments) {
  RequireArguments(arguments, 1);
  Arbo arbo;
  ReadArboFrom(arbo, arguments[0], context.Services(), context.err);
  const int before = context.boxes.Count();
  CheckIntegrity(arbo, context.boxes, context.application);
  return context.boxes.Count() == before ? 0 : 1;
}

}  // namespace

void RequireArguments(const std::vector<std::string>& arguments, std::size_t count) {
  if (arguments.size() < count) throw UsageError("missing argument");
  if (arguments.size() > count) throw UsageError("too many arguments");
}

std::vector<ArbCommand> FileCommands() {
  return {
      {"unscramble", "FILE.arb", "prints the script lines of an .arb file, one per line", Unscramble},
      {"scramble", "SCRIPT OUT.arb", "writes the lines of a plain script as an .arb file", Scramble},
      {"rewrite", "IN OUT", "reads an arbo (.arb or plain script) and writes it again (.arb or plain)", Rewrite},
      {"check", "FILE", "reads an arbo and checks its integrity; exit 1 when it reports anything", Check},
  };
}

}  // namespace selvarune
