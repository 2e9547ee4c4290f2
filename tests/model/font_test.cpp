/*
 * Checks that a font's height in pixels and its size in points are worked out from each other
 * through the pixels per inch, at 72 points to the inch, a height set from a size having the
 * opposite sign.
 */
#include <gtest/gtest.h>

#include "model/arbo.h"

namespace selvarune {
namespace {

TEST(FontTest, SizeSetsTheHeightRoundedAwayFromZero) {
  struct Case {
    std::int16_t points;
    int pixelsPerInch;
    std::int16_t height;
  };
  // 10 points at 96 are 10 * 96 / 72 = 13.33 pixels, stored as -13.
  for (const Case& c : {Case{10, 96, -13}, Case{12, 96, -16}, Case{-16, 96, 21}, Case{0, 96, 0}, Case{9, 120, -15}}) {
    Font font;
    font.SetSize(c.points, c.pixelsPerInch);
    EXPECT_EQ(font.height, c.height) << c.points << " pt at " << c.pixelsPerInch;
    EXPECT_EQ(font.size, c.points);
  }
}

TEST(FontTest, HeightSetsTheSizeInPoints) {
  Font font;
  font.SetHeight(-16, 96);
  EXPECT_EQ(font.size, 12);
  font.SetHeight(20, 96);
  EXPECT_EQ(font.size, 15);
}

TEST(FontTest, ADisplayWithoutResolutionCountsAsTheUsualOne) {
  for (const int pixelsPerInch : {0, -96}) {
    Font font;
    font.SetSize(12, pixelsPerInch);
    EXPECT_EQ(font.height, -16) << pixelsPerInch;
    font.SetHeight(-16, pixelsPerInch);
    EXPECT_EQ(font.size, 12) << pixelsPerInch;
  }
}

}  // namespace
}  // namespace selvarune
