#pragma once
// The editor's undo and redo: the arbo as it was after each change, at most
// kDepth steps back. A step is recorded after every command that changed the
// arbo; saving records nothing and forgets nothing; opening and "Nouveau"
// start the history again.

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "model/arbo.h"

namespace selvarune {

class UndoHistory {
 public:
  static constexpr std::size_t kDepth = 100;
  // Every step is a whole copy: past this many entries in all the steps kept,
  // the oldest go first (a 200 000-entry arbo keeps 25 steps back).
  static constexpr std::size_t kMostEntriesKept = 5'000'000;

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

 private:
  struct Step {
    std::unique_ptr<Arbo> arbo;
    std::size_t entries = 0;
  };
  static Step Copy(const Arbo& arbo);
  void DropOldest();
  template <typename From, typename To>
  bool StepTo(From& from, To& to, Arbo& arbo);

  Step current_;
  std::deque<Step> past_;
  std::vector<Step> future_;
  std::size_t entriesKept_ = 0;  // in past_ and future_
};

}  // namespace selvarune
