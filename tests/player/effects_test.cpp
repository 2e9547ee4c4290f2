/*
 * Plays each transition effect on a small fake window and checks every stage pixel by pixel. The
 * window starts with one tagged pattern and the picture to show carries two others, so a pixel's
 * value tells which image it came from and from which place. Hooks on the window's present call
 * look at the stages in between, and the fake clock tells how many time steps an effect has
 * waited. The rectangles presented are checked as well, since an effect must announce what it
 * changed and nothing outside its limits.
 */
#include "player/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "player/wait_tick.h"
#include "support/fake_platform.h"
#include "support/fake_run_window.h"

namespace selvarune {
namespace {

using testing::FakeClock;
using testing::FakeRunWindow;

// Three recognisable images: what the window showed (Old), the run's picture
// around the new picture (Around) and the new picture itself (New, in the
// picture's own coordinates).
Pixel Tagged(Pixel tag, int x, int y) {
  // Ten bits each hold x and y, with the tag above them, so coordinates must stay below 1024,
  // which the largest surface here just meets. For example, Old(3, 2) is 0xFF100C02.
  return 0xFF000000u | tag << 20 | static_cast<Pixel>(x) << 10 | static_cast<Pixel>(y);
}
Pixel Old(int x, int y) { return Tagged(1, x, y); }
Pixel Around(int x, int y) { return Tagged(2, x, y); }
Pixel New(int x, int y) { return Tagged(3, x, y); }

Bitmap Pattern(int width, int height, Pixel (*colour)(int, int)) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.Set(x, y, colour(x, y));
  return b;
}

struct Scene {
  FakeRunWindow window;
  FakeClock clock;
  Bitmap picture;  // P
  // Built from the two members above, so it has to stay declared after them.
  EffectWindow target{window, clock};
  Rect place;

  // The new picture is laid into the run's picture at the area's corner. The area may reach past
  // the surface or lie wholly outside it, as the clipping test does.
  Scene(int surfaceWidth, int surfaceHeight, const Rect& area) : place(area) {
    window.surface = Pattern(surfaceWidth, surfaceHeight, Old);
    picture = Pattern(surfaceWidth, surfaceHeight, Around);
    const Bitmap fresh = Pattern(area.Width(), area.Height(), New);
    picture.Copy(fresh, fresh.Bounds(), area.left, area.top);
  }
  // The qualified name is needed: inside this struct the plain name would find the member itself.
  std::optional<int> Disappear(int effect) { return selvarune::Disappear(target, place, effect); }
  std::optional<int> Appear(int effect) {
    return selvarune::Appear(target, picture, place.Width(), place.Height(), place.left, place.top, effect);
  }
  // One character per pixel of the area: '#' black, 'o' the old window, 'n' the
  // new picture, 'a' the picture around it, '?' anything else.
  std::string Map(const Bitmap& s, const Rect& area) const {
    std::string out;
    // The new picture is compared in its own coordinates, so the area's corner is subtracted
    // first, while the other two patterns use window coordinates.
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const Pixel p = s.At(x, y);
        if (p == kBlack)
          out += '#';
        else if (p == Old(x, y))
          out += 'o';
        else if (p == New(x - place.left, y - place.top))
          out += 'n';
        else if (p == Around(x, y))
          out += 'a';
        else
          out += '?';
      }
      out += '\n';
    }
    return out;
  }
  std::string Map(const Rect& area) const { return Map(window.surface, area); }
  int Count(char c, const Rect& area) const {
    const std::string m = Map(area);
    return static_cast<int>(std::count(m.begin(), m.end(), c));
  }
};

// Ends every row with a line break, as Map() does, so that the two compare equal.
std::string Rows(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) (out += r) += '\n';
  return out;
}

// ---- disappearance -------------------------------------------------------

struct DisappearCase {
  int effect;
  // The value the effect returns, which may exceed the number of stages it presents.
  int steps;
  // Clock steps spent over the whole effect; 0 for an effect that does not wait.
  int waits;
};

