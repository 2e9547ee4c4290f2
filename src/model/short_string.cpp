/*
 * Copies, assigns, joins and orders short texts where heap text may be involved. A heap text
 * belongs to one string and is freed with the length it was allocated with, so address and length
 * change together. Appending builds the whole text first, then moves it in.
 */
#include "model/short_string.h"

#include <algorithm>
#include <cstring>

#include "model/text_pool.h"

namespace selvarune {

ShortString::ShortString(const ShortString& other) : ShortString(other.View()) {}

ShortString& ShortString::operator=(const ShortString& other) {
  if (this != &other) {
    ShortString copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void ShortString::AssignHeap(std::string_view text) {
  const std::size_t length = std::min(text.size(), kMaxLength);
  char* heap = AllocateText(length);
  std::memcpy(heap, text.data(), length);
  SetHeapData(heap);
  SetLength(length);
}

void ShortString::FreeHeap() noexcept { FreeText(HeapData(), Length()); }

void ShortString::AssignAcrossHeap(std::string_view text) {
  // The old heap text goes last: `text` may be part of it.
  char* const old = IsInline() ? nullptr : HeapData();
  // Read now, like the old address: both sit in bytes_, which the new text overwrites.
  const std::size_t oldLength = Length();
  const std::size_t length = std::min(text.size(), kMaxLength);
  if (length <= kInlineCapacity) {
    if (length > 0) std::memmove(bytes_, text.data(), length);
  } else {
    char* heap = AllocateText(length);
    std::memcpy(heap, text.data(), length);
    SetHeapData(heap);
  }
  SetLength(length);
  if (old != nullptr) FreeText(old, oldLength);
}

ShortString& ShortString::operator+=(std::string_view tail) {
  if (tail.empty() || Length() == kMaxLength) return *this;
  std::string joined;
  joined.reserve(Length() + tail.size());
  joined.append(View());
  joined.append(tail);
  // Cuts at 255 bytes: 250 and 10 joined keep the tail's first 5. The join is complete before the
  // old text goes, so the tail may be part of it.
  ShortString result(joined);
  *this = std::move(result);
  return *this;
}

std::strong_ordering operator<=>(const ShortString& a, const ShortString& b) noexcept {
  const std::string_view x = a.View();
  const std::string_view y = b.View();
  const std::size_t common = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Unsigned, so that byte 0xE9 sorts after 0x7A; a signed char would put it first.
    const auto cx = static_cast<unsigned char>(x[i]);
    const auto cy = static_cast<unsigned char>(y[i]);
    if (cx != cy) return cx <=> cy;
  }
  return x.size() <=> y.size();
}

ShortString operator+(const ShortString& a, std::string_view b) {
  ShortString result(a);
  result += b;
  return result;
}

}  // namespace selvarune
