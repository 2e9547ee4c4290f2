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
};

// The pool shared by every record of one type; records whose size is not the
// pool's (none today) go to the general allocator. Under AddressSanitizer the
// records go to the general allocator too, so that misuse of one is caught.
template <typename Record>
struct PooledRecord {
  static SlotPool& Pool() {
    static SlotPool* const pool = new SlotPool(sizeof(Record));  // never destroyed: records may outlive statics
    return *pool;
  }
  static void* Allocate(std::size_t size) {
    static_assert(alignof(Record) <= 16);
    if (kBypass || size != sizeof(Record)) return ::operator new(size);
    return Pool().Allocate();
  }
  static void Free(void* record, std::size_t size) noexcept {
    if (kBypass || size != sizeof(Record)) {
      ::operator delete(record);
    } else {
      Pool().Free(record);
    }
  }
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kBypass = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  static constexpr bool kBypass = true;
#else
  static constexpr bool kBypass = false;
#endif
#else
  static constexpr bool kBypass = false;
#endif
};

}  // namespace selvarune
