#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/regular_file.h"

namespace selvarune {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal came before any byte was taken, so the same bytes are offered again.
      if (errno == EINTR) continue;
      return false;
    }
    // The system may take fewer bytes than offered: 4 taken out of 10 leave 6 for the next pass.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A name beside the target that no other file has: O_EXCL refuses an existing one.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  // Seeded once: a random device per file costs more than the file's copy.
  thread_local std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name =
        "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" + std::to_string(random()) + ".tmp";
    temporary = target.parent_path() / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a folder that cannot sync loses nothing already written
  ::close(fd);
}

// A pipe, a terminal or another device cannot be replaced: what it names is
// written to as it is.
std::error_code WriteInPlace(const std::filesystem::path& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (!WriteAll(fd, bytes)) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  // The shortest match is ".a.1-2.tmp", ten characters.
  if (name.size() < 1 + 1 + 1 + 3 + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) return false;
  name.remove_suffix(kEnd.size());
  // The number after the dash, the pid before it, a dot before the pid.
  const auto digitsBefore = [&name](char separator) {
    std::size_t n = 0;
    while (n < name.size() && name[name.size() - 1 - n] >= '0' && name[name.size() - 1 - n] <= '9') ++n;
    // When the digits fill the whole name, the separator test would read before its start.
    if (n == 0 || n == name.size() || name[name.size() - 1 - n] != separator) return false;
    name.remove_suffix(n + 1);
    return true;
  };
  return digitsBefore('-') && digitsBefore('.') && name.size() > 1;
}

std::error_code ProbeFolderWritable(const std::filesystem::path& folder) {
  std::filesystem::path probe;
  const int fd = CreateTemporary(folder / "selvarune", probe);
  if (fd < 0) return LastError();
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

namespace {

// Writes the new content through `fill` into a temporary file beside the
// target and renames it over the target.
std::error_code Replace(const std::filesystem::path& requested, const std::function<bool(int)>& fill,
                        ReplaceOptions options, std::string_view bytesInPlace, bool canWriteInPlace) {
  std::error_code error;
  std::filesystem::path target = requested;
  struct stat old {};
  bool existed = false;
  if (options.followLinks) {
    struct stat named {};
    if (canWriteInPlace && ::stat(requested.c_str(), &named) == 0 && !S_ISREG(named.st_mode) &&
        !S_ISDIR(named.st_mode)) {
      return WriteInPlace(requested, bytesInPlace);
    }
    if (std::filesystem::is_symlink(target, error)) {
      target = std::filesystem::canonical(target, error);
      if (error) return error;
    }
    existed = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  } else {
    // The name itself, whatever it is: rename replaces a link, never what it names.
    existed = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  }

  std::filesystem::path temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return LastError();
  bool ok = fill(fd);
  if (ok && existed) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (ok && options.syncEachFile) ok = ::fsync(fd) == 0;
  if (!ok) error = LastError();
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = LastError();
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = LastError();
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return error;
  }
  if (options.syncEachFile) SyncFolder(target.parent_path());
  return {};
}

// Copies the whole of `source` to `fd`: in the kernel when it can, else through
// a buffer of fixed size.
bool CopyAll(RegularFile& source, int fd) {
  off_t offset = 0;
  while (true) {
    const ssize_t copied = ::copy_file_range(source.Descriptor(), &offset, fd, nullptr, std::size_t{1} << 30, 0);
    if (copied == 0) return true;
    if (copied > 0) continue;
    if (errno == EINTR) continue;
    if (offset != 0 || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)) return false;
    break;
  }
  std::vector<char> buffer(std::size_t{1} << 20);
  while (true) {
    const ssize_t got = ::pread(source.Descriptor(), buffer.data(), buffer.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(fd, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) return false;
    offset += got;
  }
}

}  // namespace

std::error_code ReplaceFileContent(const std::filesystem::path& requested, std::string_view bytes,
                                   ReplaceOptions options) {
  return Replace(
      requested, [bytes](int fd) { return WriteAll(fd, bytes); }, options, bytes, options.followLinks);
}

std::error_code ReplaceFileWithCopy(const std::filesystem::path& target, RegularFile& source, ReplaceOptions options) {
  return Replace(
      target, [&source](int fd) { return CopyAll(source, fd); }, options, {}, false);
}

std::error_code SyncFileSystemOf(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::syncfs(fd) != 0 || ::fsync(fd) != 0) error = LastError();
  ::close(fd);
  return error;
}

}  // namespace selvarune
