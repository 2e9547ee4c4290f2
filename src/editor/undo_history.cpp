/*
 * Holds the arbo's history as one current step between a past and a future, so undo and redo are
 * the same move with the two lists exchanged. A newly recorded state clears the future and may
 * push out the oldest past steps.
 */
#include "editor/undo_history.h"

namespace selvarune {

// The last step of `from` becomes the arbo; the one it replaces goes onto `to`.
template <typename From, typename To>
bool UndoHistory::StepTo(From& from, To& to, Arbo& arbo) {
  if (from.empty()) return false;
  Thaw(arbo, from.back().state, current_.state, live_);
  live_ = LiveScenesOf(arbo);
  // The count covers past_ and future_ but not current_, so a step adds its entries on leaving
  // current_ and takes them off on becoming it.
  entriesCopied_ += current_.state.copiedEntries;
  to.push_back(std::move(current_));
  current_ = std::move(from.back());
  from.pop_back();
  entriesCopied_ -= current_.state.copiedEntries;
  return true;
}

void UndoHistory::Restart(const Arbo& arbo) {
  past_.clear();
  future_.clear();
  entriesCopied_ = 0;
  // lastNumber_ is not reset, so an earlier step's number does not come back after a restart.
  current_ = {Freeze(arbo, nullptr, {}), ++lastNumber_};
  live_ = LiveScenesOf(arbo);
}

void UndoHistory::DropOldest() {
  entriesCopied_ -= past_.front().state.copiedEntries;
  past_.pop_front();
}

bool UndoHistory::Record(const Arbo& arbo) {
  ArboState state = Freeze(arbo, &current_.state, live_);
  live_ = LiveScenesOf(arbo);
  if (SameState(state, current_.state)) return false;
  for (const Step& undone : future_) entriesCopied_ -= undone.state.copiedEntries;
  future_.clear();
  entriesCopied_ += current_.state.copiedEntries;
  past_.push_back(std::move(current_));
  current_ = {std::move(state), ++lastNumber_};
  while (!past_.empty() && (past_.size() > kDepth || entriesCopied_ > kMostEntriesCopied)) DropOldest();
  return true;
}

bool UndoHistory::Undo(Arbo& arbo) { return StepTo(past_, future_, arbo); }
bool UndoHistory::Redo(Arbo& arbo) { return StepTo(future_, past_, arbo); }

}  // namespace selvarune
