#pragma once
// Equal slots carved out of shared blocks, for records that an arbo holds by
// the hundred thousand: each then costs its own size, without the general
// allocator's header and rounding. A block goes back to the general allocator
// as soon as its last slot is freed, so closing an arbo gives its memory back.

#include <cstddef>
#include <mutex>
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
  std::size_t BlockCount() const;

 private:
  struct Block;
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

}  // namespace selvarune
