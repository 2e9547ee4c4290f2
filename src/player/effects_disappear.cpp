// The disappearance effects: each paints the new picture's place black in its
// own pattern, drawing only inside that place.

#include <algorithm>

#include "platform/run_window.h"
#include "player/effect_canvas.h"
#include "player/effects.h"
#include "player/wait_tick.h"

namespace selvarune {
namespace {

// The ordered-dither table, indexed [x mod 4][y mod 4]; its values 1 to 16 are
// painted in passes 0 to 15, so the value 16 is never painted.
constexpr int kDither[4][4] = {{1, 9, 3, 11}, {13, 5, 15, 7}, {4, 12, 2, 10}, {16, 8, 14, 6}};
// Pass 0 finds no table value and draws nothing, yet it is part of the returned count.
constexpr int kDitherPasses = 16;

// The % operator keeps the sign of a negative value, which would index outside the table: -1 % 4
// is -1, and this gives 3.
int Mod4(int value) noexcept { return ((value % 4) + 4) % 4; }

struct Area {
  int X, Y, R, B;
};

int BlackSquare(EffectCanvas& canvas, const Area& a) {
  canvas.Fill({a.X, a.Y, a.R, a.B});
  canvas.Present({a.X, a.Y, a.R, a.B});
  return 1;
}

int DitherFilter(EffectCanvas& canvas, const Area& a) {
  const Rect& clip = canvas.Clip();
  // The limits are cut to the clip here because the pixels are written straight into the surface's
  // rows, without the canvas's own checks.
  const int firstRow = std::max(a.Y, clip.top);
  const int lastRow = std::min(a.B, clip.bottom - 1);
  const int lastColumn = std::min(a.R, clip.right - 1);
  for (int pass = 0; pass < kDitherPasses; ++pass) {
    bool painted = false;
    for (int y = firstRow; y <= lastRow; ++y) {
      Pixel* row = canvas.Surface().Row(y);
      for (int m = a.X; m <= a.X + 3; ++m) {
        if (kDither[Mod4(m)][Mod4(y)] != pass) continue;
        int x = m;
        // Jumps to the clip in multiples of 4, so the column keeps its place in the pattern: from
        // -5 with the clip at 0 it adds 8 and starts at 3, and both are 3 modulo 4.
        if (x < clip.left) x += (clip.left - x + 3) / 4 * 4;
        for (; x <= lastColumn; x += 4) {
          row[x] = kBlack;
          painted = true;
        }
      }
    }
    if (painted) canvas.Present({a.X, a.Y, a.R, a.B});
  }
  return kDitherPasses;
}

int TopToBottom(EffectCanvas& canvas, const Area& a, WaitTick& waitTick) {
  int steps = 0;
  // Row B is included, so a height of 100 gives 101 steps and waits; the last one falls outside
  // the clip and changes no pixel.
  for (int y = a.Y; y <= a.B; ++y, ++steps) {
    canvas.Fill({a.X, y, a.R, y + 1});
    canvas.Present({a.X, y, a.R, y + 1});
    waitTick();
  }
  return steps;
}

void Outline(EffectCanvas& canvas, int a, int b, int c, int d) {
  // Each side is presented as soon as it is filled, so the outline appears side by side.
  for (const Rect side : {Span(a, b, c, b), Span(c, b, c, d), Span(a, d, c, d), Span(a, b, a, d)}) {
    canvas.Fill(side);
    canvas.Present(side);
  }
}

int ShrinkingRectangle(EffectCanvas& canvas, const Area& area, WaitTick& waitTick) {
  int a = area.X, b = area.Y, c = area.R, d = area.B;
  const int middleX = (area.X + area.R) / 2;
  const int middleY = (area.Y + area.B) / 2;
  int steps = 0;
  // Draws at least one outline, even for an empty area, and stops once either direction passes its
  // middle. An area 10 wide and 6 high has its middle at (5, 3) and takes 4 steps, for b = 0 to 3.
  do {
    Outline(canvas, a, b, c, d);
    ++a, ++b, --c, --d;
    waitTick();
    ++steps;
  } while (a <= middleX && b <= middleY);
  return steps;
}

int VenetianBlind(EffectCanvas& canvas, const Area& a, WaitTick& waitTick) {
  const int e = (a.B - a.Y + 1) / 16;
  for (int k = 0; k <= e + 16; ++k) {
    for (int j = 0; j <= k; ++j) {
      // The offset k + 15j equals 16j + (k - j): row k - j of the blind number j, each blind being
      // 16 rows high. Step k = 2 draws rows 2, 17 and 32, so each blind starts one step after the
      // one above it.
      const int y = a.Y + k + 15 * j;
      if (y >= a.B) continue;
      canvas.Fill({a.X, y, a.R, y + 1});
      canvas.Present({a.X, y, a.R, y + 1});
    }
    waitTick();
  }
  return e + 17;
}

// Paints one diagonal of a 2 by 2 cell counted from the top left and the other diagonal of a cell
// counted from the bottom right. In a 4 by 4 area at (0, 0), s = t = 0 gives (0, 0) and (1, 1),
// and s = t = 2 completes that cell with (1, 0) and (0, 1).
void ShadowPixels(EffectCanvas& canvas, const Area& a, int s, int t) {
  canvas.SetBlack(a.X + 2 * s, a.Y + 2 * t);
  canvas.SetBlack(a.X + 2 * s + 1, a.Y + 2 * t + 1);
  canvas.SetBlack(a.R - 2 * s + 1, a.B - 2 * t);
  canvas.SetBlack(a.R - 2 * s, a.B - 2 * t + 1);
}

int ShadowLeftRight(EffectCanvas& canvas, const Area& a) {
  int steps = 0;
  // The end is included because the far cells start at R, outside the clip; the last step brings
  // them to the left edge.
  for (int s = 0; a.X + 2 * s <= a.R; ++s, ++steps) {
    for (int t = 0; a.Y + 2 * t <= a.B; ++t) ShadowPixels(canvas, a, s, t);
    canvas.Present({a.X + 2 * s, a.Y, a.X + 2 * s + 2, a.B});
    canvas.Present({a.R - 2 * s, a.Y, a.R - 2 * s + 2, a.B});
  }
  return steps;
}

int ShadowTopBottom(EffectCanvas& canvas, const Area& a) {
  int steps = 0;
  for (int t = 0; a.Y + 2 * t <= a.B; ++t, ++steps) {
    for (int s = 0; a.X + 2 * s <= a.R; ++s) ShadowPixels(canvas, a, s, t);
    canvas.Present({a.X, a.Y + 2 * t, a.R, a.Y + 2 * t + 2});
    canvas.Present({a.X, a.B - 2 * t, a.R, a.B - 2 * t + 2});
  }
  return steps;
}

constexpr int kCell = 12;
// Must stay half of kCell, as two blocks fill a cell's side.
constexpr int kBlock = 6;

// Two opposite blocks of the cell at (i, j) and the two others of its mirror
// cell at (xr, yb), counted from the far corner.
void GridBlocks(EffectCanvas& canvas, int i, int j, int xr, int yb) {
  // A cell is half black after one visit and fully black once it has been reached from both ends.
  canvas.Fill({i, j, i + kBlock, j + kBlock});
  canvas.Fill({i + kBlock, j + kBlock, i + kCell, j + kCell});
  canvas.Fill({xr + kBlock, yb, xr + kCell, yb + kBlock});
  canvas.Fill({xr, yb + kBlock, xr + kBlock, yb + kCell});
  canvas.Present({i, j, i + kCell, j + kCell});
  canvas.Present({xr, yb, xr + kCell, yb + kCell});
}

// The start of the last cell that begins before `to`: from 0 to 30 it is 24. The - 1 keeps an
// exact fit from adding an empty cell, so 0 to 24 gives 12.
int LastCell(int from, int to) { return from + ((to - from - 1) / kCell) * kCell; }

int GridLeftRight(EffectCanvas& canvas, const Area& a) {
  int steps = 0;
  int xr = LastCell(a.X, a.R);
  for (int i = a.X; i < a.R; i += kCell, xr -= kCell) {
    // Starts again at the bottom for each column, keeping (xr, yb) the mirror of (i, j).
    int yb = LastCell(a.Y, a.B);
    for (int j = a.Y; j < a.B; j += kCell, yb -= kCell, ++steps) GridBlocks(canvas, i, j, xr, yb);
  }
  return steps;
}

int GridBottomTop(EffectCanvas& canvas, const Area& a) {
  int steps = 0;
  int yb = LastCell(a.Y, a.B);
  for (int j = a.Y; j < a.B; j += kCell, yb -= kCell) {
    int xr = LastCell(a.X, a.R);
    for (int i = a.X; i < a.R; i += kCell, xr -= kCell, ++steps) GridBlocks(canvas, i, j, xr, yb);
  }
  return steps;
}

int PushFromRight(EffectCanvas& canvas, const Area& a) {
  for (int k = a.X; k <= a.R - 1; ++k) {
    const int edge = a.X + a.R - k;  // the old picture keeps columns X to edge - 1
    // With X = 10 and R = 14, the second step has edge 13: columns 11 to 13 move to 10 to 12, then
    // column 12 is blackened.
    canvas.Move({a.X + 1, a.Y, edge + 1, a.B}, -1, 0);
    canvas.Fill({edge - 1, a.Y, edge, a.B});
    canvas.Present({a.X, a.Y, edge, a.B});
  }
  return std::max(0, a.R - a.X);
}

int PushFromLeft(EffectCanvas& canvas, const Area& a) {
  for (int k = a.X; k <= a.R - 1; ++k) {
    // The move comes first, because the fill overwrites column k, whose old pixels must already be
    // at k + 1.
    canvas.Move({k, a.Y, a.R - 1, a.B}, 1, 0);
    canvas.Fill({k, a.Y, k + 1, a.B});
    canvas.Present({k, a.Y, a.R, a.B});
  }
  return std::max(0, a.R - a.X);
}

int PushFromTop(EffectCanvas& canvas, const Area& a) {
  for (int k = a.Y; k <= a.B - 1; ++k) {
    canvas.Move({a.X, k, a.R, a.B - 1}, 0, 1);
    canvas.Fill({a.X, k, a.R, k + 1});
    canvas.Present({a.X, k, a.R, a.B});
  }
  return std::max(0, a.B - a.Y);
}

int PushFromBottom(EffectCanvas& canvas, const Area& a) {
  for (int k = a.Y; k <= a.B - 1; ++k) {
    const int edge = a.Y + a.B - k;
    canvas.Move({a.X, a.Y + 1, a.R, edge + 1}, 0, -1);
    canvas.Fill({a.X, edge - 1, a.R, edge});
    canvas.Present({a.X, a.Y, a.R, edge});
  }
  return std::max(0, a.B - a.Y);
}

}  // namespace

std::optional<int> Disappear(EffectWindow& target, const Rect& area, int effect) {
  EffectCanvas canvas(target.window, area);
  WaitTick waitTick(target.clock);
  const Area a{area.left, area.top, area.right, area.bottom};
  switch (effect) {
    // Effect 0 is known and draws nothing; an unknown number gives an empty result instead.
    case 0: return 0;
    case 1: return BlackSquare(canvas, a);
    case 2: return DitherFilter(canvas, a);
    case 3: return TopToBottom(canvas, a, waitTick);
    case 4: return ShrinkingRectangle(canvas, a, waitTick);
    case 5: return VenetianBlind(canvas, a, waitTick);
    case 6: return ShadowLeftRight(canvas, a);
    case 7: return ShadowTopBottom(canvas, a);
    case 8: return GridLeftRight(canvas, a);
    case 9: return GridBottomTop(canvas, a);
    case 10: return PushFromRight(canvas, a);
    case 11: return PushFromLeft(canvas, a);
    case 12: return PushFromTop(canvas, a);
    case 13: return PushFromBottom(canvas, a);
    default: return std::nullopt;
  }
}

}  // namespace selvarune
