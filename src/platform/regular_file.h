#pragma once
// Reading files whose names come from an arbo, which may name anything: a pipe
// or a device would block or never end, a huge file would fill the memory.
// The file is opened without blocking and refused unless the opened descriptor
// is a regular file (a check before opening would let a swap slip through),
// and it is never read past the budget its reader sets.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace selvarune {

enum class FileRefusal {
  kNone,
  kUnreadable,  // missing, not a regular file, or a read failed
  kTooLarge,    // more bytes than the budget
};

// An open regular file, closed with the object.
class RegularFile {
 public:
  // The file, or none (errno tells why; EINVAL-like ENODEV for a pipe, a
  // device or a folder).
  static std::optional<RegularFile> Open(const std::filesystem::path& file);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  int Descriptor() const noexcept { return fd_; }
  // The size when it was opened.
  std::uint64_t Size() const noexcept { return size_; }
  // Appends up to `count` bytes from the current position to `into`; false
  // when a read failed. Fewer bytes are appended only at the end of the file.
  bool ReadInto(std::string& into, std::size_t count);
  // A name that opens this very file again, whatever has become of the name
  // it was opened by: for libraries that take only names.
  std::string SameFileName() const;

 private:
  RegularFile(int fd, std::uint64_t size) noexcept : fd_(fd), size_(size) {}
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

struct FileBytes {
  std::string bytes;
  FileRefusal refusal = FileRefusal::kNone;
};

// The whole file when it is a regular file of at most `budget` bytes.
FileBytes ReadRegularFile(const std::filesystem::path& file, std::uint64_t budget);

// The French words for a budget ("1 Mo", "512 Ko", "300 octets").
std::string BudgetText(std::uint64_t budget);
// "Fichier trop volumineux : NAME (plus de 1 Mo)"; `shownName` in windows-1252.
std::string TooLargeText(const std::string& shownName, std::uint64_t budget);

}  // namespace selvarune
