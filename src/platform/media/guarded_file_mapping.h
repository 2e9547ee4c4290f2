#pragma once
// A read-only mapping of an open file whose bytes are read under a guard: a
// page the file no longer holds (it shrank since, a disc was taken out, a read
// error) ends that read with false instead of ending the process with SIGBUS.
// The guard is a SIGBUS handler installed once for the process, which hands
// any other fault to the handler that stood before it.

#include <cstdint>
#include <memory>

namespace selvarune {

class GuardedFileMapping {
 public:
  // The first `size` bytes of the file open on `fd`, or none when it cannot be mapped.
  static std::unique_ptr<GuardedFileMapping> Map(int fd, std::uint64_t size);
  ~GuardedFileMapping();
  GuardedFileMapping(const GuardedFileMapping&) = delete;
  GuardedFileMapping& operator=(const GuardedFileMapping&) = delete;

  std::uint64_t Size() const noexcept { return size_; }

  // Calls `read(bytes, context)` with the `count` bytes at `offset`, which it
  // must read and nothing else of the mapping; false when they lie past the
  // mapping or a page of them could not be read, `read` then stopped where
  // the page failed. `read` allocates nothing and owns nothing that a jump
  // out of it would leak.
  using Reader = void (*)(const std::uint8_t* bytes, void* context);
  bool Read(std::uint64_t offset, std::uint64_t count, Reader read, void* context) const;

 private:
  GuardedFileMapping(const std::uint8_t* bytes, std::uint64_t size) noexcept : bytes_(bytes), size_(size) {}
  const std::uint8_t* bytes_;
  std::uint64_t size_;
};

}  // namespace selvarune
