#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "model/slot_pool.h"

namespace selvarune {
namespace {

// Enough slots of 20 bytes to fill several blocks.
constexpr std::size_t kSlots = 3 * SlotPool::kBlockBytes / 20;

TEST(SlotPoolTest, GivesDistinctAlignedSlotsThatHoldTheirBytes) {
  SlotPool pool(20);
  std::vector<unsigned char*> slots;
  for (std::size_t i = 0; i < kSlots; ++i) {
    auto* slot = static_cast<unsigned char*>(pool.Allocate());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % 4, 0u);
    std::memset(slot, static_cast<int>(i & 0xFF), 20);
    slots.push_back(slot);
  }
  EXPECT_EQ(std::set<unsigned char*>(slots.begin(), slots.end()).size(), kSlots);
  for (std::size_t i = 0; i < kSlots; ++i) {
    for (int b = 0; b < 20; ++b) ASSERT_EQ(slots[i][b], static_cast<unsigned char>(i & 0xFF)) << i;
  }
  EXPECT_GE(pool.BlockCount(), 3u);
  for (auto* slot : slots) pool.Free(slot);
}

TEST(SlotPoolTest, FreedSlotsAreReusedAndEmptyBlocksGoBack) {
  SlotPool pool(56);
  std::vector<void*> slots;
  for (std::size_t i = 0; i < kSlots; ++i) slots.push_back(pool.Allocate());
  const std::size_t blocks = pool.BlockCount();
  // Every other slot freed: no block is empty, and the next ones fill the holes.
  for (std::size_t i = 0; i < kSlots; i += 2) pool.Free(slots[i]);
  EXPECT_EQ(pool.BlockCount(), blocks);
  std::set<void*> holes;
  for (std::size_t i = 0; i < kSlots; i += 2) holes.insert(slots[i]);
  for (std::size_t i = 0; i < kSlots; i += 2) {
    slots[i] = pool.Allocate();
    EXPECT_EQ(holes.count(slots[i]), 1u);
  }
  EXPECT_EQ(pool.BlockCount(), blocks);
  // In any order, freeing all leaves one block for the next record.
  for (std::size_t i = 1; i < kSlots; i += 2) pool.Free(slots[i]);
  for (std::size_t i = 0; i < kSlots; i += 2) pool.Free(slots[i]);
  EXPECT_EQ(pool.BlockCount(), 1u);
  void* again = pool.Allocate();
  EXPECT_EQ(pool.BlockCount(), 1u);
  pool.Free(again);
}

}  // namespace
}  // namespace selvarune
