#pragma once
// The shell, Program Manager and printer that selvarune-run gives its runs.
// The window mode gets the real ones. The headless mode tells each request on
// standard output (EXEC:, PROGMAN:, PRINT: lines) and by default starts nothing
// and writes nothing outside the run: --allow-exec starts programs for real,
// --allow-install writes the menu entries, and SELVARUNE_PRINT_TO names the
// file a page is printed into.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/run_options.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/printer.h"
#include "platform/shell.h"

namespace selvarune {

class TranscriptShell : public Shell {
 public:
  TranscriptShell(const Paths& paths, std::ostream& out, bool allowStart,
                  const std::optional<std::vector<std::string>>& programEnvironment = std::nullopt);
  int Execute(const std::string& file, const std::string& parameters, const std::string& directory,
              ShowMode mode) override;

 private:
  DesktopShell shell_;
  std::ostream& out_;
  bool allowStart_;
};

class TranscriptProgramManager : public ProgramManager {
 public:
  // `real` null: the commands are told and succeed, nothing is written.
  TranscriptProgramManager(std::ostream& out, std::unique_ptr<ProgramManager> real);
  bool Connect() override;
  bool Execute(const std::string& command) override;
  void Disconnect() override;

 private:
  std::ostream& out_;
  std::unique_ptr<ProgramManager> real_;
};

class TranscriptPrinter : public Printer {
 public:
  // The page goes into `printTo` (a .pdf or .png file), or nowhere.
  TranscriptPrinter(std::ostream& out, std::optional<std::string> printTo);
  ~TranscriptPrinter() override;
  void SetLandscape(bool landscape) override;
  void BeginJob() override;
  int PageWidth() const override;
  int PageHeight() const override;
  void Draw(const Bitmap& picture, const Rect& from, const Rect& to) override;
  void EndJob() override;

 private:
  std::ostream& out_;
  std::unique_ptr<Printer> page_;
  bool landscape_ = false;
};

// The three services of a headless run.
struct HeadlessOutsideWorld {
  HeadlessOutsideWorld(const RunOptions& options, const std::string& programPath, const Paths& paths,
                       std::ostream& out);
  TranscriptShell shell;
  TranscriptProgramManager programManager;
  TranscriptPrinter printer;
};

}  // namespace selvarune
