#include "editor/undo_history.h"

#include "editor/arbo_snapshot.h"
#include "model/arbo_places.h"

namespace selvarune {
namespace {

// The records a step holds: scenes, surfaces, entries and variables.
std::size_t CountEntries(const Arbo& arbo) {
  std::size_t entries = arbo.scenes.size() + arbo.variables.size();
  ForEachList(arbo, [&entries](const ActionList& list, const Place& place) {
    entries += list.size() + (place.list == ListKind::Surface ? 1 : 0);
  });
  return entries;
}

}  // namespace

// The last step of `from` becomes the arbo; the one it replaces goes onto `to`.
template <typename From, typename To>
bool UndoHistory::StepTo(From& from, To& to, Arbo& arbo) {
  if (from.empty()) return false;
  entriesKept_ += current_.entries;
  to.push_back(std::move(current_));
  current_ = std::move(from.back());
  from.pop_back();
  entriesKept_ -= current_.entries;
  RestoreArbo(arbo, *current_.arbo);
  return true;
}

UndoHistory::Step UndoHistory::Copy(const Arbo& arbo) { return {CopyArbo(arbo), CountEntries(arbo)}; }

void UndoHistory::Restart(const Arbo& arbo) {
  past_.clear();
  future_.clear();
  entriesKept_ = 0;
  current_ = Copy(arbo);
}

void UndoHistory::DropOldest() {
  entriesKept_ -= past_.front().entries;
  past_.pop_front();
}

bool UndoHistory::Record(const Arbo& arbo) {
  if (current_.arbo != nullptr && SameArbo(*current_.arbo, arbo)) return false;
  for (const Step& undone : future_) entriesKept_ -= undone.entries;
  future_.clear();
  if (current_.arbo != nullptr) {
    entriesKept_ += current_.entries;
    past_.push_back(std::move(current_));
  }
  current_ = Copy(arbo);
  while (!past_.empty() && (past_.size() > kDepth || entriesKept_ > kMostEntriesKept)) DropOldest();
  return true;
}

bool UndoHistory::Undo(Arbo& arbo) { return StepTo(past_, future_, arbo); }
bool UndoHistory::Redo(Arbo& arbo) { return StepTo(future_, past_, arbo); }

}  // namespace selvarune
