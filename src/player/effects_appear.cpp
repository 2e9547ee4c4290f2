// The appearance effects: each brings the new picture, which already stands in
// the run's picture at (X, Y), onto the window. 1 and 4 to 11 draw only inside
// the picture's rectangle; 12 to 15 draw the moving picture wherever it passes.

#include <algorithm>

#include "platform/run_window.h"
#include "player/effect_canvas.h"
#include "player/effects.h"
#include "player/wait_tick.h"

namespace selvarune {
namespace {

// Draws a picture onto the window in small steps, each a copy followed by a Present so that the
// movement can be seen. Appear computes the edges once in a Placement, picks a canvas clipped
// either to the picture's rectangle or to the whole surface, and hands both to the function for
// the effect number. The horizontal and vertical effects mirror each other, and a completed run
// ends with the whole picture drawn at its place. The functions return their number of steps,
// empty first steps included.
struct Placement {
  const Bitmap& P;
  // R and B lie one past the last column and row.
  int X, Y, R, B;
  int w, h;
  Rect Whole() const noexcept { return {X, Y, R, B}; }
  Rect Columns(int first, int end) const noexcept { return {first, Y, end, B}; }  // columns first..end-1
  Rect Rows(int first, int end) const noexcept { return {X, first, R, end}; }     // rows first..end-1
};

int RowsTopToBottom(EffectCanvas& canvas, const Placement& p, WaitTick& waitTick) {
  for (int i = 0; i < p.h; ++i) {
    canvas.CopyFrom(p.P, p.Rows(p.Y + i, p.Y + i + 1), p.X, p.Y + i);
    canvas.Present(p.Rows(p.Y + i, p.Y + i + 1));
    waitTick();
  }
  // A negative height draws nothing and must not give a negative count.
  return std::max(0, p.h);
}

// Slides the picture in over the old content, its left columns first. With X = 10 and R = 14, i =
// 12 puts columns 10 and 11 at 12 and 13. The first step, i = R, copies nothing, hence w + 1
// steps.
int ComesFromRight(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.R; i >= p.X; --i) {
    canvas.CopyFrom(p.P, p.Columns(p.X, p.X + (p.R - i)), i, p.Y);
    canvas.Present(p.Columns(i, p.R));
  }
  return std::max(0, p.w + 1);
}

// The right columns show first, at the left edge: with X = 10 and R = 14, i = 12 puts columns 12
// and 13 at 10 and 11.
int ComesFromLeft(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.R; i >= p.X; --i) {
    canvas.CopyFrom(p.P, p.Columns(i, p.R), p.X, p.Y);
    canvas.Present(p.Columns(p.X, p.X + (p.R - i)));
  }
  return std::max(0, p.w + 1);
}

int ComesFromTop(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.B; i >= p.Y; --i) {
    canvas.CopyFrom(p.P, p.Rows(i, p.B), p.X, p.Y);
    canvas.Present(p.Rows(p.Y, p.Y + (p.B - i)));
  }
  return std::max(0, p.h + 1);
}

int ComesFromBottom(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.B; i >= p.Y; --i) {
    canvas.CopyFrom(p.P, p.Rows(p.Y, p.Y + (p.B - i)), p.X, i);
    canvas.Present(p.Rows(i, p.B));
  }
  return std::max(0, p.h + 1);
}

// Pushes the old content out instead of covering it. It starts at R - 1, so no step is empty and
// the count is w.
int ScrollFromRight(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.R - 1; i >= p.X; --i) {
    // Must come before the copy: the moved area includes column i, and a new column already drawn
    // there would be dragged along.
    canvas.Move(p.Columns(p.X + 1, i + 1), -1, 0);
    canvas.CopyFrom(p.P, p.Columns(p.X, p.X + (p.R - i)), i, p.Y);
    canvas.Present(p.Whole());
  }
  return std::max(0, p.w);
}

// The first step only shifts the old content, as the copy is still zero columns wide; the last
// only copies. This gives w + 1 steps.
int ScrollFromLeft(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.X; i <= p.R; ++i) {
    canvas.Move(p.Columns(i, p.R - 1), 1, 0);
    canvas.CopyFrom(p.P, p.Columns(p.X + p.R - i, p.R), p.X, p.Y);
    canvas.Present(p.Whole());
  }
  return std::max(0, p.w + 1);
}

int ScrollFromTop(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.Y; i <= p.B; ++i) {
    canvas.Move(p.Rows(i, p.B - 1), 0, 1);
    canvas.CopyFrom(p.P, p.Rows(p.Y + p.B - i, p.B), p.X, p.Y);
    canvas.Present(p.Whole());
  }
  return std::max(0, p.h + 1);
}

