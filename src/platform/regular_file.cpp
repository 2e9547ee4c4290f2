/*
 * Opens regular files only and reads them whole within a budget of bytes. RegularFile owns the
 * descriptor, and ReadRegularFile reads through it in chunks until the end, a failure or the
 * budget's limit. The last functions word the refusal of a file that is too large.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/interface_texts.h"

namespace selvarune {

std::optional<RegularFile> RegularFile::Open(const std::filesystem::path& file) {
  // O_NONBLOCK: opening a pipe with no writer would wait for one.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    // Set after the close, which could change errno.
    errno = ENODEV;
    return std::nullopt;
  }
  // Regular files never block; the flag only matters to what comes later.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return RegularFile(fd, static_cast<std::uint64_t>(info.st_size));
}

// -1 marks an object that owns nothing, so the descriptor is closed once only.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  // Without this test, assigning an object to itself would close the descriptor it keeps.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    size_ = other.size_;
    other.fd_ = -1;
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::ReadInto(std::string& into, std::size_t count) {
  const std::size_t start = into.size();
  // Grows first so that read() writes straight into the string; each way out cuts it back to what
  // really came.
  into.resize(start + count);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd_, into.data() + start + got, count - got);
    // A signal interrupted the read before any byte came: try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      into.resize(start + got);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  into.resize(start + got);
  return true;
}

// The name goes through this process's descriptor, so it holds only while this object is open.
std::string RegularFile::SameFileName() const { return "/proc/self/fd/" + std::to_string(fd_); }

FileBytes ReadRegularFile(const std::filesystem::path& file, std::uint64_t budget) {
  FileBytes result;
  auto opened = RegularFile::Open(file);
  if (!opened) {
    result.refusal = FileRefusal::kUnreadable;
    return result;
  }
  if (opened->Size() > budget) {
    result.refusal = FileRefusal::kTooLarge;
    return result;
  }
  // Read to the end, a file that grew since it was opened included, but never
  // more than one byte past the budget.
  result.bytes.reserve(static_cast<std::size_t>(opened->Size()) + 1);
  constexpr std::size_t kChunk = std::size_t{1} << 16;
  while (result.refusal == FileRefusal::kNone) {
    const std::size_t before = result.bytes.size();
    // The one extra byte tells a full budget from an exceeded one: with a budget of 100000, the
    // reads ask for 65536 and then 34465 bytes, and getting them all makes 100001, too large.
    const std::uint64_t room = budget + 1 - before;
    if (!opened->ReadInto(result.bytes, static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, room)))) {
      result.refusal = FileRefusal::kUnreadable;
    } else if (result.bytes.size() > budget) {
      result.refusal = FileRefusal::kTooLarge;
    } else if (result.bytes.size() - before < std::min<std::uint64_t>(kChunk, room)) {
      break;
    }
  }
  // A refused file gives no partial content.
  if (result.refusal != FileRefusal::kNone) result.bytes.clear();
  return result;
}

std::string BudgetText(std::uint64_t budget) {
  constexpr std::uint64_t kKilo = 1024;
  // A larger unit is used only when it divides exactly: 1572864 bytes are "1536 Ko", and 1500
  // bytes stay "1500 octets".
  if (budget >= kKilo * kKilo && budget % (kKilo * kKilo) == 0) return std::to_string(budget / (kKilo * kKilo)) + " Mo";
  if (budget >= kKilo && budget % kKilo == 0) return std::to_string(budget / kKilo) + " Ko";
  return std::to_string(budget) + " octets";
}

std::string TooLargeText(const std::string& shownName, std::uint64_t budget) {
  return WithArguments(SELVARUNE_TEXT("Files", "Fichier trop volumineux : %1 (plus de %2)"),
                       {shownName, BudgetText(budget)});
}

}  // namespace selvarune
