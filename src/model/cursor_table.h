#pragma once
// The 52 cursors an arbo may select: 0 is the standard arrow, 1 to 51 the
// program's own images "C1" to "C51", each loaded at its first use.

#include <array>
#include <string_view>

namespace selvarune {

class Cursors;

class CursorTable {
 public:
  static constexpr int kCount = 52;
  // windows-1252 names, as the action dialog lists them.
  static std::string_view Name(int number) noexcept;  // empty outside 0-51

  // Makes cursor `number` the application's cursor, loading it first if this
  // table has not loaded it yet. Numbers outside 0-51 are ignored.
  void SelectCursor(int number, Cursors& cursors);
  bool IsLoaded(int number) const noexcept;

 private:
  std::array<bool, kCount> loaded_{true};
};

}  // namespace selvarune
