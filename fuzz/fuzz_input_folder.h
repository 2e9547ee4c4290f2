#pragma once
// The input of a fuzz target as a file, for readers that open names: in memory
// where the system has a memory file system, so a run costs no disk write.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace selvarune::fuzzing {

// A folder of its own for each process (a cue sheet finds the image it names
// beside it); it goes when the process ends.
class InputFolder {
 public:
  explicit InputFolder(const std::string& target) : folder_(Base() / (target + "_" + std::to_string(getpid()))) {
    RemoveThoseOfEndedProcesses(target);
    std::filesystem::create_directories(folder_);
  }
  ~InputFolder() {
    for (const auto& [name, fd] : written_) close(fd);
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  InputFolder(const InputFolder&) = delete;
  InputFolder& operator=(const InputFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }
  // Writes the input as `name` in the folder and returns the file's name. The
  // file stays open between runs: each run rewrites it in place, without the
  // cost of opening it by name.
  std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    const std::string file = (folder_ / name).string();
    auto found = written_.find(name);
    if (found == written_.end()) {
      const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0) return file;
      found = written_.emplace(name, fd).first;
    }
    Rewrite(found->second, data, size);
    return file;
  }

 private:
  // The file's bytes become `data`: written over, then cut to its size.
  static bool Rewrite(int fd, const std::uint8_t* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return ftruncate(fd, static_cast<off_t>(size)) == 0;
  }
  // A worker stopped by a signal (as the fork mode's may be) leaves its folder.
  static void RemoveThoseOfEndedProcesses(const std::string& target) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Base(), error)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(target + "_")) continue;
      const std::string pid = name.substr(target.size() + 1);
      if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
      if (kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry, error);
    }
  }
  static std::filesystem::path Base() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }
  std::filesystem::path folder_;
  mutable std::map<std::string, int> written_;  // name: its open descriptor
};

}  // namespace selvarune::fuzzing
