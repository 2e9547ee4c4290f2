#include "editor/undo_history.h"

#include "editor/arbo_snapshot.h"

namespace selvarune {

void UndoHistory::Restart(const Arbo& arbo) {
  past_.clear();
  future_.clear();
  current_ = CopyArbo(arbo);
}

bool UndoHistory::Record(const Arbo& arbo) {
  if (current_ != nullptr && SameArbo(*current_, arbo)) return false;
  if (current_ != nullptr) past_.push_back(std::move(current_));
  if (past_.size() > kDepth) past_.pop_front();
  future_.clear();
  current_ = CopyArbo(arbo);
  return true;
}

bool UndoHistory::Undo(Arbo& arbo) {
  if (past_.empty()) return false;
  future_.push_back(std::move(current_));
  current_ = std::move(past_.back());
  past_.pop_back();
  RestoreArbo(arbo, *current_);
  return true;
}

bool UndoHistory::Redo(Arbo& arbo) {
  if (future_.empty()) return false;
  past_.push_back(std::move(current_));
  current_ = std::move(future_.back());
  future_.pop_back();
  RestoreArbo(arbo, *current_);
  return true;
}

}  // namespace selvarune
