/*
 * Converts arbos between their .arb form and plain script text, checks them, and supplies the
 * argument helpers that the other command groups share. Unscramble and Scramble move script lines
 * from one form to the other, while Rewrite and Check first build an Arbo from the input. The
 * three converting commands take --utf8 out of a copy of their arguments before counting what is
 * left, so the flag may stand anywhere. Bad arguments leave as a UsageError, which Run turns into
 * a usage message.
 */
#include <filesystem>

#include "app/arb/arbo_io.h"
#include "app/arb/commands.h"
#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "model/script_writer.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// Takes the option --utf8 out of the arguments: plain script text in UTF-8.
ScriptEncoding TakeEncoding(std::vector<std::string>& arguments) {
  // std::erase drops each occurrence, so a repeated flag does no harm, and a changed size tells
  // that it was there.
  const auto before = arguments.size();
  std::erase(arguments, std::string("--utf8"));
  return arguments.size() != before ? ScriptEncoding::Utf8 : ScriptEncoding::Windows1252;
}

int Unscramble(ArbContext& context, const std::vector<std::string>& given) {
  std::vector<std::string> arguments = given;
  const ScriptEncoding encoding = TakeEncoding(arguments);
  RequireArguments(arguments, 1);
  for (const auto& line : ReadArboFile(arguments[0]))
    context.out << (encoding == ScriptEncoding::Utf8 ? Windows1252ToUtf8(line.View()) : line.Str()) << '\n';
  return 0;
}

int Scramble(ArbContext& context, const std::vector<std::string>& given) {
  std::vector<std::string> arguments = given;
  const ScriptEncoding encoding = TakeEncoding(arguments);
  RequireArguments(arguments, 2);
  WriteArboFile(arguments[1], ReadPlainScript(arguments[0], context.err, encoding));
  return 0;
}

// The output is what WriteScript makes of the Arbo, not a copy of the input lines. The encoding
// applies to both reading and writing.
int Rewrite(ArbContext& context, const std::vector<std::string>& given) {
  std::vector<std::string> arguments = given;
  const ScriptEncoding encoding = TakeEncoding(arguments);
  RequireArguments(arguments, 2);
  Arbo arbo;
  ReadArboFrom(arbo, arguments[0], context.Services(), context.err, encoding);
  WriteScriptLines(arguments[1], WriteScript(arbo), encoding);
  return 0;
}

int Check(ArbContext& context, const std::vector<std::string>& arguments) {
  RequireArguments(arguments, 1);
  Arbo arbo;
  ReadArboFrom(arbo, arguments[0], context.Services(), context.err);
  // Taken after reading, so messages shown while the arbo was read do not count; the exit code
  // depends on what CheckIntegrity adds.
  const int before = context.boxes.Count();
  CheckIntegrity(arbo, context.boxes, context.application);
  return context.boxes.Count() == before ? 0 : 1;
}

}  // namespace

void RequireArguments(const std::vector<std::string>& arguments, std::size_t count) {
  if (arguments.size() < count) throw UsageError("missing argument");
  if (arguments.size() > count) throw UsageError("too many arguments");
}

// With "--depth", "8" and i at 0, this returns "8" and leaves i at 1. The value is not examined,
// so one that starts with dashes is accepted. The reference points into the caller's vector.
const std::string& OptionValue(const std::vector<std::string>& arguments, std::size_t& i) {
  if (i + 1 >= arguments.size()) throw UsageError(arguments[i] + " needs a value");
  return arguments[++i];
}

std::vector<ArbCommand> FileCommands() {
  return {
      {"unscramble", "[--utf8] FILE.arb",
       "prints the script lines of an .arb file, one per line (--utf8: in UTF-8, for git textconv)", Unscramble},
      {"scramble", "[--utf8] SCRIPT OUT.arb",
       "writes the lines of a plain script as an .arb file (--utf8: the script is UTF-8)", Scramble},
      {"rewrite", "[--utf8] IN OUT",
       "reads an arbo (.arb or plain script) and writes it again (.arb or plain; --utf8: plain scripts in UTF-8)",
       Rewrite},
      {"check", "FILE", "reads an arbo and checks its integrity; exit 1 when it reports anything", Check},
  };
}

}  // namespace selvarune