TEST(Disappear, BlackensExactlyTheRectangleWithTheRightNumberOfSteps) {
  const Rect area{2, 3, 18, 15};  // 16 x 12
  // Each entry gives the effect, its steps and its waits. Effect 2 is left out as it does not
  // blacken every pixel. With 12 rows, effect 3 takes 13 steps, one more than it has rows, and
  // effect 4 takes 7, half the height plus one.
  const std::vector<DisappearCase> cases = {
      {1, 1, 0}, {3, 13, 13}, {4, 7, 7},   {5, 17, 17}, {6, 9, 0},   {7, 7, 0},
      {8, 2, 0}, {9, 2, 0},   {10, 16, 0}, {11, 16, 0}, {12, 12, 0}, {13, 12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("effect " + std::to_string(c.effect));
    Scene s(20, 18, area);
    const Bitmap before = s.window.surface;
    EXPECT_EQ(s.Disappear(c.effect), c.steps);
    EXPECT_EQ(s.Count('#', area), 16 * 12);
    Bitmap outside = s.window.surface;
    // Painting the area alike in both copies leaves only the pixels around it to be compared.
    outside.Fill(area, 0);
    Bitmap expected = before;
    expected.Fill(area, 0);
    EXPECT_EQ(outside, expected) << "drew outside the rectangle";
    EXPECT_EQ(TimeOfDayStep(s.clock.now), static_cast<std::uint64_t>(c.waits));
    // A rectangle equal to its own intersection with the area lies wholly inside it.
    for (const Rect& r : s.window.presented) EXPECT_EQ(r.Intersect(area), r) << "presented outside";
    EXPECT_FALSE(s.window.presented.empty());
  }
}

TEST(Disappear, NoneAndUnknownEffectsDrawNothing) {
  for (int effect : {0, 14, 63}) {
    Scene s(20, 18, {2, 3, 18, 15});
    const Bitmap before = s.window.surface;
    const auto steps = s.Disappear(effect);
    // Zero is a known effect with nothing to do and returns a step count; 14 and 63 are unknown
    // and return none.
    EXPECT_EQ(steps.has_value(), effect == 0);
    EXPECT_EQ(s.window.surface, before);
    EXPECT_TRUE(s.window.presented.empty());
  }
}

TEST(Disappear, DitherPaintsOneTableValuePerPassAndLeavesValueSixteen) {
  // Indexed by column and then row, each taken modulo 4 in window coordinates. The area starts at
  // (1, 2), so a pattern counted from its own corner would fail.
  constexpr int table[4][4] = {{1, 9, 3, 11}, {13, 5, 15, 7}, {4, 12, 2, 10}, {16, 8, 14, 6}};
  const Rect area{1, 2, 17, 14};
  Scene s(20, 18, area);
  std::vector<int> blackAfterPresent;
  // One count of black pixels is kept for each presented pass.
  s.window.onPresent = [&](const Bitmap&) { blackAfterPresent.push_back(s.Count('#', area)); };
  EXPECT_EQ(s.Disappear(2), 16);
  // Pass 0 paints nothing and presents nothing: 15 steps show.
  ASSERT_EQ(blackAfterPresent.size(), 15u);
  for (int pass = 1; pass <= 15; ++pass) {
    int expected = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) expected += table[x % 4][y % 4] <= pass;
    EXPECT_EQ(blackAfterPresent[pass - 1], expected) << "pass " << pass;
  }
  // Passes stop at 15, so the positions holding 16, in column 3 and row 0 of the table, keep the
  // old picture.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      EXPECT_EQ(s.window.surface.At(x, y) == kBlack, !(x % 4 == 3 && y % 4 == 0)) << x << "," << y;
}

TEST(Disappear, ShadowsLeaveACheckerboardWhenBothSweepsHaveOneParity) {
  for (int effect : {6, 7}) {
    // On 5 by 4 pixels the sweeps from the two sides fall on the same pixels instead of filling
    // each other's gaps, so 10 of the 20 stay old. The map takes in one more column and row to
    // show that nothing is drawn beyond.
    Scene s(8, 6, {0, 0, 5, 4});
    s.Disappear(effect);
    EXPECT_EQ(s.Map({0, 0, 6, 5}), Rows({"#o#o#o", "o#o#oo", "#o#o#o", "o#o#oo", "oooooo"})) << effect;
  }
}

