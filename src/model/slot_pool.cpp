#include "model/slot_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace selvarune {
namespace {

constexpr std::size_t kHeaderBytes = 48;  // a multiple of 16 that holds a Block

}  // namespace

struct SlotPool::Block {
  void* freeSlot = nullptr;  // freed slots, linked through their first bytes
  std::size_t used = 0;      // slots given and not freed
  std::size_t carved = 0;    // slots ever given from the fresh part
  bool roomy = true;         // listed in roomy_

  unsigned char* Slots() noexcept { return reinterpret_cast<unsigned char*>(this) + kHeaderBytes; }
};

static_assert(sizeof(void*) <= 8);

namespace {

void* NextOf(const void* slot) noexcept {
  void* next;
  std::memcpy(&next, slot, sizeof next);
  return next;
}

void SetNext(void* slot, void* next) noexcept { std::memcpy(slot, &next, sizeof next); }

}  // namespace

SlotPool::SlotPool(std::size_t slotSize)
    : slotSize_(std::max(slotSize, sizeof(void*))), slotsPerBlock_((kBlockBytes - kHeaderBytes) / slotSize_) {
  static_assert(sizeof(Block) <= kHeaderBytes);
  if (slotsPerBlock_ == 0) throw std::bad_alloc();
}

SlotPool::~SlotPool() {
  for (Block* block : blocks_) {
    block->~Block();
    ::operator delete(block);
  }
}

std::size_t SlotPool::BlockCount() const {
  const std::lock_guard lock(mutex_);
  return blocks_.size();
}

SlotPool::Block* SlotPool::NewBlock() {
  // Room for every block in both lists, so that Free never has to grow one.
  if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 8);
  roomy_.reserve(blocks_.capacity());
  Block* block = new (::operator new(kBlockBytes)) Block;
  blocks_.insert(std::upper_bound(blocks_.begin(), blocks_.end(), block, std::less<>()), block);
  roomy_.push_back(block);
  return block;
}

void SlotPool::ReleaseBlock(Block* block) noexcept {
  if (lastFreed_ == block) lastFreed_ = nullptr;
  if (block->roomy) roomy_.erase(std::find(roomy_.rbegin(), roomy_.rend(), block).base() - 1);
  blocks_.erase(std::lower_bound(blocks_.begin(), blocks_.end(), block, std::less<>()));
  block->~Block();
  ::operator delete(block);
}

SlotPool::Block* SlotPool::BlockOf(const void* slot) const noexcept {
  // Records mostly go in the order they came: first try the block of the last one.
  const auto* start = reinterpret_cast<const unsigned char*>(lastFreed_);
  const auto* p = static_cast<const unsigned char*>(slot);
  if (lastFreed_ != nullptr && !std::less<>()(p, start) && std::less<>()(p, start + kBlockBytes)) return lastFreed_;
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), slot,
                                      [](const void* p, const Block* b) { return std::less<>()(p, b); });
  lastFreed_ = *(after - 1);
  return lastFreed_;
}

void* SlotPool::Allocate() {
  const std::lock_guard lock(mutex_);
  return AllocateLocked();
}

std::size_t SlotPool::AllocateRun(void** slots, std::size_t count) noexcept {
  const std::lock_guard lock(mutex_);
  std::size_t made = 0;
  try {
    for (; made < count; ++made) slots[made] = AllocateLocked();
  } catch (const std::bad_alloc&) {
    // What could be had is given.
  }
  return made;
}

void SlotPool::FreeRun(void* const* slots, std::size_t count) noexcept {
  const std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < count; ++i) FreeLocked(slots[i]);
}

void* SlotPool::AllocateLocked() {
  Block* block = roomy_.empty() ? NewBlock() : roomy_.back();
  void* slot;
  if (block->freeSlot != nullptr) {
    slot = block->freeSlot;
    block->freeSlot = NextOf(slot);
  } else {
    slot = block->Slots() + block->carved * slotSize_;
    ++block->carved;
  }
  ++block->used;
  if (block->freeSlot == nullptr && block->carved == slotsPerBlock_) {
    roomy_.pop_back();
    block->roomy = false;
  }
  return slot;
}

void SlotPool::Free(void* slot) noexcept {
  if (slot == nullptr) return;
  const std::lock_guard lock(mutex_);
  FreeLocked(slot);
}

void SlotPool::FreeLocked(void* slot) noexcept {
  if (slot == nullptr) return;
  Block* block = BlockOf(slot);
  --block->used;
  // The last block stays, so that one record made and freed over and over
  // does not ask for a block each time.
  if (block->used == 0 && blocks_.size() > 1) {
    ReleaseBlock(block);
    return;
  }
  SetNext(slot, block->freeSlot);
  block->freeSlot = slot;
  if (!block->roomy) {
    roomy_.push_back(block);  // room was reserved when the block was made
    block->roomy = true;
  }
}

}  // namespace selvarune
