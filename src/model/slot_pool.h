#pragma once
// Equal slots carved out of shared blocks, for records that an arbo holds by
// the hundred thousand: each then costs its own size, without the general
// allocator's header and rounding. A block goes back to the general allocator
// as soon as its last slot is freed, so closing an arbo gives its memory back.

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace selvarune {

class SlotPool {
 public:
  // Bytes asked of the general allocator per block: its chunk is then 8 KiB.
  static constexpr std::size_t kBlockBytes = 8192 - 16;

  // Slots are aligned as a record of that size needs (up to 16 bytes).
  explicit SlotPool(std::size_t slotSize);
  ~SlotPool();  // every slot must be free by then
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  std::size_t SlotSize() const noexcept { return slotSize_; }
  void* Allocate();  // throws std::bad_alloc when no block can be had
  void Free(void* slot) noexcept;
  // Up to `count` slots under one lock (fewer only when no block can be had);
  // gives how many were put in `slots`.
  std::size_t AllocateRun(void** slots, std::size_t count) noexcept;
  void FreeRun(void* const* slots, std::size_t count) noexcept;
  std::size_t BlockCount() const;

 private:
  struct Block;
  void* AllocateLocked();
  void FreeLocked(void* slot) noexcept;
  Block* BlockOf(const void* slot) const noexcept;
  Block* NewBlock();
  void ReleaseBlock(Block* block) noexcept;

  std::size_t slotSize_;
  std::size_t slotsPerBlock_;
  mutable std::mutex mutex_;
  std::vector<Block*> blocks_;  // in address order, to find a slot's block
  std::vector<Block*> roomy_;   // blocks with a slot to give
  mutable Block* lastFreed_ = nullptr;
};

// Under AddressSanitizer records go to the general allocator, so
// that misuse of one is caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSlotPoolsBypassed = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSlotPoolsBypassed = true;
#else
inline constexpr bool kSlotPoolsBypassed = false;
#endif
#else
inline constexpr bool kSlotPoolsBypassed = false;
#endif

// The pool shared by every record of one type; records whose size is not the
// pool's (none today) go to the general allocator.
template <typename Record>
struct PooledRecord {
  static SlotPool& Pool() {
    static SlotPool* const pool = new SlotPool(sizeof(Record));  // never destroyed: records may outlive statics
    return *pool;
  }
  static void* Allocate(std::size_t size) {
    static_assert(alignof(Record) <= 16);
    if (kSlotPoolsBypassed || size != sizeof(Record)) return ::operator new(size);
    return Pool().Allocate();
  }
  static void Free(void* record, std::size_t size) noexcept {
    if (kSlotPoolsBypassed || size != sizeof(Record)) {
      ::operator delete(record);
    } else {
      Pool().Free(record);
    }
  }
};

// Records of one type made by a reader of many lines: their slots come from
// the pool a run at a time, one lock per run instead of one per record. The
// slots left unused go back when the maker ends.
template <typename Record>
class RecordMaker {
 public:
  RecordMaker() = default;
  RecordMaker(const RecordMaker&) = delete;
  RecordMaker& operator=(const RecordMaker&) = delete;
  ~RecordMaker() {
    if (next_ < count_) PooledRecord<Record>::Pool().FreeRun(slots_ + next_, count_ - next_);
  }

  // Deleted as any record is (the type's operator delete gives the slot back).
  template <typename... Arguments>
  std::unique_ptr<Record> Make(Arguments&&... arguments) {
    if (kSlotPoolsBypassed) return std::make_unique<Record>(std::forward<Arguments>(arguments)...);
    if (next_ == count_) {
      count_ = PooledRecord<Record>::Pool().AllocateRun(slots_, kRun);
      next_ = 0;
      if (count_ == 0) throw std::bad_alloc();
    }
    // The slot is taken only once the record is made: a throwing constructor leaves it here.
    auto* record = ::new (slots_[next_]) Record(std::forward<Arguments>(arguments)...);
    ++next_;
    return std::unique_ptr<Record>(record);
  }

 private:
  static constexpr std::size_t kRun = 32;
  void* slots_[kRun] = {};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace selvarune