TEST(Disappear, ShadowLeftRightSweepsTwoColumnsFromEachEdgePerStep) {
  Scene s(10, 4, {0, 0, 8, 2});
  std::vector<std::string> maps;
  s.window.onPresent = [&](const Bitmap&) { maps.push_back(s.Map({0, 0, 8, 2})); };
  s.Disappear(6);
  // Step 0 draws columns 0 and 1 only: its right pixels fall on R and R + 1,
  // so its right strip is not presented.
  ASSERT_GE(maps.size(), 2u);
  EXPECT_EQ(s.window.presented[0], (Rect{0, 0, 2, 2}));
  EXPECT_EQ(maps[0], Rows({"#ooooooo", "o#oooooo"}));
  // This map is taken when the left strip of step 1 is presented, and the right strip already
  // shows in it: both are drawn before either is presented.
  EXPECT_EQ(maps[1], Rows({"#o#oooo#", "o#o#oo#o"}));
  EXPECT_EQ(s.window.presented[1], (Rect{2, 0, 4, 2}));
  EXPECT_EQ(s.window.presented[2], (Rect{6, 0, 8, 2}));
  // On 8 columns the two sweeps complement each other, and no old pixel is left.
  EXPECT_EQ(s.Map({0, 0, 8, 2}), Rows({"########", "########"}));
}

TEST(Disappear, TopToBottomPaintsOneRowPerClockStep) {
  const Rect area{3, 0, 9, 200};
  Scene s(12, 210, area);
  std::vector<int> rows;
  std::vector<std::uint64_t> times;
  s.window.onPresent = [&](const Bitmap&) {
    // The area is 6 pixels wide, so the count of black pixels divided by 6 is the number of rows
    // done.
    rows.push_back(s.Count('#', area) / 6);
    times.push_back(s.clock.now);
  };
  s.Disappear(3);
  ASSERT_EQ(rows.size(), 200u);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(rows[i], i + 1);
    // The first row shows at step 0, with no wait before it.
    EXPECT_EQ(TimeOfDayStep(times[i]), static_cast<std::uint64_t>(i));
  }
  // The row after the rectangle costs one more step: 201 steps, about 11 s.
  EXPECT_EQ(s.clock.now, TimeOfDayStepStart(201));
  // 11040 over 201 steps is about 55 ms a step.
  EXPECT_NEAR(static_cast<double>(s.clock.now), 11040.0, 5.0);
}

TEST(Disappear, ShrinkingRectangleStartsWithTheTopRowAndLeftColumn) {
  const Rect area{2, 3, 18, 15};
  Scene s(20, 18, area);
  std::string afterFirst;
  s.window.onPresent = [&](const Bitmap&) {
    // The rectangle is already on the list when the hook runs, so a size of 2 marks the end of the
    // first outline.
    if (s.window.presented.size() == 2) afterFirst = s.Map(area);
  };
  EXPECT_EQ(s.Disappear(4), 7);
  // The first outline's right column and bottom row lie on R and B, outside.
  EXPECT_EQ(s.window.presented[0], (Rect{2, 3, 18, 4}));
  EXPECT_EQ(s.window.presented[1], (Rect{2, 3, 3, 15}));
  EXPECT_EQ(s.window.presented[2], (Rect{3, 4, 18, 5}));  // the second outline, one pixel in
  // The first outline presents two sides and each of the six others four: 2 + 24 = 26.
  EXPECT_EQ(s.window.presented.size(), 2u + 6 * 4);
  std::string expected = std::string(16, '#') + '\n';
  for (int row = 1; row < 12; ++row) expected += '#' + std::string(15, 'o') + '\n';
  EXPECT_EQ(afterFirst, expected);
}

