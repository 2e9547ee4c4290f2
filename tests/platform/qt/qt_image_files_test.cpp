// Picture files: the public BMP suite read in place against its reference
// renderings, the bad files refused, and PNG, GIF and JPEG through Qt.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/qt/qt_image_files.h"
#include "support/bmp_writer.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {
namespace fs = std::filesystem;

// The suite lives beside the project (../shared/testdata/bmpsuite), or beside
// the folder of worktrees that holds it.
std::optional<fs::path> Suite() {
  // Without the variable there is nowhere to look. An empty result makes the suite tests skip, not
  // fail.
  const char* source = std::getenv("SELVARUNE_SOURCE_DIR");
  if (source == nullptr) return std::nullopt;
  // The nearer folder is tried first. With the variable at /w/tree/app, these are
  // /w/tree/shared/testdata/bmpsuite and then /w/shared/testdata/bmpsuite.
  for (const fs::path& base : {fs::path(source).parent_path(), fs::path(source).parent_path().parent_path()}) {
    const fs::path suite = base / "shared" / "testdata" / "bmpsuite";
    if (fs::is_directory(suite)) return suite;
  }
  return std::nullopt;
}

// This has to be a macro. GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave only the helper and the test would go on with an empty path. It also declares the
// optional that the test then reads as *suite, which is why it must stand as a statement of its
// own at the top of the body.
#define REQUIRE_SUITE(suite)  \
  const auto suite = Suite(); \
  if (!suite) GTEST_SKIP() << "the public BMP suite is not beside the project (../shared/testdata/bmpsuite)"

