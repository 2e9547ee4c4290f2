#pragma once
// Cursors as CSS cursors of the canvas: the standard arrow, and for the
// program's own cursors the nearest standard shape.

#include <set>

#include "platform/cursors.h"
#include "platform/web/web_page.h"

namespace selvarune {

class WebCursors : public Cursors {
 public:
  bool Load(int number) override {
    loaded_.insert(number);
    return true;
  }
  void Select(int number) override { page::SetCursor(number == 0 || !loaded_.count(number) ? "default" : "pointer"); }

 private:
  std::set<int> loaded_;
};

}  // namespace selvarune
