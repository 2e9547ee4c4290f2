#pragma once
// The heap bytes of the texts too long to live in a ShortString: slots of
// shared pools by size, in steps of eight bytes, so that an arbo's hundred
// thousand texts cost their own length rounded up to eight, not the general
// allocator's 32 bytes at the least.

#include <cstddef>

namespace selvarune {

// Room for `length` bytes (15 to 255); throws std::bad_alloc when none can be had.
char* AllocateText(std::size_t length);
// Gives back what AllocateText gave for that same length.
void FreeText(char* text, std::size_t length) noexcept;

}  // namespace selvarune
