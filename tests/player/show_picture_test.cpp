/*
 * Each case builds a new Player, calls ShowPicture with a flags word, then compares the run's
 * picture with the window surface. Both start equal, so a difference between them tells which
 * steps ran. In the flags, the low byte picks the appearance effect and the next six bits the
 * disappearance effect; 16384 asks for the refresh and 0x8000 keeps the palette. Files are drawn
 * into the picture first and reach the surface through an effect or the flush callback.
 */
#include "player/show_picture.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_platform.h"
#include "support/fake_run_window.h"

namespace selvarune {
namespace {

using testing::FakeClock;
using testing::FakeImageFiles;
using testing::FakeMessageBoxes;
using testing::FakePaths;
using testing::FakeRunWindow;

constexpr Pixel kOld = 0xFF404040u;
constexpr Pixel kNew = 0xFF00C000u;

struct Player {
  FakeRunWindow window;
  Bitmap picture{40, 30, kOld};
  FakeImageFiles images;
  FakePaths paths;
  FakeClock clock;
  FakeMessageBoxes boxes;
  int flushes = 0;
  // Built from the members above, so it must stay declared after them. The callback captures this,
  // so a copied Player would still flush into the original.
  PictureServices services{window, picture, images, paths, clock, boxes, [this] {
                             ++flushes;
                             window.surface = picture;
                             window.Present(picture.Bounds());
                           }};

