#pragma once
// One page of the action dialog, for one action kind: its controls show an
// entry of that kind (Fill), and make the entry OK gives (Read, on an entry
// whose kind is already the page's; it may turn it into a Nop).

#include <functional>
#include <utility>

#include "model/arbo.h"

namespace selvarune {

class ActionPage {
 public:
  using Filler = std::function<void(const ActionEntry&)>;
  using Reader = std::function<void(ActionEntry&)>;

  ActionPage() = default;  // a page of no fields (Nop, Return)
  ActionPage(Filler fill, Reader read) : fill_(std::move(fill)), read_(std::move(read)) {}

  void Fill(const ActionEntry& entry) const {
    if (fill_) fill_(entry);
  }
  void Read(ActionEntry& entry) const {
    if (read_) read_(entry);
  }

 private:
  Filler fill_;
  Reader read_;
};

}  // namespace selvarune
