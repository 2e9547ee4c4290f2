#pragma once
// The heap bytes of the texts too long to live in a ShortString: slots of
// shared pools by size, in steps of eight bytes, so that an arbo's hundred
// thousand texts cost their own length rounded up to eight, not the general
// allocator's 32 bytes at the least.

#include <array>
#include <cstddef>
#include <cstdint>

namespace selvarune {

// Room for `length` bytes (15 to 255); throws std::bad_alloc when none can be had.
char* AllocateText(std::size_t length);
// Gives back what AllocateText gave for that same length.
void FreeText(char* text, std::size_t length) noexcept;

// While one lives, the texts this thread allocates take their slots from the
// pools a run at a time, one lock per run instead of one per text, so that
// readers on several threads do not queue at the pools. The slots left unused
// go back when it ends; it must end on the thread that made it.
class TextSlotRuns {
 public:
  TextSlotRuns() noexcept;
  ~TextSlotRuns();
  TextSlotRuns(const TextSlotRuns&) = delete;
  TextSlotRuns& operator=(const TextSlotRuns&) = delete;

  static constexpr std::size_t kStep = 8;
  static constexpr std::size_t kClasses = (255 + kStep - 1) / kStep + 1;

 private:
  friend char* AllocateText(std::size_t length);
  char* Allocate(std::size_t sizeClass);

  static constexpr std::size_t kRun = 16;
  struct Run {
    void* slots[kRun] = {};
    std::uint8_t count = 0;
    std::uint8_t next = 0;
  };
  std::array<Run, kClasses> runs_;
  TextSlotRuns* outer_;
};

}  // namespace selvarune
