#include <filesystem>
#include <string>

#include "app/arb/commands.h"
#include "platform/errors.h"
#include "platform/windows1252.h"
#include "publish/web_export.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

constexpr int kSomethingLeftOut = 1;  // exported, but a file could not be carried

std::string Megabytes(std::uint64_t bytes) {
  const std::uint64_t tenths = (bytes * 10 + (1u << 19)) >> 20;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " Mo";
}

int ExportWeb(ArbContext& context, const std::vector<std::string>& given) {
  std::vector<std::string> arguments = given;
  const auto before = arguments.size();
  std::erase(arguments, std::string("--single-file"));
  const bool singleFile = arguments.size() != before;
  RequireArguments(arguments, 2);
  std::error_code error;
  const auto player = FindWebPlayerFolder(fs::read_symlink("/proc/self/exe", error));
  if (!player) {
    context.err << "selvarune-arb export-web: the web player is not installed (build it with Emscripten installed, "
                   "or set SELVARUNE_WEB_PLAYER to its folder)\n";
    return 2;
  }
  const WebExportReport report =
      ExportForWeb(WebExportRequest{arguments[0], arguments[1], *player, singleFile}, context.boxes,
                   context.application);
  for (const std::string& line : report.converted) context.out << "CONVERTED: " << line << '\n';
  for (const std::string& line : report.notConverted) context.out << "NOT CONVERTED: " << line << '\n';
  for (const std::string& line : report.warnings) context.out << "WARNING: " << line << '\n';
  context.out << "TOTAL: " << report.totalBytes << " bytes (" << Megabytes(report.totalBytes) << ")\n";
  return report.notConverted.empty() ? 0 : kSomethingLeftOut;
}

}  // namespace

std::vector<ArbCommand> WebExportCommands() {
  return {{"export-web", "FILE.arb OUT/ [--single-file]",
           "writes a folder (or one HTML file) that plays the arbo in a web browser, media converted; "
           "exit 1 when a file could not be carried",
           ExportWeb}};
}

}  // namespace selvarune
