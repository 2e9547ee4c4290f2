/*
 * Runs a print job as BeginJob, then Draw calls, then EndJob, over one of two routes chosen in
 * BeginJob. With a print-to name the calls are forwarded to a PageFilePrinter held in file_;
 * otherwise a QPainter draws on a QPrinter. Which of file_ and painter_ is set tells the other
 * methods the route, and with neither set no job is open. The landscape flag is only stored, so it
 * must be set before BeginJob to affect that job.
 */
#include "platform/qt/qt_printer.h"
#include "platform/interface_texts.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>

#include "platform/errors.h"
#include "platform/qt/qt_page_file_printer.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

std::optional<std::string> PrintToSetting() {
  const char* value = std::getenv("SELVARUNE_PRINT_TO");
  if (value == nullptr || *value == '\0') return std::nullopt;
  // Copied because a later change to the environment may invalidate the pointer getenv returned.
  return std::string(value);
}

QtPrinter::QtPrinter(std::optional<std::string> printTo) : printTo_(std::move(printTo)) {}

// Defined here, where QPrinter and QPainter are complete types; painter_ is declared last and so
// destroyed before the printer it paints on.
QtPrinter::~QtPrinter() = default;

std::unique_ptr<QtPrinter> QtPrinter::ThroughQtPdfOutput(std::string pdf) {
  // An explicit nullopt keeps the default argument from reading the environment: a name there
  // would win over qtPdf_ in BeginJob.
  auto printer = std::make_unique<QtPrinter>(std::nullopt);
  printer->qtPdf_ = std::move(pdf);
  return printer;
}

void QtPrinter::BeginJob() {
  if (printTo_) {
    file_ = std::make_unique<PageFilePrinter>(printTo_);
    file_->SetLandscape(landscape_);
    file_->BeginJob();
    return;
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // Tested before the null check, so that PDF output works with no default printer.
  if (qtPdf_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(*qtPdf_));
  } else if (info.isNull()) {
    throw ArboError(SELVARUNE_TEXT("QtPrinter",
                                   "Aucune imprimante n'est disponible.\nInstallez une imprimante, ou nommez un "
                                   "fichier .pdf ou .png dans SELVARUNE_PRINT_TO."));
  } else {
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  // A 1:1 copy puts one picture pixel on one dot: at the 300 dots per inch of
  // the printers arbos were made for, not at the 1200 or more of today's,
  // where the picture would be a stamp.
  printer_->setResolution(kDotsPerInch);
  printer_->setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Keeps the origin and the page size to the printable area, not the whole sheet.
  printer_->setFullPage(false);
  printer_->setDocName(QStringLiteral("Selvarune"));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    const QString name = qtPdf_ ? QString::fromStdString(*qtPdf_) : info.printerName();
    printer_.reset();
    throw ArboError(WithArguments(SELVARUNE_TEXT("QtPrinter", "L'impression n'a pas pu commencer sur l'imprimante %1"),
                                  {ToWindows1252(name)}));
  }
}

int QtPrinter::PageWidth() const {
  if (file_) return file_->PageWidth();
  // 0 until BeginJob has made the printer, and again after EndJob.
  return printer_ ? printer_->width() : 0;
}

int QtPrinter::PageHeight() const {
  if (file_) return file_->PageHeight();
  return printer_ ? printer_->height() : 0;
}

void QtPrinter::Draw(const Bitmap& picture, const Rect& from, const Rect& to) {
  if (file_) {
    file_->Draw(picture, from, to);
  } else if (painter_) {
    DrawPictureOnPage(*painter_, picture, from, to);
  }
}

void QtPrinter::EndJob() {
  if (file_) {
    // Moved out first, so that the job is closed here even when EndJob throws.
    const std::unique_ptr<Printer> file = std::move(file_);
    file->EndJob();
    return;
  }
  if (!painter_) return;
  // The result is kept while painter, then printer, are released, so a refused page leaves no job
  // open.
  const bool sent = painter_->end();
  painter_.reset();
  printer_.reset();
  if (!sent) throw ArboError(SELVARUNE_TEXT("QtPrinter", "L'imprimante a refusé la page"));
}

}  // namespace selvarune
