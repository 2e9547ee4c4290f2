#include "model/text_pool.h"

#include <array>

#include "model/short_string.h"
#include "model/slot_pool.h"

namespace selvarune {
namespace {

constexpr std::size_t kStep = 8;
constexpr std::size_t kClasses = (ShortString::kMaxLength + kStep - 1) / kStep + 1;

constexpr std::size_t ClassOf(std::size_t length) noexcept { return (length + kStep - 1) / kStep; }

SlotPool& PoolFor(std::size_t length) {
  // Never destroyed: texts may outlive statics. A pool takes no block before its first text.
  static const std::array<SlotPool*, kClasses> pools = [] {
    std::array<SlotPool*, kClasses> made{};
    for (std::size_t c = 1; c < kClasses; ++c) made[c] = new SlotPool(c * kStep);
    return made;
  }();
  return *pools[ClassOf(length)];
}

}  // namespace

char* AllocateText(std::size_t length) {
  if (kSlotPoolsBypassed) return new char[length];
  return static_cast<char*>(PoolFor(length).Allocate());
}

void FreeText(char* text, std::size_t length) noexcept {
  if (kSlotPoolsBypassed) {
    delete[] text;
  } else if (text != nullptr) {
    PoolFor(length).Free(text);
  }
}

}  // namespace selvarune
