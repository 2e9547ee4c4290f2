#pragma once
// The editor's undo and redo: the arbo as it was after each change, kDepth
// steps back. A step is recorded after every command that changed the arbo;
// saving records nothing and forgets nothing; opening and "Nouveau" start the
// history again. Steps share what they did not change (arbo_snapshot.h).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "editor/arbo_snapshot.h"
#include "model/arbo.h"

namespace selvarune {

class UndoHistory {
 public:
  static constexpr std::size_t kDepth = 100;
  // Past this many entries copied by the steps kept, the oldest go first: a
  // 200 000-entry arbo keeps its hundred steps even when each changes it all.
  static constexpr std::size_t kMostEntriesCopied = 20'000'000;

  // The history of an empty arbo.
  UndoHistory() { Restart(Arbo()); }
  // Forgets every step: `arbo` is where the history starts.
  void Restart(const Arbo& arbo);
  // After a command: a new step when the arbo differs from the last one (the
  // steps undone are then dropped). True when a step was recorded.
  bool Record(const Arbo& arbo);
  bool CanUndo() const { return !past_.empty(); }
  bool CanRedo() const { return !future_.empty(); }
  // Puts the arbo back one step; false when there is none.
  bool Undo(Arbo& arbo);
  bool Redo(Arbo& arbo);
  // The step last recorded or put back: each new step has a number of its own.
  std::uint64_t CurrentStep() const { return current_.number; }
  // Whether the arbo still holds the current step (no change since it was recorded).
  bool StillHolds(const Arbo& arbo) const { return Holds(arbo, current_.state); }

 private:
  struct Step {
    ArboState state;
    std::uint64_t number = 0;
  };
  void DropOldest();
  template <typename From, typename To>
  bool StepTo(From& from, To& to, Arbo& arbo);

  Step current_;
  LiveScenes live_;  // the arbo's scene records the current step was recorded from or put back into
  std::deque<Step> past_;
  std::vector<Step> future_;
  std::size_t entriesCopied_ = 0;  // by the steps in past_ and future_
  std::uint64_t lastNumber_ = 0;
};

}  // namespace selvarune
