/*
 * Keeps pointers to the arbo's variables in a hash table and finds a name by linear probing.
 * Building and Find must hash and step alike, and the table holds good only while the variables it
 * points to live.
 */
#include "expr/variable_index.h"

#include "model/arbo.h"

namespace selvarune {
namespace {

std::size_t Hash(std::string_view name) noexcept {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

VariableIndex::VariableIndex(const Arbo& arbo) {
  // At least twice as many slots as variables, so a probe for an absent name meets an empty slot
  // and ends: 20 variables give 64.
  std::size_t size = 16;
  while (size < 2 * arbo.variables.size()) size *= 2;
  slots_.assign(size, nullptr);
  // In list order, so that a later variable of the same name replaces an earlier one.
  for (const auto& variable : arbo.variables) {
    const std::string_view name = variable->name.View();
    std::size_t slot = Hash(name) & (size - 1);
    while (slots_[slot] != nullptr && slots_[slot]->name.View() != name) slot = (slot + 1) & (size - 1);
    slots_[slot] = variable.get();
  }
}

const Variable* VariableIndex::Find(std::string_view name) const noexcept {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = Hash(name) & mask;
  while (slots_[slot] != nullptr) {
    if (slots_[slot]->name.View() == name) return slots_[slot];
    slot = (slot + 1) & mask;
  }
  return nullptr;
}

}  // namespace selvarune