  Player() {
    window.surface = picture;
    AddFile("FOND.BMP", Bitmap(8, 6, kNew), {0xFF000000u, 0xFF00C000u});
  }
  void AddFile(const std::string& name, Bitmap bitmap, std::vector<Pixel> palette) {
    bitmap.palette = std::move(palette);
    paths.existing.insert(name);
    images.pictures[name] = std::move(bitmap);
  }
  void Show(std::uint16_t flags, int x = 10, int y = 5, const char* file = "FOND.BMP") {
    ShowPicture(x, y, file, flags, services);
  }
  int CountOf(const Bitmap& b, Pixel colour) const {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) n += b.At(x, y) == colour;
    return n;
  }
};

TEST(ShowPicture, WithoutEffectsThePictureWaitsForTheNextRepaint) {
  Player p;
  p.Show(0);
  // FOND.BMP is 8 by 6, so at (10, 5) it covers columns 10 to 17 and rows 5 to 10, 48 pixels; (18,
  // 10) is the first one beyond.
  EXPECT_EQ(p.CountOf(p.picture, kNew), 48);
  EXPECT_EQ(p.picture.At(10, 5), kNew);
  EXPECT_EQ(p.picture.At(17, 10), kNew);
  EXPECT_EQ(p.picture.At(18, 10), kOld);
  EXPECT_EQ(p.CountOf(p.window.surface, kOld), 40 * 30);  // the window is untouched
  EXPECT_TRUE(p.window.presented.empty());
  EXPECT_EQ(p.flushes, 0);
  EXPECT_TRUE(p.boxes.shown.empty());
}

TEST(ShowPicture, BlackSquareThenRefreshShowsThePictureBeforeReturning) {
  Player p;
  std::vector<int> blackAtPresent;
  p.window.onPresent = [&](const Bitmap& surface) { blackAtPresent.push_back(p.CountOf(surface, kBlack)); };
  p.Show(16384 + 1 * 256 + 0);
  // The black square gives the first present and the flush callback the second. Right and bottom
  // edges are exclusive: 10 + 8 = 18, 5 + 6 = 11.
  ASSERT_EQ(p.window.presented.size(), 2u);
  EXPECT_EQ(p.window.presented[0], (Rect{10, 5, 18, 11}));
  EXPECT_EQ(blackAtPresent[0], 48);  // the rectangle turned black at once
  EXPECT_EQ(p.flushes, 1);
  EXPECT_EQ(p.window.surface, p.picture);
}

TEST(ShowPicture, TheAppearanceEffectDrawsFromThePictureAtItsPlace) {
  Player p;
  p.Show(2 * 256 + 4, 30, 20);  // dither, then from the right, clipped by the picture's edge
  EXPECT_EQ(p.CountOf(p.window.surface, kNew), 8 * 6);
  EXPECT_EQ(p.window.surface.At(30, 20), kNew);
  EXPECT_EQ(p.window.surface.At(29, 20), kOld);
}

TEST(ShowPicture, InvalidEffectNumbersWarnAndTheActionGoesOn) {
  struct Case {
    std::uint16_t flags;
    std::vector<std::string> texts;
  };
  // Effects 13 and 15 still pass, 14 and 20 do not. 63 * 256 + 255 fills both fields without
  // reaching the 16384 bit, and fixes the order of the two warnings.
  const std::vector<Case> cases = {
      {20, {"N\xB0 d'effet d'apparition non valide"}},
      {14 * 256, {"N\xB0 d'effet de disparition non valide"}},
      {63 * 256 + 255, {"N\xB0 d'effet de disparition non valide", "N\xB0 d'effet d'apparition non valide"}},
      {13 * 256 + 15, {}},
  };
  for (const auto& c : cases) {
    Player p;
    p.Show(c.flags);
    EXPECT_EQ(p.boxes.Texts(), c.texts) << c.flags;
    for (const auto& box : p.boxes.shown) {
      EXPECT_EQ(box.caption, "ATTENTION !");
      EXPECT_EQ(box.buttons, BoxButtons::Ok);
    }
    EXPECT_EQ(p.CountOf(p.picture, kNew), 48) << c.flags;
  }
}

TEST(ShowPicture, ThePictureTakesTheNewPalette) {
  Player p;
  p.picture.palette = {0xFF123456u};
  p.Show(0);
  EXPECT_EQ(p.picture.palette, (std::vector<Pixel>{0xFF000000u, 0xFF00C000u}));
  p.AddFile("AUTRE.BMP", Bitmap(4, 4, kNew), {0xFFFFFFFFu});
  p.Show(0, 0, 0, "AUTRE.BMP");
  EXPECT_EQ(p.picture.palette, (std::vector<Pixel>{0xFFFFFFFFu}));
  // (12, 7) is inside the first picture but outside the 4 by 4 one at the origin. Pixels hold
  // colours, not palette indices.
  EXPECT_EQ(p.picture.At(12, 7), kNew);  // what the picture held keeps its colours
}

TEST(ShowPicture, IgnorePaletteKeepsThePicturesPalette) {
  Player p;
  p.picture.palette = {0xFF123456u};
  p.Show(0x8000);
  EXPECT_EQ(p.picture.palette, (std::vector<Pixel>{0xFF123456u}));
  EXPECT_EQ(p.CountOf(p.picture, kNew), 48);
}

TEST(ShowPicture, UnreadableOrMissingFilesAbandonBeforeDrawing) {
  for (const char* name : {"ABSENT.BMP", "CASSE.BMP"}) {
    Player p;
    p.paths.existing.insert("CASSE.BMP");  // found on disk but not a picture
    const Bitmap before = p.picture;
    try {
      // Both effects and the refresh are asked for, so any drawing done before the file is read
      // would fail the checks below.
      p.Show(16384 + 1 * 256 + 1, 10, 5, name);
      ADD_FAILURE() << "no error for " << name;
    } catch (const ArboError& error) {
      EXPECT_NE(error.Text().find(name), std::string::npos) << error.Text();
    }
    EXPECT_EQ(p.picture, before);
    EXPECT_TRUE(p.window.presented.empty());
    EXPECT_EQ(p.flushes, 0);
  }
}

TEST(ShowPicture, TheSlowRowsOfTwoHundredRowsTakeAboutElevenSeconds) {
  Player p;
  p.picture = Bitmap(40, 240, kOld);
  p.window.surface = p.picture;
  p.AddFile("HAUT.BMP", Bitmap(8, 200, kNew), {});
  p.Show(1, 0, 0, "HAUT.BMP");
  // 200 rows at one clock step of 54.925 ms each make 10985 ms, with about one step of tolerance.
  EXPECT_NEAR(static_cast<double>(p.clock.now), 200 * 54.925, 55.0);
  EXPECT_EQ(p.CountOf(p.window.surface, kNew), 8 * 200);
}

}  // namespace
}  // namespace selvarune