// Gives the largest gap among blue, green and red, at shifts 0, 8 and 16. The top byte, alpha, is
// left out. For 0xFF102030 against 0xFF142028 the gaps are 8, 0 and 4, so the result is 8.
int Difference(Pixel a, QRgb b) {
  int worst = 0;
  // Both bytes become int before the subtraction, because QRgb is unsigned and a smaller byte
  // minus a larger one would wrap to a huge number.
  for (int shift : {0, 8, 16})
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

class QtImageFilesTest : public ::testing::Test {
 protected:
  // Googletest builds a new fixture for each test and calls SetUp after the constructor, so images
  // already exists when this runs.
  void SetUp() override { testing::TestApplication(); }
  QtImageFiles images;
};

TEST_F(QtImageFilesTest, TheSuitesGoodAndReadableQuestionableFilesMatchTheirReferences) {
  REQUIRE_SUITE(suite);
  // Each pair is a file and the name of its reference, a PNG in the suite's html folder. Many
  // files share a reference because they store the same picture in different ways: the plain,
  // run-length and top-down 8-bit files must all come out as pal8.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"g/pal1.bmp", "pal1"},
      {"g/pal1wb.bmp", "pal1"},
      {"g/pal1bg.bmp", "pal1bg"},
      {"g/pal4.bmp", "pal4"},
      {"g/pal4gs.bmp", "pal4gs"},
      {"g/pal4rle.bmp", "pal4"},
      {"g/pal8.bmp", "pal8"},
      {"g/pal8-0.bmp", "pal8"},
      {"g/pal8gs.bmp", "pal8gs"},
      {"g/pal8rle.bmp", "pal8"},
      {"g/pal8w126.bmp", "pal8w126"},
      {"g/pal8w125.bmp", "pal8w125"},
      {"g/pal8w124.bmp", "pal8w124"},
      {"g/pal8topdown.bmp", "pal8"},
      {"g/pal8nonsquare.bmp", "pal8nonsquare-e"},
      {"g/pal8os2.bmp", "pal8"},
      {"g/pal8v4.bmp", "pal8"},
      {"g/pal8v5.bmp", "pal8"},
      {"g/rgb16.bmp", "rgb16"},
      {"g/rgb16bfdef.bmp", "rgb16"},
      {"g/rgb16-565.bmp", "rgb16-565"},
      {"g/rgb16-565pal.bmp", "rgb16-565"},
      {"g/rgb24.bmp", "rgb24"},
      {"g/rgb24pal.bmp", "rgb24"},
      {"g/rgb32.bmp", "rgb24"},
      {"g/rgb32bfdef.bmp", "rgb24"},
      {"g/rgb32bf.bmp", "rgb24"},
      {"q/pal1p1.bmp", "pal1p1"},
      {"q/pal2.bmp", "pal2"},
      {"q/pal2color.bmp", "pal2color"},
      {"q/pal4rletrns.bmp", "pal4rletrns-0"},
      {"q/pal4rlecut.bmp", "pal4rlecut-0"},
      {"q/pal8rletrns.bmp", "pal8rletrns-0"},
      {"q/pal8rlecut.bmp", "pal8rlecut-0"},
      {"q/pal8offs.bmp", "pal8"},
      {"q/pal8os2-sz.bmp", "pal8"},
      {"q/pal8os2-hs.bmp", "pal8"},
      {"q/pal8os2sp.bmp", "pal8"},
      {"q/pal8os2v2.bmp", "pal8"},
      {"q/pal8os2v2-16.bmp", "pal8"},
      {"q/pal8os2v2-sz.bmp", "pal8"},
      {"q/pal8os2v2-40sz.bmp", "pal8"},
      {"q/rgb16faketrns.bmp", "rgb16"},
      {"q/rgb16-231.bmp", "rgb16-231"},
      {"q/rgb16-3103.bmp", "rgb16-3103"},
      {"q/rgb24largepal.bmp", "rgb24"},
      {"q/rgb24prof.bmp", "rgb24"},
      {"q/rgb24lprof.bmp", "rgb24"},
      {"q/rgb32h52.bmp", "rgb24"},
      {"q/rgb32-xbgr.bmp", "rgb24"},
      {"q/rgb32fakealpha.bmp", "rgb24"},
      {"q/rgb32-111110.bmp", "rgb24"},
      {"q/rgb32-7187.bmp", "rgb32-7187"},
      {"x/ba-bm.bmp", "pal8"},
  };
  for (const auto& [file, reference] : cases) {
    SCOPED_TRACE(file);
    Bitmap picture;
    try {
      picture = images.Load((*suite / file).string());
    } catch (const ArboError& error) {
      // A refused file is recorded as a failure and the loop moves on, so one run reports all such
      // files.
      ADD_FAILURE() << error.Text();
      continue;
    }
    // Indexed and other formats are brought to one 32-bit form before comparing. Converting a null
    // image gives a null image, so a missing reference is still caught by the check that follows.
    const QImage expected =
        QImage(QString::fromStdString((*suite / "html" / (std::string(reference) + ".png")).string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << reference;
    // The sizes must agree before the pixel loops, which take their bounds from the reference and
    // would otherwise read outside the picture. Unlike a refused file, a mismatch here ends the
    // whole test.
    ASSERT_EQ(picture.Width(), expected.width());
    ASSERT_EQ(picture.Height(), expected.height());
    // The worst gap is kept for the whole picture, so a bad file gives one message instead of one
    // for each pixel.
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        worst = std::max(worst, Difference(picture.At(x, y), expected.pixel(x, y)));
    EXPECT_LE(worst, 8) << "largest channel difference";  // 2- and 3-bit fields round differently
  }
}

TEST_F(QtImageFilesTest, IndexedFilesKeepTheirPalette) {
  REQUIRE_SUITE(suite);
  // The palette keeps the number of colours the file declares and is not padded to what the depth
  // allows: 252 rather than 256 here, and 12 rather than 16 for the 4-bit file.
  EXPECT_EQ(images.Load((*suite / "g/pal8.bmp").string()).palette.size(), 252u);
  EXPECT_EQ(images.Load((*suite / "g/pal4.bmp").string()).palette.size(), 12u);
  EXPECT_EQ(images.Load((*suite / "g/pal8os2.bmp").string()).palette.size(), 256u);
  EXPECT_TRUE(images.Load((*suite / "g/rgb24.bmp").string()).palette.empty());
}

TEST_F(QtImageFilesTest, BadFilesAreRefusedWithTheFileNamed) {
  REQUIRE_SUITE(suite);
  // Kept: a density says nothing about the pixels, a missing blue field is
  // read as no blue, sizes in the headers that lie are ignored, and files cut
  // short or whose run-length codes overrun show what they hold, as common
  // viewers do.
  const std::set<std::string> readable = {"baddens1.bmp",    "baddens2.bmp",  "rgb16-880.bmp", "badbitssize.bmp",
                                          "badfilesize.bmp", "badrle.bmp",    "badrle4.bmp",   "badrle4bis.bmp",
                                          "badrle4ter.bmp",  "badrlebis.bmp", "badrleter.bmp", "shortfile.bmp"};
  int refused = 0;
  // The folder is listed in no set order, so the checks go by name. A file that loads must be in
  // the list above, and a refused one must not be.
  for (const auto& entry : fs::directory_iterator(*suite / "b")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    try {
      images.Load(entry.path().string());
      EXPECT_TRUE(readable.count(name)) << "accepted";
    } catch (const ArboError& error) {
      ++refused;
      EXPECT_FALSE(readable.count(name));
      EXPECT_NE(error.Text().find(name), std::string::npos) << error.Text();
    }
  }
  // The loop alone would pass on an empty folder. The count proves that the refusals took place.
  EXPECT_EQ(refused, 8);
}

TEST_F(QtImageFilesTest, OtherQuestionableFilesAreReadOrRefusedCleanly) {
  REQUIRE_SUITE(suite);
  // Either outcome passes here. What is tested is that a file which loads gives a picture with
  // pixels, and that a refusal comes as ArboError; another exception type would escape the catch
  // and fail the test.
  for (const auto& folder : {"q", "x"}) {
    for (const auto& entry : fs::directory_iterator(*suite / folder)) {
      try {
        const Bitmap picture = images.Load(entry.path().string());
        EXPECT_FALSE(picture.Empty());
      } catch (const ArboError&) {}
    }
  }
}

TEST_F(QtImageFilesTest, PngGifAndJpegComeThroughQt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage source(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) source.setPixel(x, y, qRgb(x * 30, y * 50, 200));
  // PNG is lossless and must match exactly, while JPEG may stray by 60. The far corner (6, 4) is
  // (180, 200, 200), so a picture flipped top to bottom would show green 0 there and one flipped
  // left to right red 0, both well past the tolerance.
  for (const auto& [format, tolerance] : std::vector<std::pair<const char*, int>>{{"PNG", 0}, {"JPG", 60}}) {
    const QString path = folder.filePath(QString("picture.") + format);
    ASSERT_TRUE(source.save(path, format));
    const Bitmap picture = images.Load(path.toStdString());
    ASSERT_EQ(picture.Width(), 7);
    ASSERT_EQ(picture.Height(), 5);
    EXPECT_LE(Difference(picture.At(6, 4), source.pixel(6, 4)), tolerance) << format;
  }
  // Qt writes no GIF: a 2 x 1 one made by hand, red then blue.
  const unsigned char gif[] = {'G',  'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0xFF, 0,    0, 0,  0,
                               0xFF, ',', 0,   0,   0,   0,   2, 0, 1, 0, 0,    2, 2, 0x44, 0x0A, 0, ';'};
  const std::string gifPath = folder.filePath("picture.gif").toStdString();
  // The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
  // the file closed before Load opens it.
  std::ofstream(gifPath, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
  const Bitmap picture = images.Load(gifPath);
  ASSERT_EQ(picture.Width(), 2);
  EXPECT_EQ(picture.At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(picture.At(1, 0), 0xFF0000FFu);
  // An indexed PNG keeps its palette.
  QImage indexed(3, 1, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(10, 20, 30), qRgb(40, 50, 60)});
  // On an indexed image fill takes a colour index, not a colour, so all three pixels use the
  // second entry, (40, 50, 60), or 0xFF28323C.
  indexed.fill(1);
  const QString indexedPath = folder.filePath("indexed.png");
  ASSERT_TRUE(indexed.save(indexedPath, "PNG"));
  const Bitmap fromIndexed = images.Load(indexedPath.toStdString());
  // The first entry is expected too, although no pixel uses it: the palette comes from the file's
  // table and not from the colours seen.
  EXPECT_EQ(fromIndexed.palette, (std::vector<Pixel>{0xFF0A141Eu, 0xFF28323Cu}));
  EXPECT_EQ(fromIndexed.At(2, 0), 0xFF28323Cu);
}

TEST_F(QtImageFilesTest, MissingTruncatedAndForeignFilesGiveTheError) {
  QTemporaryDir folder;
  const std::string bmp = testing::WriteBmp(
      [] {
        testing::BmpLayout s;
        s.width = 4;
        s.height = 4;
        return s;
      }(),
      [](int, int) { return 0x123456u; });
  // The cut at 54 bytes falls after the 14-byte file header and the 40-byte information header.
  // The PNG holds just its eight-byte signature. The text file has only its name in common with a
  // bitmap.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"cut.bmp", bmp.substr(0, 54)},  // the headers and no pixel
      {"text.bmp", "ceci n'est pas une image"},
      {"empty.bmp", ""},
      {"cut.png", "\x89PNG\r\n\x1A\n"},
  };
  for (const auto& [name, bytes] : files) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_THROW(images.Load(path), ArboError) << name;
  }
  // A plain try is used because the message must be looked at as well as the type. The failure
  // line is reached only if Load returns.
  try {
    images.Load(folder.filePath("absent.bmp").toStdString());
    ADD_FAILURE();
  } catch (const ArboError& error) {
    EXPECT_NE(error.Text().find("absent.bmp"), std::string::npos);
  }
  EXPECT_THROW(images.Load(folder.path().toStdString()), ArboError);  // a folder
  // The same bytes that failed when cut load when whole, so the refusal above is due to the cut.
  // The lambda writes the file and hands back its path. The pixel 0x123456 comes back with alpha
  // 0xFF added.
  EXPECT_EQ(images
                .Load([&] {
                  const std::string path = folder.filePath("whole.bmp").toStdString();
                  std::ofstream(path, std::ios::binary) << bmp;
                  return path;
                }())
                .At(3, 3),
            0xFF123456u);
}

}  // namespace
}  // namespace selvarune
