#pragma once
// The system's text type: at most 255 bytes of the Windows ANSI code page
// (windows-1252). Every way of building or assigning one cuts longer text at
// 255 bytes without notice, as the arbo's texts always were.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace selvarune {

class ShortString {
 public:
  static constexpr std::size_t kMaxLength = 255;

  ShortString() noexcept = default;
  // The common cases are inline: an arbo holds its texts by the hundred thousand.
  ShortString(std::string_view text) {  // NOLINT(google-explicit-constructor): texts convert freely
    if (text.size() <= kInlineCapacity) {
      if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
      SetLength(text.size());
    } else {
      AssignHeap(text);
    }
  }
  ShortString(const char* text) : ShortString(std::string_view(text)) {}
  ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
  ShortString(const ShortString& other);
  ShortString(ShortString&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.SetLength(0);
  }
  ShortString& operator=(const ShortString& other);
  ShortString& operator=(ShortString&& other) noexcept {
    if (this != &other) {
      Release();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      other.SetLength(0);
    }
    return *this;
  }
  ~ShortString() { Release(); }
  // Replaces the text in place, without a new string moved in; `text` may be
  // part of this one.
  void Assign(std::string_view text) {
    if (IsInline() && text.size() <= kInlineCapacity) {
      if (!text.empty()) std::memmove(bytes_, text.data(), text.size());
      SetLength(text.size());
    } else {
      AssignAcrossHeap(text);
    }
  }

  std::string_view View() const noexcept { return {Data(), Length()}; }
  operator std::string_view() const noexcept { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }

  const char* Data() const noexcept { return IsInline() ? bytes_ : HeapData(); }
  std::size_t Size() const noexcept { return Length(); }
  bool Empty() const noexcept { return Length() == 0; }
  char operator[](std::size_t index) const noexcept { return Data()[index]; }

  // Appends, cutting the result at 255 bytes.
  ShortString& operator+=(std::string_view tail);
  ShortString& operator+=(char c) { return *this += std::string_view(&c, 1); }

  friend bool operator==(const ShortString& a, const ShortString& b) noexcept { return a.View() == b.View(); }
  friend bool operator==(const ShortString& a, std::string_view b) noexcept { return a.View() == b; }
  friend bool operator==(const ShortString& a, const char* b) noexcept { return a.View() == std::string_view(b); }
  // Text order: byte by byte by unsigned value, a beginning sorts before the longer text.
  friend std::strong_ordering operator<=>(const ShortString& a, const ShortString& b) noexcept;

 private:
  // Fifteen bytes, aligned on one so that records pack them tightly (an action
  // entry with its two texts then fits 56 bytes): the last byte holds the
  // length. Up to 14 bytes live in place; a longer text lives on the heap and
  // the first eight bytes hold its address.
  static constexpr std::size_t kInlineCapacity = 14;
  bool IsInline() const noexcept { return Length() <= kInlineCapacity; }
  std::size_t Length() const noexcept { return static_cast<unsigned char>(bytes_[kInlineCapacity]); }
  void SetLength(std::size_t length) noexcept { bytes_[kInlineCapacity] = static_cast<char>(length); }
  char* HeapData() const noexcept {
    char* pointer;
    std::memcpy(&pointer, bytes_, sizeof pointer);
    return pointer;
  }
  void SetHeapData(char* pointer) noexcept { std::memcpy(bytes_, &pointer, sizeof pointer); }
  void AssignHeap(std::string_view text);  // more than kInlineCapacity bytes
  void AssignAcrossHeap(std::string_view text);  // Assign where the old or the new text is on the heap
  void Release() noexcept {
    if (!IsInline()) FreeHeap();
    SetLength(0);
  }
  void FreeHeap() noexcept;  // the heap text, given back to its pool

  char bytes_[kInlineCapacity + 1] = {};
};

static_assert(sizeof(ShortString) == 15 && alignof(ShortString) == 1, "records hold many texts: keep them small");

ShortString operator+(const ShortString& a, std::string_view b);

}  // namespace selvarune
