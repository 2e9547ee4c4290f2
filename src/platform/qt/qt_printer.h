#pragma once
// The system's default printer (CUPS) through QPrinter: the orientation, one
// page per job at 300 dots per inch, the printable area as the page. With the setting
// SELVARUNE_PRINT_TO=FILE.pdf (or .png) the page goes into that file instead
// (PageFilePrinter), for machines without a printer.

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"

class QPainter;
class QPrinter;

namespace selvarune {

// The value of SELVARUNE_PRINT_TO, none when unset or empty.
std::optional<std::string> PrintToSetting();

class QtPrinter : public Printer {
  Q_DECLARE_TR_FUNCTIONS(QtPrinter)

 public:
  static constexpr int kDotsPerInch = 300;  // the printer's dot
  explicit QtPrinter(std::optional<std::string> printTo = PrintToSetting());
  ~QtPrinter() override;

  // The printer's own path with Qt's PDF output in place of the default
  // printer, for machines without one (tests): `pdf` in UTF-8.
  static std::unique_ptr<QtPrinter> ThroughQtPdfOutput(std::string pdf);

  void SetLandscape(bool landscape) override { landscape_ = landscape; }
  // Throws ArboError when there is no default printer or the job cannot start.
  void BeginJob() override;
  int PageWidth() const override;
  int PageHeight() const override;
  void Draw(const Bitmap& picture, const Rect& from, const Rect& to) override;
  // Sends the page; throws ArboError when the printer refuses it.
  void EndJob() override;

 private:
  std::optional<std::string> printTo_;
  std::optional<std::string> qtPdf_;
  bool landscape_ = false;
  std::unique_ptr<Printer> file_;  // the job goes into the file of the setting
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace selvarune
