#pragma once
// Cursors without a screen: every selection is told as "CURSOR: " + number.

#include <ostream>

#include "platform/cursors.h"

namespace selvarune {

class HeadlessCursors : public Cursors {
 public:
  explicit HeadlessCursors(std::ostream& out) : out_(out) {}
  bool Load(int number) override { return number >= 0 && number <= 51; }
  void Select(int number) override { out_ << "CURSOR: " << number << '\n' << std::flush; }

 private:
  std::ostream& out_;
};

}  // namespace selvarune
