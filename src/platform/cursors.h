#pragma once
// Mouse cursors: number 0 is the standard arrow, 1 to 51 the program's own
// cursor images "C1" to "C51".

namespace selvarune {

class Cursors {
 public:
  virtual ~Cursors() = default;
  // Loads the cursor image "C<number>" and registers it as cursor `number`.
  virtual bool Load(int number) = 0;
  // Makes cursor `number` the cursor of the whole application.
  virtual void Select(int number) = 0;
};

}  // namespace selvarune
