#pragma once
// An action entry's fields filled from its arguments as they come, for both
// readers of entry lines: the arguments go where the action's layout says.

#include <string_view>

#include "model/entry_kinds.h"
#include "model/entry_makers.h"
#include "model/model_services.h"

namespace selvarune {

class EntryFiller {
 public:
  explicit EntryFiller(ActionEntry& entry) noexcept : entry_(entry) {}
  void Take(EntryField field, std::string_view argument);
  // Makes the Text action's font from its arguments; nothing for other actions.
  void Finish(const ModelServices& services, RecordMaker<Font>& fonts);

 private:
  ActionEntry& entry_;
  std::string_view face_;
  std::string_view height_;
  std::string_view size_;
  std::string_view colour_;
  std::string_view style_;
  bool hasFont_ = false;
};

}  // namespace selvarune
