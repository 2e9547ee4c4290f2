#pragma once
// The arbo's variables by name, for many formulas computed over a list that
// does not change meanwhile (the formulas of one displayed text). Formulas
// never change the list, only values, which are read through the index.

#include <cstdint>
#include <string_view>
#include <vector>

namespace selvarune {

class Arbo;
struct Variable;

class VariableIndex {
 public:
  explicit VariableIndex(const Arbo& arbo);
  // The last variable of exactly that name, as FindVariable answers.
  const Variable* Find(std::string_view name) const noexcept;

 private:
  std::vector<const Variable*> slots_;  // open addressing; a power of two in size
};

}  // namespace selvarune
