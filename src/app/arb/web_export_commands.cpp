/*
 * Puts the export-web command in front of the publishing module: it sorts the words, lets
 * ExportWebThroughModule do the work, and prints what comes back, results on one stream and the
 * failure on the other.
 */
#include <filesystem>
#include <string>

#include "app/arb/commands.h"
#include "app/arb/lazy_modules.h"

namespace selvarune {
namespace {

int ExportWeb(ArbContext& context, const std::vector<std::string>& given) {
  std::vector<std::string> arguments = given;
  const auto before = arguments.size();
  std::erase(arguments, std::string("--single-file"));
  // A shorter list means the flag was there, wherever it stood.
  const bool singleFile = arguments.size() != before;
  RequireArguments(arguments, 2);
  std::error_code error;
  // The module starts from this path to find the web player.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  std::string told;
  std::string failure;
  const int code = ExportWebThroughModule(arguments[0], arguments[1], program, singleFile, told, failure);
  // Printed even after a failure: these lines tell how far the export came.
  context.out << told;
  if (!failure.empty()) context.err << "selvarune-arb export-web: " << failure << '\n';
  return code;
}

}  // namespace

std::vector<ArbCommand> WebExportCommands() {
  return {{"export-web", "FILE.arb OUT/ [--single-file]",
           "writes a folder (or one HTML file) that plays the arbo in a web browser, media converted; "
           "exit 1 when a file could not be carried",
           ExportWeb}};
}

}  // namespace selvarune
