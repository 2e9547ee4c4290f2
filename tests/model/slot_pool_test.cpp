/*
 * Checks a pool that hands out slots of one size from larger blocks, first directly and then
 * through records whose operator new and delete use it. The tests fill several blocks, give the
 * slots back in different orders and follow the block count, which must fall to one when nothing
 * is in use. The last test adds a RecordMaker, whose records are freed by the ordinary delete
 * after the maker itself is gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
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
    // Neighbouring slots get different bytes, so slots that overlap would show up when the bytes
    // are read back below.
    std::memset(slot, static_cast<int>(i & 0xFF), 20);
    slots.push_back(slot);
  }
  EXPECT_EQ(std::set<unsigned char*>(slots.begin(), slots.end()).size(), kSlots);
  for (std::size_t i = 0; i < kSlots; ++i) {
    for (int b = 0; b < 20; ++b) ASSERT_EQ(slots[i][b], static_cast<unsigned char>(i & 0xFF)) << i;
  }
  // The division in kSlots loses fewer than 20 bytes, so the slots need more room than two blocks
  // have.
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
  // Holds the addresses just freed; each new slot must be one of them, or the pool grew while it
  // had room.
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
  // The block that was kept serves this slot, so a pool going between empty and one record does
  // not make a new block each time.
  void* again = pool.Allocate();
  EXPECT_EQ(pool.BlockCount(), 1u);
  pool.Free(again);
}

TEST(SlotPoolTest, RunsGiveDistinctSlotsAndTakeThemBack) {
  SlotPool pool(24);
  // The vector has its full size from the start, because AllocateRun writes the slots through the
  // pointer it is given.
  std::vector<void*> slots(kSlots);
  EXPECT_EQ(pool.AllocateRun(slots.data(), kSlots), kSlots);
  EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), kSlots);
  pool.FreeRun(slots.data(), kSlots);
  EXPECT_EQ(pool.BlockCount(), 1u);
}

// A record of the kind the pool serves: new and delete both pass on the size, and make_unique and
// unique_ptr reach the pool through them.
struct Counted {
  explicit Counted(int v) : value(v) {}
  int value;
  std::uint8_t padding[36] = {};

  static void* operator new(std::size_t size) { return PooledRecord<Counted>::Allocate(size); }
  static void operator delete(void* record, std::size_t size) noexcept { PooledRecord<Counted>::Free(record, size); }
};

TEST(SlotPoolTest, AMakersRecordsAreFreedLikeAnyAndItsUnusedSlotsGoBack) {
  // Declared outside the maker's block, so that the records outlive the maker.
  std::vector<std::unique_ptr<Counted>> records;
  {
    RecordMaker<Counted> maker;
    for (int i = 0; i < 1000; ++i) records.push_back(maker.Make(i));
    records.push_back(std::make_unique<Counted>(1000));  // the pool's own way, mixed in
  }
  std::set<const Counted*> distinct;
  for (int i = 0; i <= 1000; ++i) {
    EXPECT_EQ(records[static_cast<std::size_t>(i)]->value, i);
    distinct.insert(records[static_cast<std::size_t>(i)].get());
  }
  EXPECT_EQ(distinct.size(), 1001u);
  records.clear();
  // With the pools bypassed there are no blocks to count.
  if (!kSlotPoolsBypassed) {
    EXPECT_EQ(PooledRecord<Counted>::Pool().BlockCount(), 1u);
  }
}

}  // namespace
}  // namespace selvarune