TEST(Disappear, VenetianBandsStartOneStepApartAndGrowDownward) {
  const Rect area{0, 0, 4, 100};
  Scene s(4, 100, area);
  // Bands start 16 rows apart, at 0, 16 and so on to 96, so the last begins 6 steps after the
  // first. Its 16 rows and one closing step make 6 + 16 + 1 = 23; the 12-row area above has one
  // band and takes 17.
  EXPECT_EQ(s.Disappear(5), 23);  // e = 6
  std::vector<int> firstRows;
  for (std::size_t i = 0; i < 6; ++i) firstRows.push_back(s.window.presented[i].top);
  // Step 0 paints row 0, step 1 rows 1 and 16, step 2 rows 2, 17 and 32: each band grows by a row
  // while the next one joins in.
  EXPECT_EQ(firstRows, (std::vector<int>{0, 1, 16, 2, 17, 32}));
  EXPECT_EQ(TimeOfDayStep(s.clock.now), 23u);
  EXPECT_EQ(s.Count('#', area), 400);
}

TEST(Disappear, GridBlocksPaintTheCellAndItsMirroredCorner) {
  // 24 x 24: 2 x 2 cells, each of 2 x 2 blocks of 6 pixels; one character per block.
  auto blocks = [](const Scene& s) {
    std::string out;
    for (int by = 0; by < 4; ++by) {
      // One pixel well inside each 6-pixel block stands for the whole block.
      for (int bx = 0; bx < 4; ++bx) out += s.window.surface.At(bx * 6 + 2, by * 6 + 2) == kBlack ? '#' : '.';
      out += '\n';
    }
    return out;
  };
  for (const auto& [effect, afterTwo] : std::vector<std::pair<int, std::string>>{
           {8, Rows({"#..#", ".##.", "#..#", ".##."})}, {9, Rows({"#.#.", ".#.#", ".#.#", "#.#."})}}) {
    Scene s(24, 24, {0, 0, 24, 24});
    std::vector<std::string> states;
    s.window.onPresent = [&](const Bitmap&) { states.push_back(blocks(s)); };
    EXPECT_EQ(s.Disappear(effect), 4);
    // Each of the four steps presents twice, so the odd indexes hold the finished steps.
    ASSERT_EQ(states.size(), 8u);
    // Both effects begin with the same blocks and part ways from the second step on.
    EXPECT_EQ(states[1], Rows({"#...", ".#..", "...#", "..#."})) << effect;
    EXPECT_EQ(states[3], afterTwo) << effect;
    EXPECT_EQ(states[7], Rows({"####", "####", "####", "####"}));
  }
}

// After n steps of a push, where each pixel of the rectangle came from.
Pixel PushedPixel(int effect, int n, const Rect& a, int x, int y) {
  // Effects 10 and 11 push to the left and right, 12 and 13 down and up. With the area's right
  // edge at 10 and n = 3, effect 10 shows Old(9, y) at x = 6 and black from x = 7 on.
  switch (effect) {
    case 10: return x < a.right - n ? Old(x + n, y) : kBlack;
    case 11: return x < a.left + n ? kBlack : Old(x - n, y);
    case 12: return y < a.top + n ? kBlack : Old(x, y - n);
    default: return y < a.bottom - n ? Old(x, y + n) : kBlack;
  }
}

TEST(Disappear, PushesSlideTheOldPictureOutOneLinePerStep) {
  const Rect area{2, 1, 10, 7};
  for (int effect : {10, 11, 12, 13}) {
    Scene s(12, 9, area);
    int step = 0;
    int mismatches = 0;
    s.window.onPresent = [&](const Bitmap& surface) {
      // Counted before the comparison, as the first presented stage has already moved by one line.
      ++step;
      for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
          mismatches += surface.At(x, y) != PushedPixel(effect, step, area, x, y);
    };
    s.Disappear(effect);
    // The horizontal pushes need one step for each of the 8 columns, the vertical ones one for
    // each of the 6 rows.
    EXPECT_EQ(step, effect <= 11 ? 8 : 6) << effect;
    EXPECT_EQ(mismatches, 0) << effect;
  }
}

// ---- appearance ----------------------------------------------------------

