/*
 * Tells a headless run's requests for programs, menu entries and printed pages as transcript
 * lines, and passes them to the real services as far as the options allow. Each class keeps a
 * reference to the stream, which must outlive it. HeadlessOutsideWorld builds the three over one
 * stream, so their lines stand in the order of the requests.
 */
#include "app/run/outside_world.h"

#include "platform/headless/printing_message_boxes.h"
#include "platform/qt/qt_page_file_printer.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_program_manager.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// A field of an EXEC line: escaped as messages are, and "|" as "\|", so that
// " | " only ever separates fields.
std::string Field(std::string_view text) {
  // Escaping comes first, so the backslash put before a bar is not escaped again: "a|b" becomes
  // "a\|b".
  std::string field;
  for (const char c : PrintingMessageBoxes::Escape(text)) {
    if (c == '|') field += '\\';
    field += c;
  }
  return field;
}

}  // namespace

TranscriptShell::TranscriptShell(const Paths& paths, std::ostream& out, bool allowStart,
                                 const std::optional<std::vector<std::string>>& programEnvironment)
    : shell_(paths), out_(out), allowStart_(allowStart) {
  if (programEnvironment) shell_.SetProgramEnvironment(*programEnvironment);
}

int TranscriptShell::Execute(const std::string& file, const std::string& parameters, const std::string& directory,
                             ShowMode mode) {
  // Looked up even when nothing may start, so a request that cannot be resolved gives
  // location.failure in both modes.
  const CommandLocation location = shell_.Locate(file, parameters, directory);
  const std::string shownFile = location.foundFile.empty() ? file : Utf8ToWindows1252(location.foundFile);
  // Decided by foundFile, as the file is, so the two fields shown are either both as found or both
  // as asked for.
  const std::string shownFolder = location.foundFile.empty() ? directory : Utf8ToWindows1252(location.foundDirectory);
  int result = location.failure;
  // A command that was found but may not start counts as a success, so the run goes on as if the
  // program had started.
  if (location.command) result = allowStart_ ? shell_.Start(*location.command, mode) : kShellSuccess;
  out_ << "EXEC: " << Field(shownFile) << " | " << Field(parameters) << " | " << Field(shownFolder) << " | "
       << static_cast<int>(mode) << " -> " << result << '\n'
       << std::flush;
  return result;
}

TranscriptProgramManager::TranscriptProgramManager(std::ostream& out, std::unique_ptr<ProgramManager> real)
    : out_(out), real_(std::move(real)) {}

bool TranscriptProgramManager::Connect() { return real_ ? real_->Connect() : true; }

bool TranscriptProgramManager::Execute(const std::string& command) {
  // Written before the real manager is called, so the line stands whatever the outcome; unlike an
  // EXEC line it carries no result.
  out_ << "PROGMAN: " << PrintingMessageBoxes::Escape(command) << '\n' << std::flush;
  return real_ ? real_->Execute(command) : true;
}

void TranscriptProgramManager::Disconnect() {
  if (real_) real_->Disconnect();
}

TranscriptPrinter::TranscriptPrinter(std::ostream& out, std::optional<std::string> printTo)
    : out_(out), page_(std::make_unique<PageFilePrinter>(std::move(printTo))) {}

TranscriptPrinter::~TranscriptPrinter() = default;

void TranscriptPrinter::SetLandscape(bool landscape) {
  // Kept here as well as passed on, because Draw needs it for the flags.
  landscape_ = landscape;
  page_->SetLandscape(landscape);
}

void TranscriptPrinter::BeginJob() { page_->BeginJob(); }

int TranscriptPrinter::PageWidth() const { return page_->PageWidth(); }

int TranscriptPrinter::PageHeight() const { return page_->PageHeight(); }

void TranscriptPrinter::Draw(const Bitmap& picture, const Rect& from, const Rect& to) {
  // The copy is stretched exactly when its target is not the source's size at the page's corner.
  const bool fullPage = !(to == Rect{0, 0, from.Width(), from.Height()});
  // Landscape adds 1 and a stretched copy adds 2, so a landscape page with a stretched picture
  // tells flags=3.
  out_ << "PRINT: flags=" << ((landscape_ ? 1 : 0) + (fullPage ? 2 : 0)) << '\n' << std::flush;
  page_->Draw(picture, from, to);
}

void TranscriptPrinter::EndJob() { page_->EndJob(); }

// Without allowInstall the program manager gets a null pointer and only tells its commands. The
// lambda holds its own copy of the arbo's name, so it does not depend on the options living on.
HeadlessOutsideWorld::HeadlessOutsideWorld(const RunOptions& options, const std::string& programPath,
                                           const Paths& paths, std::ostream& out)
    : shell(paths, out, options.allowExec, options.programEnvironment),
      programManager(out, options.allowInstall
                              ? ArboProgramManager(
                                    programPath, programPath, [arbo = options.arbo] { return arbo; }, paths)
                              : nullptr),
      printer(out, PrintToSetting()) {}

}  // namespace selvarune
