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
  std::unique_ptr<Arbo> current_;
  std::deque<std::unique_ptr<Arbo>> past_;
  std::vector<std::unique_ptr<Arbo>> future_;
};

}  // namespace selvarune
