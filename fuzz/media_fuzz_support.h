#pragma once
// What the media fuzz targets share: the input as a file (the devices open
// names), in memory where the system has a memory file system, so a run costs
// no disk write; a bounded read of a sound; a play through the run's own
// headless devices on the virtual clock.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media.h"
#include "platform/media/audio_source.h"
#include "platform/media/media_device_set.h"

namespace selvarune::fuzzing {

// A folder of its own for each process (a cue sheet finds the image it names
// beside it); it goes when the process ends.
class InputFolder {
 public:
  explicit InputFolder(const std::string& target) : folder_(Base() / (target + "_" + std::to_string(getpid()))) {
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
  static std::filesystem::path Base() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }
  std::filesystem::path folder_;
};

// Reads at most `most` frames, then seeks a third into the medium and reads a little more.
inline void ReadSome(AudioSource& source, std::size_t most) {
  std::vector<float> buffer(1024 * 2);
  std::size_t total = 0;
  for (std::size_t n; total < most && (n = source.Read(buffer.data(), 1024)) > 0;) total += n;
  source.Seek(source.Length() / 3);
  source.Read(buffer.data(), 1024);
}

// Through the run's own devices: open, play blocking to the end, stop, close.
inline void PlayOnTheVirtualClock(MediaDeviceId id, const std::string& file) {
  VirtualClock clock;
  VirtualTimeline timeline(clock);
  std::ostringstream transcript;
  const auto devices = MakeHeadlessMediaDevices(timeline, clock, transcript);
  devices->SetEndReport([](MediaDeviceId, MediaOutcome) {});
  MediaDevice& device = devices->Device(id);
  try {
    device.Open(file);
    device.Play(false, true);
    device.Play(true, true);
    device.Stop(true);
  } catch (const MediaError&) {}
  device.Close();
  while (timeline.NextDue()) {
    clock.SleepUntil(*timeline.NextDue());
    timeline.RunOneDue();
  }
}

}  // namespace selvarune::fuzzing
