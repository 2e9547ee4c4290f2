#pragma once
// The input of a fuzz target as a file, for readers that open names: in memory
// where the system has a memory file system, so a run costs no disk write.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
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
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  InputFolder(const InputFolder&) = delete;
  InputFolder& operator=(const InputFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }
  // Writes the input as `name` in the folder and returns the file's name.
  std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    const std::string file = (folder_ / name).string();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
  }

 private:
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
};

}  // namespace selvarune::fuzzing