int ScrollFromBottom(EffectCanvas& canvas, const Placement& p) {
  for (int i = p.B - 1; i >= p.Y; --i) {
    canvas.Move(p.Rows(p.Y + 1, i + 1), 0, -1);
    canvas.CopyFrom(p.P, p.Rows(p.Y, p.Y + (p.B - i)), p.X, i);
    canvas.Present(p.Whole());
  }
  return std::max(0, p.h);
}

// The outside scrolls: the whole picture travels from beyond an edge of the
// window to its place, and the row or column it leaves is wiped from P.
int FromOutsideRight(EffectCanvas& canvas, const Placement& p, int outerWidth) {
  int steps = 0;
  // From an outer width of 640 to X = 200 this takes 441 steps. If X lies beyond the outer width,
  // nothing is drawn and the result is 0.
  for (int i = outerWidth; i >= p.X; --i, ++steps) {
    canvas.CopyFrom(p.P, p.Whole(), i, p.Y);
    // The trail gets back what the run's picture holds at that same column, so the picture leaves
    // no copies of its edge behind.
    if (i + p.w <= outerWidth) canvas.CopyFrom(p.P, p.Columns(i + p.w, i + p.w + 1), i + p.w, p.Y);
    canvas.Present({i, p.Y, i + p.w + 1, p.B});
  }
  return steps;
}

int FromOutsideLeft(EffectCanvas& canvas, const Placement& p) {
  int steps = 0;
  // Starts with the picture just outside the left edge, which takes X + w + 1 steps.
  for (int i = -p.w; i <= p.X; ++i, ++steps) {
    canvas.CopyFrom(p.P, p.Whole(), i, p.Y);
    if (i > 0) canvas.CopyFrom(p.P, p.Columns(i - 1, i), i - 1, p.Y);
    // Begins one column early to show the wiped one too.
    canvas.Present({i - 1, p.Y, i + p.w, p.B});
  }
  return steps;
}

int FromOutsideTop(EffectCanvas& canvas, const Placement& p) {
  int steps = 0;
  for (int i = -p.h; i <= p.Y; ++i, ++steps) {
    canvas.CopyFrom(p.P, p.Whole(), p.X, i);
    if (i > 0) canvas.CopyFrom(p.P, p.Rows(i - 1, i), p.X, i - 1);
    canvas.Present({p.X, i - 1, p.R, i + p.h});
  }
  return steps;
}

int FromOutsideBottom(EffectCanvas& canvas, const Placement& p, int outerHeight) {
  int steps = 0;
  for (int i = outerHeight; i >= p.Y; --i, ++steps) {
    canvas.CopyFrom(p.P, p.Whole(), p.X, i);
    if (i + p.h <= outerHeight) canvas.CopyFrom(p.P, p.Rows(i + p.h, i + p.h + 1), p.X, i + p.h);
    canvas.Present({p.X, i, p.R, i + p.h + 1});
  }
  return steps;
}

}  // namespace

std::optional<int> Appear(EffectWindow& target, const Bitmap& picture, int width, int height, int x, int y,
                          int effect) {
  const Placement p{picture, x, y, x + width, y + height, width, height};
  const Bitmap& surface = target.window.Surface();
  const int outerWidth = target.outerWidth > 0 ? target.outerWidth : surface.Width();
  const int outerHeight = target.outerHeight > 0 ? target.outerHeight : surface.Height();
  EffectCanvas inFrame(target.window, p.Whole());
  // Effects 12 to 15 pass over places outside the final rectangle, where inFrame would cut them
  // off.
  EffectCanvas anywhere(target.window, surface.Bounds());
  WaitTick waitTick(target.clock);
  switch (effect) {
    // These numbers are accepted but draw nothing: 0 steps, as distinct from the empty result for
    // an unknown number.
    case 0:
    case 2:
    case 3: return 0;
    case 1: return RowsTopToBottom(inFrame, p, waitTick);
    case 4: return ComesFromRight(inFrame, p);
    case 5: return ComesFromLeft(inFrame, p);
    case 6: return ComesFromTop(inFrame, p);
    case 7: return ComesFromBottom(inFrame, p);
    case 8: return ScrollFromRight(inFrame, p);
    case 9: return ScrollFromLeft(inFrame, p);
    case 10: return ScrollFromTop(inFrame, p);
    case 11: return ScrollFromBottom(inFrame, p);
    case 12: return FromOutsideRight(anywhere, p, outerWidth);
    case 13: return FromOutsideLeft(anywhere, p);
    case 14: return FromOutsideTop(anywhere, p);
    case 15: return FromOutsideBottom(anywhere, p, outerHeight);
    default: return std::nullopt;
  }
}

}  // namespace selvarune
