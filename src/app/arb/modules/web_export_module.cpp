// The module of export-web (the media layer converts and measures).

#include <new>
#include <sstream>
#include <string>

#include "app/arb/modules/module_entries.h"
#include "platform/errors.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/static_application.h"
#include "platform/windows1252.h"
#include "publish/web_export.h"

namespace {

// The web export's exit codes: a partial export is told apart from a failed one.
constexpr int kSomethingLeftOut = 1;  // exported, but a file could not be carried
constexpr int kFailed = 2;

}  // namespace

// Collects the lines in told and hands them over in one piece at the end. The strings passed in
// are only read; the result goes back through take.
extern "C" __attribute__((visibility("default"))) int SelvaruneExportWeb(const char* arbo, const char* out,
                                                                         const char* programPath, int singleFile,
                                                                         SelvaruneTakeBytes take, void* into) {
  using namespace selvarune;
  // Declared outside the try so that the handlers can still hand over the lines printed before the
  // failure.
  std::ostringstream told;
  const auto hand = [&](const std::string& text) { take(into, text.data(), text.size()); };
  try {
    const auto player = FindWebPlayerFolder(programPath);
    if (!player) {
      hand(
          "the web player is not installed (build it with Emscripten installed, or set SELVARUNE_WEB_PLAYER "
          "to its folder)");
      return kFailed;
    }
    // The boxes write into told, so their MESSAGE lines come before the report's lines below.
    PrintingMessageBoxes boxes(told);
    StaticApplication application;
    const WebExportReport report =
        ExportForWeb(WebExportRequest{arbo, out, *player, singleFile != 0}, boxes, application);
    for (const std::string& line : report.converted) told << "CONVERTED: " << line << '\n';
    for (const std::string& line : report.notConverted) told << "NOT CONVERTED: " << line << '\n';
    for (const std::string& line : report.warnings) told << "WARNING: " << line << '\n';
    told << "TOTAL: " << report.totalBytes << " bytes (" << MegabytesText(report.totalBytes) << ")\n";
    hand(told.str());
    // Only files not converted change the code; warnings alone still return 0.
    return report.notConverted.empty() ? 0 : kSomethingLeftOut;
  } catch (const ArboError& error) {
    // Byte 1 separates the lines from the error, and ExportWebThroughModule splits there. The
    // error is converted to UTF-8 here because the program prints it as it comes.
    hand(told.str() + "\x01" + Windows1252ToUtf8(error.Text()));
  } catch (const std::bad_alloc&) {
    // The bytes C3 A9 are é in UTF-8, matching the converted text above.
    hand(told.str() + "\x01M\xC3\xA9moire insuffisante");
  }
  return kFailed;
}
