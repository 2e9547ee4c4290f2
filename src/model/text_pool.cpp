/*
 * Hands out text bytes from one pool per size class, or from plain new[] when the pools are
 * bypassed. While a TextSlotRuns lives on the thread, allocation goes through its runs; freeing
 * goes straight to the pool. The class is worked out again from the length at that point, so it
 * must match the one used to allocate.
 */
#include "model/text_pool.h"

#include <new>

#include "model/short_string.h"
#include "model/slot_pool.h"

namespace selvarune {
namespace {

constexpr std::size_t kStep = TextSlotRuns::kStep;
constexpr std::size_t kClasses = TextSlotRuns::kClasses;
static_assert(kClasses == (ShortString::kMaxLength + kStep - 1) / kStep + 1);

// Rounds up: length 15 gives class 2 (16 bytes), 255 gives class 32 (256 bytes).
constexpr std::size_t ClassOf(std::size_t length) noexcept { return (length + kStep - 1) / kStep; }

SlotPool& PoolOfClass(std::size_t sizeClass) {
  // Never destroyed: texts may outlive statics. A pool takes no block before its first text.
  static const std::array<SlotPool*, kClasses> pools = [] {
    std::array<SlotPool*, kClasses> made{};
    // Class 0 stays null, so a length of 0 must not reach the pools.
    for (std::size_t c = 1; c < kClasses; ++c) made[c] = new SlotPool(c * kStep);
    return made;
  }();
  return *pools[sizeClass];
}

thread_local TextSlotRuns* currentRuns = nullptr;

}  // namespace

TextSlotRuns::TextSlotRuns() noexcept : outer_(currentRuns) { currentRuns = this; }

TextSlotRuns::~TextSlotRuns() {
  // Nested objects must end in reverse order of their making, or currentRuns would point at a dead
  // one.
  currentRuns = outer_;
  for (std::size_t c = 1; c < kClasses; ++c) {
    Run& run = runs_[c];
    if (run.next < run.count) PoolOfClass(c).FreeRun(run.slots + run.next, run.count - run.next);
  }
}

char* TextSlotRuns::Allocate(std::size_t sizeClass) {
  Run& run = runs_[sizeClass];
  if (run.next == run.count) {
    run.count = static_cast<std::uint8_t>(PoolOfClass(sizeClass).AllocateRun(run.slots, kRun));
    run.next = 0;
    // A partial run is accepted; only an empty one throws.
    if (run.count == 0) throw std::bad_alloc();
  }
  return static_cast<char*>(run.slots[run.next++]);
}

char* AllocateText(std::size_t length) {
  if (kSlotPoolsBypassed) return new char[length];
  if (currentRuns != nullptr) return currentRuns->Allocate(ClassOf(length));
  return static_cast<char*>(PoolOfClass(ClassOf(length)).Allocate());
}

void FreeText(char* text, std::size_t length) noexcept {
  if (kSlotPoolsBypassed) {
    delete[] text;
  } else if (text != nullptr) {
    PoolOfClass(ClassOf(length)).Free(text);
  }
}

}  // namespace selvarune
