#pragma once
// The outside world from a browser: documents the arbo carries open in a new
// tab, programs cannot be started, and printing goes through the browser's
// print dialog. There is no Program Manager (UnavailableProgramManager).

#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/system_facts.h"

namespace selvarune {

class Paths;

class WebShell : public Shell {
 public:
  // The result codes the desktop gives (kShellNoProgram: no program could be started).
  static constexpr int kNotFound = 2;
  // `pageFolder` is where the page's files lie in its file system ("/arbo/").
  WebShell(const Paths& paths, std::string pageFolder) : paths_(paths), pageFolder_(std::move(pageFolder)) {}
  int Execute(const std::string& file, const std::string& parameters, const std::string& directory,
              ShowMode mode) override;

 private:
  const Paths& paths_;
  std::string pageFolder_;
};

// The run picture, as the canvas shows it, through the browser's print dialog.
class WebPrinter : public Printer {
 public:
  void SetLandscape(bool landscape) override { (void)landscape; }
  void BeginJob() override {}
  int PageWidth() const override { return 2480; }  // A4 at 300 dots per inch
  int PageHeight() const override { return 3508; }
  void Draw(const Bitmap& picture, const Rect& from, const Rect& to) override;
  void EndJob() override;

 private:
  bool drawn_ = false;
};

class WebSystemFacts : public SystemFacts {
 public:
  explicit WebSystemFacts(std::vector<std::string> parameters) : parameters_(std::move(parameters)) {}
  bool CanPlay(MediaFileType type) const override {
    (void)type;
    return true;  // the export converted every medium it could
  }
  int VersionMajor() const override { return 4; }
  int VersionMinor() const override { return 0; }
  std::vector<std::string> ProgramParameters() const override { return parameters_; }
  std::string ProgramPath() const override { return "/selvarune-run"; }
  MemoryFigures Memory() const override;
  bool InBrowser() const override { return true; }

 private:
  std::vector<std::string> parameters_;
};

}  // namespace selvarune
