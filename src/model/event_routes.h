#pragma once
// Which event lists each condition kind is offered to while a run lasts, as the
// dispatch walks them. Init and Term lists are run whole and take no part. The
// analysis of arbos reads this table; a player test checks it against a run.

#include "model/arbo.h"

namespace selvarune {

struct EventRoute {
  bool surfaces = false;  // the current scene's surfaces under the mouse
  bool sceneGlob = false;
  bool arboGlobal = false;
};

constexpr EventRoute RouteOf(ConditionKind kind) noexcept {
  switch (kind) {
    case ConditionKind::Every:
    case ConditionKind::Clavier:
    case ConditionKind::FinWav:
    case ConditionKind::FinMid:
    case ConditionKind::FinAnim: return {false, true, true};
    case ConditionKind::Always: return {false, false, false};
    default: return {true, true, true};  // the mouse kinds
  }
}

// Mouse kinds whose surface is chosen by the position alone (the first surface
// holding it that has such an entry); entering and leaving also depend on the
// previous position.
constexpr bool IsPositionEvent(ConditionKind kind) noexcept {
  return RouteOf(kind).surfaces && kind != ConditionKind::MoveIn && kind != ConditionKind::MoveOut;
}

}  // namespace selvarune
