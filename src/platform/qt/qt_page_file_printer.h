#pragma once
// Printing into a file instead of a printer (the SELVARUNE_PRINT_TO setting):
// a PDF or a PNG picture by the name's extension, one A4 page at 96 dots per
// inch without margins, so that one picture pixel is one dot of the page, kept
// without loss. The file is written whole when the job ends, or not at all;
// the jobs after the first of a run go into numbered files beside it
// (PAGE-2.pdf, PAGE-3.pdf), so that no print replaces another.

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"

class QPainter;
class QPdfWriter;

namespace selvarune {

class PageFilePrinter : public Printer {
  Q_DECLARE_TR_FUNCTIONS(PageFilePrinter)

 public:
  static constexpr int kDotsPerInch = 96;
  // The page in dots.
  static QSize PageSize(bool landscape);

  // `file` in UTF-8; none: the page is drawn and kept nowhere.
  explicit PageFilePrinter(std::optional<std::string> file);
  ~PageFilePrinter() override;

  void SetLandscape(bool landscape) override { landscape_ = landscape; }
  void BeginJob() override;  // throws ArboError for a name that is neither .pdf nor .png
  int PageWidth() const override { return PageSize(landscape_).width(); }
  int PageHeight() const override { return PageSize(landscape_).height(); }
  void Draw(const Bitmap& picture, const Rect& from, const Rect& to) override;
  void EndJob() override;  // throws ArboError when the file cannot be written
  // The file of the job numbered `job` (from 1) for the file named.
  static std::string JobFile(const std::string& file, int job);

 private:
  std::optional<std::string> file_;
  bool landscape_ = false;
  int jobs_ = 0;      // the jobs written so far
  QByteArray bytes_;  // the PDF as it is written
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> pdf_;
  QImage page_;  // the PNG page, or the page drawn for no file
  std::unique_ptr<QPainter> painter_;
};

// Copies `from` of the picture stretched over `to` (nearest pixels, as the
// printer's stretched copy does).
void DrawPictureOnPage(QPainter& painter, const Bitmap& picture, const Rect& from, const Rect& to);

}  // namespace selvarune