TEST(Appear, EveryEffectEndsWithTheNewPictureAndDrawsOnlyWhereItMay) {
  const Rect area{3, 2, 11, 8};  // 8 x 6 on 14 x 11
  const std::string old = std::string(14, 'o');
  struct Case {
    int effect;
    int steps;
    Rect touched;  // where the window ends up showing P; elsewhere the old window
  };
  // Effects 12 to 15 bring the picture in from outside the area, and the strip it crosses ends up
  // showing the run's picture too. Their steps follow the distance plus one: effect 12 goes from
  // the right edge 14 to 3, which gives 12 steps, and effect 15 from 11 to 2, which gives 10.
  const std::vector<Case> cases = {
      {1, 6, area},
      {4, 9, area},
      {5, 9, area},
      {6, 7, area},
      {7, 7, area},
      {8, 8, area},
      {9, 9, area},
      {10, 7, area},
      {11, 6, area},
      {12, 12, {3, 2, 14, 8}},
      {13, 12, {0, 2, 11, 8}},
      {14, 9, {3, 0, 11, 8}},
      {15, 10, {3, 2, 11, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("effect " + std::to_string(c.effect));
    Scene s(14, 11, area);
    EXPECT_EQ(s.Appear(c.effect), c.steps);
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 14; ++x) {
        // The pixel is taken as a rectangle of one by one, whose overlap is one wide only when it
        // lies inside.
        const bool inPicture = c.touched.Intersect({x, y, x + 1, y + 1}).Width() == 1;
        ASSERT_EQ(s.window.surface.At(x, y), inPicture ? s.picture.At(x, y) : Old(x, y)) << x << "," << y;
      }
  }
}

TEST(Appear, NothingNowForZeroTwoThreeAndUnknownNumbers) {
  for (int effect : {0, 2, 3, 16, 255}) {
    Scene s(14, 11, {3, 2, 11, 8});
    const Bitmap before = s.window.surface;
    // Numbers below 16 are known and return a step count even when they draw nothing; 16 and 255
    // return none.
    EXPECT_EQ(s.Appear(effect).has_value(), effect < 16);
    EXPECT_EQ(s.window.surface, before);
    EXPECT_TRUE(s.window.presented.empty());
  }
}

TEST(Appear, RowsTopToBottomOneRowPerClockStepFromThePicture) {
  const Rect area{5, 7, 9, 207};
  Scene s(12, 210, area);
  int presents = 0;
  s.window.onPresent = [&](const Bitmap& surface) {
    const int row = area.top + presents;
    EXPECT_EQ(surface.At(5, row), New(0, presents));
    // The row below must still be old at each stage. The surface has 3 rows beyond the area, so
    // this also holds for the last one.
    EXPECT_EQ(surface.At(5, row + 1), Old(5, row + 1));
    EXPECT_EQ(TimeOfDayStep(s.clock.now), static_cast<std::uint64_t>(presents));
    ++presents;
  };
  EXPECT_EQ(s.Appear(1), 200);
  EXPECT_EQ(presents, 200);
  // There is a wait after the last row as well, so the clock ends at step 200 although the last
  // row showed at step 199.
  EXPECT_EQ(s.clock.now, TimeOfDayStepStart(200));  // about 11 s
}

TEST(Appear, SlidesAndScrollsMoveOneLinePerStep) {
  const Rect area{3, 2, 11, 8};
  struct Probe {
    int effect;
    int present;  // which presented step, from 0
    int x, y;     // a window pixel
    Pixel expected;
  };
  // Each probe names one window pixel at one stage. Effects 9 and 10 are probed at stage 1 and
  // have moved by one line there, whereas effect 8 has moved by one at stage 0 and by two at stage
  // 1.
  const std::vector<Probe> probes = {
      {4, 0, 10, 2, New(0, 0)},                           // the picture's first column enters at the right edge
      {4, 0, 9, 2, Old(9, 2)},  {5, 0, 3, 2, New(7, 0)},  // its last column enters at the left edge
      {6, 0, 3, 2, New(0, 5)},  {7, 0, 3, 7, New(0, 0)},  {8, 0, 10, 3, New(0, 1)},  // scroll: the old picture moved
                                                                                     // one column left
      {8, 0, 3, 3, Old(4, 3)},  {8, 1, 3, 3, Old(5, 3)},  {9, 1, 3, 3, New(7, 1)},  {9, 1, 4, 3, Old(3, 3)},
      {10, 1, 5, 2, New(2, 5)}, {10, 1, 5, 3, Old(5, 2)}, {11, 0, 5, 7, New(2, 0)}, {11, 0, 5, 2, Old(5, 3)},
  };
  for (const auto& p : probes) {
    Scene s(14, 11, area);
    int present = 0;
    bool seen = false;
    s.window.onPresent = [&](const Bitmap& surface) {
      // The counter moves on at every stage, whether or not it is the one asked for.
      if (present++ != p.present) return;
      seen = true;
      EXPECT_EQ(surface.At(p.x, p.y), p.expected) << "effect " << p.effect << " step " << p.present;
    };
    s.Appear(p.effect);
    // Without this, an effect that stopped before the probed stage would pass with nothing
    // compared.
    EXPECT_TRUE(seen) << p.effect;
  }
}

TEST(Appear, OutsideRightStartsAtTheScreenEdgeAndWipesItsTrail) {
  // Full screen: the surface is the screen; the picture reaches X after one
  // step per column.
  const Rect area{192, 144, 192 + 64, 144 + 48};
  Scene s(1024, 768, area);
  std::vector<int> lefts;
  int stale = 0;
  s.window.onPresent = [&](const Bitmap& surface) {
    lefts.push_back(s.window.presented.back().left);
    const int i = s.window.presented.back().left;
    EXPECT_EQ(surface.At(i, 150), New(0, 6));
    // The column just right of the picture was covered one step earlier and must show the run's
    // picture again. While the picture still reaches the screen edge there is no such column to
    // read.
    if (i + 64 < 1024) stale += surface.At(i + 64, 150) != Around(i + 64, 150);
  };
  // One step for each of the 832 columns from 1024 down to 192, plus one; the presented stages
  // number one fewer.
  EXPECT_EQ(s.Appear(12), 1024 - 192 + 1);
  ASSERT_EQ(lefts.size(), static_cast<std::size_t>(1024 - 192));  // the first step is off screen
  EXPECT_EQ(lefts.front(), 1023);
  EXPECT_EQ(lefts.back(), 192);
  EXPECT_EQ(stale, 0);
}

TEST(Appear, OutsideScrollsStartFromTheWindowsOuterSize) {
  Scene s(14, 11, {3, 2, 11, 8});
  // The outer sizes are set larger than the 14 by 11 surface, so the step counts tell which of the
  // two the effects start from: 16 - 3 + 1 = 14, where the surface would give 12.
  s.target.outerWidth = 16;
  s.target.outerHeight = 11 + 1 + 20;
  EXPECT_EQ(s.Appear(12), 16 - 3 + 1);
  EXPECT_EQ(s.Appear(15), 32 - 2 + 1);
}

struct PresentedSteps {
  int effect;
  // Presented rectangles, not steps: an effect may present several in one step, or none.
  std::size_t count;
  Rect first;
  Rect last;
};

void ExpectPresented(const std::vector<Rect>& presented, const PresentedSteps& c) {
  // A wrong count leaves the helper here, before front() and back() could be called on an empty
  // list.
  ASSERT_EQ(presented.size(), c.count) << "effect " << c.effect;
  EXPECT_EQ(presented.front(), c.first) << "effect " << c.effect;
  EXPECT_EQ(presented.back(), c.last) << "effect " << c.effect;
}

TEST(Effects, EachStepPresentsWhatItChanged) {
  // First and last rectangles show how the presented area develops. The pushes, effects 10 to 13,
  // start with the whole area and end with a single line, because what is already black no longer
  // changes.
  const std::vector<PresentedSteps> disappearances = {
      {1, 1, {2, 3, 18, 15}, {2, 3, 18, 15}},    {2, 15, {2, 3, 18, 15}, {2, 3, 18, 15}},
      {3, 12, {2, 3, 18, 4}, {2, 14, 18, 15}},   {4, 26, {2, 3, 18, 4}, {8, 9, 9, 10}},
      {5, 12, {2, 3, 18, 4}, {2, 14, 18, 15}},   {6, 16, {2, 3, 4, 15}, {2, 3, 4, 15}},
      {7, 12, {2, 3, 18, 5}, {2, 3, 18, 5}},     {8, 4, {2, 3, 14, 15}, {2, 3, 14, 15}},
      {9, 4, {2, 3, 14, 15}, {2, 3, 14, 15}},    {10, 16, {2, 3, 18, 15}, {2, 3, 3, 15}},
      {11, 16, {2, 3, 18, 15}, {17, 3, 18, 15}}, {12, 12, {2, 3, 18, 15}, {2, 14, 18, 15}},
      {13, 12, {2, 3, 18, 15}, {2, 3, 18, 4}},
  };
  for (const auto& c : disappearances) {
    Scene s(20, 18, {2, 3, 18, 15});
    s.Disappear(c.effect);
    ExpectPresented(s.window.presented, c);
  }
  // For effects 12 to 15 the last rectangle is one line larger than the picture, since the line it
  // has just left is redrawn too. Effect 12 ends with columns 3 to 11 for a picture 8 wide.
  const std::vector<PresentedSteps> appearances = {
      {1, 6, {3, 2, 11, 3}, {3, 7, 11, 8}},    {4, 8, {10, 2, 11, 8}, {3, 2, 11, 8}},
      {5, 8, {3, 2, 4, 8}, {3, 2, 11, 8}},     {6, 6, {3, 2, 11, 3}, {3, 2, 11, 8}},
      {7, 6, {3, 7, 11, 8}, {3, 2, 11, 8}},    {8, 8, {3, 2, 11, 8}, {3, 2, 11, 8}},
      {9, 9, {3, 2, 11, 8}, {3, 2, 11, 8}},    {10, 7, {3, 2, 11, 8}, {3, 2, 11, 8}},
      {11, 6, {3, 2, 11, 8}, {3, 2, 11, 8}},   {12, 11, {13, 2, 14, 8}, {3, 2, 12, 8}},
      {13, 11, {0, 2, 1, 8}, {2, 2, 11, 8}},   {14, 8, {3, 0, 11, 1}, {3, 1, 11, 8}},
      {15, 9, {3, 10, 11, 11}, {3, 2, 11, 9}},
  };
  for (const auto& c : appearances) {
    Scene s(14, 11, {3, 2, 11, 8});
    s.Appear(c.effect);
    ExpectPresented(s.window.presented, c);
  }
}

TEST(Effects, PicturesPartlyOffTheSurfaceAreClipped) {
  const Rect bounds{0, 0, 14, 11};
  // One area sticks out at the top left, one at the bottom right, and the third lies wholly
  // outside the surface.
  for (const Rect area : {Rect{-5, -3, 9, 6}, Rect{8, 5, 30, 20}, Rect{-40, -40, -20, -20}}) {
    const Rect visible = area.Intersect(bounds);
    for (int effect = 0; effect < kDisappearanceEffects; ++effect) {
      Scene s(14, 11, area);
      // Being clipped, even down to nothing, is no reason to report the effect as unknown.
      EXPECT_TRUE(s.Disappear(effect).has_value());
      for (const Rect& r : s.window.presented) EXPECT_EQ(r.Intersect(visible), r);
      // The dither keeps one pixel in 16; the shadows of an odd side keep half.
      if (effect != 0 && effect != 2 && effect != 6 && effect != 7) {
        EXPECT_EQ(s.Count('#', visible), visible.Width() * visible.Height()) << effect;
      }
    }
    for (int effect = 0; effect < kAppearanceEffects; ++effect) {
      Scene s(14, 11, area);
      EXPECT_TRUE(s.Appear(effect).has_value());
      // The limit is the whole surface here, not the visible part of the area, because the effects
      // that come from outside also present the strip they cross.
      for (const Rect& r : s.window.presented) EXPECT_EQ(r.Intersect(bounds), r);
      // Effects 0, 2 and 3 draw nothing at this point, so no new pixels can be expected from them.
      if (effect != 0 && effect != 2 && effect != 3 && !visible.Empty()) {
        EXPECT_EQ(s.Count('n', visible), visible.Width() * visible.Height()) << effect;
      }
    }
  }
}

}  // namespace
}  // namespace selvarune
