/*
 * Prints each job as one page into a PDF or PNG file, or into an image that is dropped when no
 * file is named. A job runs BeginJob, any number of Draw calls, then EndJob. The page is built
 * wholly in memory, and only a finished one replaces the file on disk. Later jobs of the same
 * printer get numbered names.
 */
#include "platform/qt/qt_page_file_printer.h"
#include "platform/interface_texts.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>

#include "platform/ascii_case.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Without margins, the full A4 sheet can be drawn on and its corner is the origin.
QPageLayout Layout(bool landscape) {
  return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

std::string CannotWrite(const std::string& file) {
  return WithArguments(SELVARUNE_TEXT("PageFilePrinter", "Impossible d'écrire le fichier %1"),
                       {Utf8ToWindows1252(file)});
}

}  // namespace

// The same layout serves the PDF and the image, so a position in dots means the same place in
// both.
QSize PageFilePrinter::PageSize(bool landscape) { return Layout(landscape).fullRectPixels(kDotsPerInch).size(); }

PageFilePrinter::PageFilePrinter(std::optional<std::string> file) : file_(std::move(file)) {}

PageFilePrinter::~PageFilePrinter() = default;

// The extension picks the format, whatever its case: "Page.PDF" is a PDF. Another extension throws
// before a painter exists, so Draw and EndJob then do nothing.
void PageFilePrinter::BeginJob() {
  const bool pdf = file_ && EndsWithIgnoringAsciiCase(*file_, ".pdf");
  if (file_ && !pdf && !EndsWithIgnoringAsciiCase(*file_, ".png"))
    throw ArboError(
        WithArguments(SELVARUNE_TEXT("PageFilePrinter", "SELVARUNE_PRINT_TO doit nommer un fichier .pdf ou .png : %1"),
                      {Utf8ToWindows1252(*file_)}));
  painter_ = std::make_unique<QPainter>();
  if (pdf) {
    // The writer fills bytes_ through buffer_, so both must outlive it.
    bytes_.clear();
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&buffer_);
    pdf_->setPageLayout(Layout(landscape_));
    pdf_->setResolution(kDotsPerInch);
    pdf_->setCreator(QStringLiteral("Selvarune"));
    painter_->begin(pdf_.get());
  } else {
    page_ = QImage(PageSize(landscape_), QImage::Format_RGB32);
    page_.fill(Qt::white);
    painter_->begin(&page_);
  }
}

void PageFilePrinter::Draw(const Bitmap& picture, const Rect& from, const Rect& to) {
  // Ignored outside a job, or when the painter could not start.
  if (painter_ && painter_->isActive()) DrawPictureOnPage(*painter_, picture, from, to);
}

// The order matters: the painter ends before its page goes away, and the PDF writer is destroyed
// before its buffer closes, so that the bytes are complete when they are taken.
void PageFilePrinter::EndJob() {
  if (!painter_) return;
  bool drawn = painter_->isActive() && painter_->end();
  painter_.reset();
  if (pdf_) {
    pdf_.reset();
    buffer_.close();
  } else if (file_) {
    QBuffer png(&bytes_);
    png.open(QIODevice::WriteOnly);
    drawn = drawn && page_.save(&png, "PNG");
  }
  page_ = QImage();
  // Taking the bytes out leaves the members empty for the next job, even if the write below
  // throws.
  const QByteArray bytes = std::move(bytes_);
  bytes_ = QByteArray();
  if (!file_) return;
  // The number goes up before the write, so a job that fails still uses up its name.
  const std::string file = JobFile(*file_, ++jobs_);
  // ReplaceFileContent gives a true value on failure. It is not called at all when the drawing
  // failed, which leaves an existing file as it was.
  if (!drawn || ReplaceFileContent(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    throw ArboError(CannotWrite(file));
}

// For "out/page.pdf", job 1 keeps the name and job 2 gives "out/page-2.pdf".
std::string PageFilePrinter::JobFile(const std::string& file, int job) {
  if (job <= 1) return file;
  const std::filesystem::path named(file);
  return (named.parent_path() / (named.stem().string() + "-" + std::to_string(job) + named.extension().string()))
      .string();
}

// The image borrows the picture's pixels without copying them, which holds because it is gone when
// this returns. It expects four bytes a pixel and rows without padding.
void DrawPictureOnPage(QPainter& painter, const Bitmap& picture, const Rect& from, const Rect& to) {
  const QImage image(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                     picture.Width() * 4, QImage::Format_RGB32);
  // Without smoothing, an enlarged picture keeps hard pixel edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // One picture pixel per dot is only worth it without JPEG's losses in a PDF.
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  // `from` is stretched to fill `to` when their sizes differ.
  painter.drawImage(QRect(to.left, to.top, to.Width(), to.Height()), image,
                    QRect(from.left, from.top, from.Width(), from.Height()));
}

}  // namespace selvarune
