// Printing into files (PNG checked by pixels, PDF rendered by pdftoppm when it
// is installed), the system printer's refusal, and icons converted to PNG.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPrinterInfo>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/errors.h"
#include "platform/qt/qt_icon_file.h"
#include "platform/qt/qt_page_file_printer.h"
#include "platform/qt/qt_printer.h"
#include "support/program_run.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {
namespace fs = std::filesystem;

constexpr Pixel kRed = 0xFFFF0000u;
constexpr Pixel kGreen = 0xFF00FF00u;
constexpr Pixel kBlue = 0xFF0000FFu;
constexpr Pixel kYellow = 0xFFFFFF00u;
constexpr Pixel kMagenta = 0xFFFF00FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// A 50 x 40 picture whose drawing area (5, 5)-(45, 35) holds four coloured
// quarters; the border around it is magenta and must never be printed.
Bitmap Picture() {
  Bitmap picture(50, 40, kMagenta);
  picture.Fill({5, 5, 25, 20}, kRed);
  picture.Fill({25, 5, 45, 20}, kGreen);
  picture.Fill({5, 20, 25, 35}, kBlue);
  picture.Fill({25, 20, 45, 35}, kYellow);
  return picture;
}
const Rect kArea{5, 5, 45, 35};

bool Near(QRgb a, Pixel b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// Prints the picture as the player does for these flags.
void Print(Printer& printer, int flags) {
  printer.SetLandscape((flags & 1) != 0);
  printer.BeginJob();
  const Rect to = (flags & 2) != 0 ? Rect{0, 0, printer.PageWidth(), printer.PageHeight()} : Rect{0, 0, 40, 30};
  printer.Draw(Picture(), kArea, to);
  printer.EndJob();
}

// Checks a printed page: the quarters where the flags put them, white beside a
// 1:1 copy, and no border colour.
void ExpectPage(const QImage& page, int flags, int tolerance) {
  ASSERT_FALSE(page.isNull());
  const QSize size = PageFilePrinter::PageSize((flags & 1) != 0);
  EXPECT_NEAR(page.width(), size.width(), 2);
  EXPECT_NEAR(page.height(), size.height(), 2);
  EXPECT_EQ(page.width() > page.height(), (flags & 1) != 0);
  const auto at = [&page](int x, int y) { return page.pixel(x, y); };
  if ((flags & 2) == 0) {
    EXPECT_TRUE(Near(at(1, 1), kRed, tolerance));
    EXPECT_TRUE(Near(at(38, 1), kGreen, tolerance));
    EXPECT_TRUE(Near(at(1, 28), kBlue, tolerance));
    EXPECT_TRUE(Near(at(38, 28), kYellow, tolerance));
    EXPECT_TRUE(Near(at(42, 10), kWhite, tolerance));
    EXPECT_TRUE(Near(at(10, 33), kWhite, tolerance));
    EXPECT_TRUE(Near(at(page.width() - 2, page.height() - 2), kWhite, tolerance));
  } else {
    const int w = page.width();
    const int h = page.height();
    EXPECT_TRUE(Near(at(3, 3), kRed, tolerance));
    EXPECT_TRUE(Near(at(w - 4, 3), kGreen, tolerance));
    EXPECT_TRUE(Near(at(3, h - 4), kBlue, tolerance));
    EXPECT_TRUE(Near(at(w - 4, h - 4), kYellow, tolerance));
    EXPECT_TRUE(Near(at(w / 2 - w / 8, h / 2 - h / 8), kRed, tolerance));
    EXPECT_TRUE(Near(at(w / 2 + w / 8, h / 2 + h / 8), kYellow, tolerance));
    // A picture pixel is a block of dots: the quarters meet at the page's middle.
    if (tolerance == 0) {
      EXPECT_EQ(at(w / 2 - 1, h / 2 - 1), kRed);
      EXPECT_EQ(at(w / 2 + 1, h / 2 + 1), kYellow);
    }
  }
  for (int y = 0; y < page.height(); y += 7)
    for (int x = 0; x < page.width(); x += 7) ASSERT_FALSE(Near(page.pixel(x, y), kMagenta, 40)) << x << "," << y;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    folder = fs::temp_directory_path() / ("selvarune-print-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(PrinterTest, PngPagesInBothOrientationsOneToOneAndStretched) {
  for (int flags = 0; flags < 4; ++flags) {
    SCOPED_TRACE(flags);
    const fs::path file = folder / ("page" + std::to_string(flags) + ".PNG");
    PageFilePrinter printer(file.string());
    Print(printer, flags);
    // Exactly one picture pixel per dot: no tolerance.
    ExpectPage(QImage(QString::fromStdString(file.string())), flags, 0);
    if ((flags & 2) == 0) {
      const QImage page(QString::fromStdString(file.string()));
      EXPECT_EQ(page.pixel(19, 14), kRed);
      EXPECT_EQ(page.pixel(20, 15), kYellow);
      EXPECT_EQ(page.pixel(40, 29), kWhite);
    }
  }
}

TEST_F(PrinterTest, PdfPagesAreValidAndShowThePicture) {
  for (int flags = 0; flags < 4; ++flags) {
    SCOPED_TRACE(flags);
    const fs::path file = folder / ("page" + std::to_string(flags) + ".pdf");
    QtPrinter printer(file.string());  // the setting SELVARUNE_PRINT_TO
    Print(printer, flags);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string pdf = bytes.str();
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos);  // the picture kept without JPEG's losses

    const auto rendered = testing::RunProgram(
        "pdftoppm", {"-png", "-r", "96", "-singlefile", file.string(), (folder / "rendered").string()});
    if (rendered.code == -1) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(rendered.code, 0) << rendered.err;
    ExpectPage(QImage(QString::fromStdString((folder / "rendered.png").string())), flags, 40);
  }
}

// Each job of a run has its own file: the second print does not replace the first.
TEST_F(PrinterTest, EveryJobGoesIntoItsOwnFile) {
  PageFilePrinter printer((folder / "page.png").string());
  Print(printer, 0);
  Print(printer, 1);
  Print(printer, 0);
  EXPECT_EQ(QImage(QString::fromStdString((folder / "page.png").string())).size(), PageFilePrinter::PageSize(false));
  EXPECT_EQ(QImage(QString::fromStdString((folder / "page-2.png").string())).size(), PageFilePrinter::PageSize(true));
  EXPECT_TRUE(fs::exists(folder / "page-3.png"));
  EXPECT_EQ(PageFilePrinter::JobFile("/a/b.c/PAGE.PDF", 2), "/a/b.c/PAGE-2.PDF");
}

// The system printer's own path (QPrinter, 300 dots per inch, the printable
// area as the page), with Qt's PDF output in place of the printer.
TEST_F(PrinterTest, ThePrinterCopiesOneToOneOrStretchesOverThePrintableArea) {
  for (int flags = 0; flags < 4; ++flags) {
    SCOPED_TRACE(flags);
    const bool landscape = (flags & 1) != 0;
    const fs::path file = folder / ("printer" + std::to_string(flags) + ".pdf");
    const auto printer = QtPrinter::ThroughQtPdfOutput(file.string());
    printer->SetLandscape(landscape);
    printer->BeginJob();
    const int width = printer->PageWidth();
    const int height = printer->PageHeight();
    // A4 or Letter, less the margins, at 300 dots per inch.
    EXPECT_EQ(width > height, landscape);
    EXPECT_GT(std::min(width, height), 2000);
    EXPECT_LT(std::max(width, height), 3510);
    const Rect to = (flags & 2) != 0 ? Rect{0, 0, width, height} : Rect{0, 0, 40, 30};
    printer->Draw(Picture(), kArea, to);
    printer->EndJob();

    // The 1:1 copy is looked at dot by dot near the corner; the stretched
    // one over the whole page, at a fifth of the resolution (quicker).
    const bool stretched = (flags & 2) != 0;
    const int dpi = stretched ? 60 : 300;
    std::vector<std::string> arguments = {"-png", "-r", std::to_string(dpi), "-singlefile"};
    if (!stretched) arguments.insert(arguments.end(), {"-x", "0", "-y", "0", "-W", "500", "-H", "500"});
    arguments.insert(arguments.end(), {file.string(), (folder / "rendered").string()});
    const auto rendered = testing::RunProgram("pdftoppm", arguments);
    if (rendered.code == -1) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(rendered.code, 0) << rendered.err;
    const QImage page(QString::fromStdString((folder / "rendered.png").string()));
    ASSERT_FALSE(page.isNull());
    if (stretched) {
      EXPECT_EQ(page.width() > page.height(), landscape);
    }
    // The printable area starts at the margins: its corner is the first red dot.
    int left = -1;
    int top = -1;
    for (int y = 0; y < dpi && top < 0; ++y)
      for (int x = 0; x < dpi; ++x)
        if (Near(page.pixel(x, y), kRed, 60)) {
          left = x;
          top = y;
          break;
        }
    ASSERT_GE(left, 0);
    const auto at = [&](int x, int y) { return page.pixel(left + x, top + y); };
    const int w = to.Width() * dpi / 300;
    const int h = to.Height() * dpi / 300;
    EXPECT_TRUE(Near(at(2, 2), kRed, 60));
    EXPECT_TRUE(Near(at(w - 3, 2), kGreen, 60));
    EXPECT_TRUE(Near(at(2, h - 3), kBlue, 60));
    EXPECT_TRUE(Near(at(w - 3, h - 3), kYellow, 60));
    EXPECT_TRUE(Near(at(w + 3, h / 2), kWhite, 60));
    EXPECT_TRUE(Near(at(w / 2, h + 3), kWhite, 60));
    if (!stretched) {
      // One picture pixel per dot: the red quarter is 20 x 15 dots.
      EXPECT_TRUE(Near(at(18, 13), kRed, 60));
      EXPECT_TRUE(Near(at(22, 17), kYellow, 60));
    }
    fs::remove(folder / "rendered.png");
  }
}

TEST_F(PrinterTest, RefusalsAreFrenchErrorsAndLeaveNoFile) {
  PageFilePrinter wrongKind((folder / "page.txt").string());
  EXPECT_THROW(wrongKind.BeginJob(), ArboError);
  wrongKind.EndJob();
  EXPECT_FALSE(fs::exists(folder / "page.txt"));

  PageFilePrinter noFolder((folder / "absent" / "page.png").string());
  noFolder.BeginJob();
  noFolder.Draw(Picture(), kArea, {0, 0, 40, 30});
  try {
    noFolder.EndJob();
    ADD_FAILURE() << "no error";
  } catch (const ArboError& error) {
    EXPECT_EQ(error.Text().rfind("Impossible d'\xE9"
                                 "crire le fichier ",
                                 0),
              0u);
  }
  EXPECT_FALSE(fs::exists(folder / "absent"));

  // Nowhere: the page is drawn and kept nowhere.
  PageFilePrinter nowhere(std::nullopt);
  Print(nowhere, 3);
  EXPECT_TRUE(fs::is_empty(folder));

  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
  QtPrinter none(std::nullopt);
  try {
    none.BeginJob();
    ADD_FAILURE() << "no error";
  } catch (const ArboError& error) {
    EXPECT_EQ(error.Text().rfind("Aucune imprimante n'est disponible.", 0), 0u);
  }
  none.EndJob();
}

TEST_F(PrinterTest, IconsBecomePngPictures) {
  QImage small(16, 16, QImage::Format_ARGB32);
  small.fill(Qt::blue);
  const fs::path icon = folder / "GO.ICO";
  ASSERT_TRUE(small.save(QString::fromStdString(icon.string()), "ICO"));
  const fs::path png = folder / "go.png";
  ASSERT_TRUE(ConvertIconToPng(icon.string(), png.string()));
  const QImage converted(QString::fromStdString(png.string()), "PNG");
  EXPECT_EQ(converted.size(), QSize(16, 16));
  EXPECT_EQ(converted.pixel(8, 8), 0xFF0000FFu);

  // A directory that claims every picture it can count in a file with room
  // for one: the reader tries what the file can hold, not 65,535 pictures
  // (each of which Qt would refuse with a warning).
  std::string claiming = testing::FileBytes(icon);
  claiming[4] = '\xFF';
  claiming[5] = '\xFF';
  std::ofstream(folder / "claiming.ico", std::ios::binary) << claiming;
  static int warnings = 0;
  const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {
    ++warnings;
  });
  const bool claimingConverted = ConvertIconToPng((folder / "claiming.ico").string(), png.string());
  qInstallMessageHandler(before);
  EXPECT_TRUE(claimingConverted);
  EXPECT_LT(warnings, 100);

  std::ofstream(folder / "broken.ico") << "not an icon";
  EXPECT_FALSE(ConvertIconToPng((folder / "broken.ico").string(), (folder / "broken.png").string()));
  EXPECT_FALSE(fs::exists(folder / "broken.png"));

  // A pipe or an endless device is refused at once, never waited on.
  ASSERT_EQ(::mkfifo((folder / "pipe.ico").c_str(), 0600), 0);
  for (const std::string& hostile : {(folder / "pipe.ico").string(), std::string("/dev/zero")}) {
    EXPECT_FALSE(ConvertIconToPng(hostile, (folder / "hostile.png").string())) << hostile;
  }
  EXPECT_FALSE(fs::exists(folder / "hostile.png"));
}

}  // namespace
}  // namespace selvarune
