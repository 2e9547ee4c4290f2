#pragma once
// Stand-ins for the shell, Program Manager and the printer where none may be
// used (benchmarks): each request fails in the way the player reports, and the
// shell also says so on the error stream.

#include <ostream>

#include "platform/printer.h"
#include "platform/shell.h"

namespace selvarune {

class UnavailableShell : public Shell {
 public:
  static constexpr int kResult = 1;  // shown as "Erreur inconnue :1"
  explicit UnavailableShell(std::ostream& notes) : notes_(notes) {}
  int Execute(const std::string& file, const std::string& parameters, const std::string& directory,
              ShowMode mode) override;

 private:
  std::ostream& notes_;
};

class UnavailableProgramManager : public ProgramManager {
 public:
  bool Connect() override { return false; }
  bool Execute(const std::string& command) override {
    (void)command;
    return false;
  }
  void Disconnect() override {}
};

class UnavailablePrinter : public Printer {
 public:
  void SetLandscape(bool landscape) override { (void)landscape; }
  void BeginJob() override;  // always throws: no printer here
  int PageWidth() const override { return 0; }
  int PageHeight() const override { return 0; }
  void Draw(const Bitmap& picture, const Rect& from, const Rect& to) override {
    (void)picture;
    (void)from;
    (void)to;
  }
  void EndJob() override {}
};

}  // namespace selvarune
